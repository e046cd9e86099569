#include "platform/audio_output.h"
#include "platform/audio_libraries.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

bool initAudio(const audio::SdlApi &sdl, const char *driver) {
  if (!driver)
    return sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Override: a driver named in SDL_AUDIODRIVER would otherwise win. Only for
  // this start: an override left in place would keep the next try from the
  // real device.
  sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  sdl.SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

QString driverName(const audio::SdlApi &sdl) {
  const char *name = sdl.SDL_GetCurrentAudioDriver();
  return QString::fromUtf8(name ? name : "none");
}

} // namespace

AudioOutput::AudioOutput(AudioEngine &engine, int deviceFrames, bool mayHandOver, QString what)
    : engine_(engine), deviceFrames_(deviceFrames), mayHandOver_(mayHandOver),
      what_(std::move(what)) {}

AudioOutput::~AudioOutput() {
  close();
  delete watchdog_;
}

void AudioOutput::callback(void *userdata, unsigned char *stream, int len) {
  static_cast<AudioEngine *>(userdata)->mixFromDevice(reinterpret_cast<float *>(stream),
                                                      len / static_cast<int>(2 * sizeof(float)));
}

AudioEngine::Output AudioOutput::kind() const {
  switch (state_) {
  case State::Closed:
    return AudioEngine::Output::None;
  case State::Device:
  case State::DeviceIdle:
    return AudioEngine::Output::Device;
  case State::Dummy:
  case State::DummyIdle:
    return AudioEngine::Output::DummyDevice;
  case State::Timer:
  case State::TimerIdle:
  case State::FaultTimer:
  case State::FaultTimerIdle:
    return AudioEngine::Output::Timer;
  }
  return AudioEngine::Output::None;
}

bool AudioOutput::suspended() const {
  return state_ == State::DeviceIdle || state_ == State::DummyIdle || state_ == State::TimerIdle ||
         state_ == State::FaultTimerIdle;
}

bool AudioOutput::faulted() const {
  return state_ == State::Dummy || state_ == State::DummyIdle || state_ == State::FaultTimer ||
         state_ == State::FaultTimerIdle;
}

void AudioOutput::report(const QString &line) {
  if (lastReport_ && *lastReport_ == line)
    return;
  lastReport_ = std::make_unique<QString>(line);
  qWarning("%s", qPrintable(line));
}

bool AudioOutput::start() {
  if (faulted())
    close(); // this play tries the device again
  if (state_ == State::Closed)
    return open();
  if (suspended())
    return resume();
  return true;
}

bool AudioOutput::openDevice() {
  SDL_AudioSpec want{};
  want.freq = AudioEngine::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(deviceFrames_);
  want.callback = &AudioOutput::callback;
  want.userdata = &engine_;
  SDL_AudioSpec have{};
  device_ = api_->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  return device_ != 0;
}

bool AudioOutput::open() {
  // SDL is loaded here, with the first sound or tune, never at start-up.
  // Without it the engine keeps time on the timer below.
  api_ = double_ ? double_ : audio::sdl();
  const audio::SdlApi *sdl = api_;
  if (!sdl) {
    openTimer(State::Timer);
    return true;
  }
  // SDL would otherwise take over SIGINT and SIGTERM from the program.
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QString why;
  if (initAudio(*sdl, nullptr)) {
    if (openDevice()) {
      state_ = State::Device;
      startDevice();
      return true;
    }
    why = QString::fromUtf8(sdl->SDL_GetError());
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    why = QString::fromUtf8(sdl->SDL_GetError());
  }
  // A second stream may not open where the first did: play through it.
  if (mayHandOver_)
    return false;
  report(QStringLiteral("audio: no sound device opens (%1): silent until the next play "
                        "tries again")
             .arg(why));
  if (initAudio(*sdl, "dummy")) {
    if (openDevice()) {
      state_ = State::Dummy;
      startDevice();
      return true;
    }
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  openTimer(State::FaultTimer);
  return true;
}

void AudioOutput::startDevice() {
  api_->SDL_PauseAudioDevice(device_, 0);
  if (!QCoreApplication::instance())
    return;
  if (!watchdog_) {
    // Kept until the output goes: it is stopped from its own timeout.
    watchdog_ = new QTimer;
    watchdog_->setInterval(1000);
    QObject::connect(watchdog_, &QTimer::timeout, [this] { check(); });
  }
  watchdog_->start();
}

void AudioOutput::check() {
  if (state_ != State::Device && state_ != State::Dummy)
    return;
  if (api_->SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) {
    if (state_ == State::Device)
      lastReport_.reset(); // it works: a later fault is news again
    return;
  }
  // SDL goes on calling a lost device's callback, but nothing is heard and
  // nothing tries the device again: keep time on the timer instead.
  report(QStringLiteral("audio: the sound device (SDL driver \"%1\") stopped while playing %2: "
                        "silent until the next play tries it again")
             .arg(driverName(*api_), what_));
  close();
  openTimer(State::FaultTimer);
}

void AudioOutput::openTimer(State state) {
  // No output at all: render on the UI thread at the pace of the wall clock so
  // that a tune still keeps time.
  if (!QCoreApplication::instance())
    return;
  timer_ = new QTimer;
  timer_->setInterval(20);
  clock_.start();
  timerFramesDone_ = 0;
  QObject::connect(timer_, &QTimer::timeout, [this] {
    const long long due = clock_.elapsed() * AudioEngine::kSampleRate / 1000;
    const int frames =
        static_cast<int>(std::min<long long>(due - timerFramesDone_, AudioEngine::kSampleRate));
    timerFramesDone_ = due;
    engine_.renderOnThisThread(frames, nullptr);
  });
  timer_->start();
  state_ = state;
}

void AudioOutput::suspend() {
  switch (state_) {
  case State::Timer:
  case State::FaultTimer:
    timer_->stop();
    state_ = state_ == State::Timer ? State::TimerIdle : State::FaultTimerIdle;
    return;
  case State::Device:
  case State::Dummy:
    // A paused device still runs its thread; a closed one costs nothing.
    // The audio subsystem stays up, so reopening does not probe drivers
    // again. Closing waits for a callback in progress.
    api_->SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (watchdog_)
      watchdog_->stop();
    state_ = state_ == State::Device ? State::DeviceIdle : State::DummyIdle;
    return;
  default:
    return;
  }
}

bool AudioOutput::resume() {
  switch (state_) {
  case State::TimerIdle:
  case State::FaultTimerIdle:
    clock_.start();
    timerFramesDone_ = 0;
    timer_->start();
    state_ = state_ == State::TimerIdle ? State::Timer : State::FaultTimer;
    return true;
  case State::DeviceIdle:
  case State::DummyIdle:
    if (openDevice()) {
      state_ = state_ == State::DeviceIdle ? State::Device : State::Dummy;
      startDevice();
      return true;
    }
    // The device went away while idle: start over with whatever output
    // there is.
    close();
    return open();
  default:
    return true;
  }
}

void AudioOutput::close() {
  if (device_) {
    // Waits for a running callback to finish. A device implies SDL is loaded.
    api_->SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (state_ == State::Device || state_ == State::DeviceIdle || state_ == State::Dummy ||
      state_ == State::DummyIdle)
    api_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  delete timer_;
  timer_ = nullptr;
  if (watchdog_)
    watchdog_->stop();
  state_ = State::Closed;
}

} // namespace platform

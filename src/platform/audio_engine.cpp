#include "platform/audio_engine.h"
#include "platform/audio_libraries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

struct AudioEngine::Sdl {
  const audio::SdlApi *api = nullptr;     // loaded with the first output
  const audio::SdlApi *double_ = nullptr; // a test's stand-in for SDL
  SDL_AudioDeviceID device = 0;
  QElapsedTimer clock; // paces the timer fallback

  static void callback(void *userdata, Uint8 *stream, int len) {
    static_cast<AudioEngine *>(userdata)->mixFromDevice(reinterpret_cast<float *>(stream),
                                                        len / static_cast<int>(2 * sizeof(float)));
  }
};

namespace {

// Opens the default output of the current SDL audio driver; 0 if none opens.
SDL_AudioDeviceID openDevice(const audio::SdlApi &sdl, SDL_AudioCallback callback, void *userdata,
                             int frames) {
  SDL_AudioSpec want{};
  want.freq = AudioEngine::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(frames);
  want.callback = callback;
  want.userdata = userdata;
  SDL_AudioSpec have{};
  return sdl.SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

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

AudioEngine::AudioEngine(int deviceFrames, AudioEngine *shared)
    : sdl_(std::make_unique<Sdl>()), deviceFrames_(deviceFrames), shared_(shared),
      bell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  listenForBell();
}

AudioEngine::~AudioEngine() {
  closeOutput();
  delete watchdog_;
  bellListener_.reset();
  if (bell_ >= 0)
    ::close(bell_);
}

void AudioEngine::shutdown() {
  closeOutput();
  // Also at the application's end: the listener goes before its event loop.
  bellListener_.reset();
}

void AudioEngine::setSdl(const audio::SdlApi *sdl) { sdl_->double_ = sdl; }

void AudioEngine::setIdleLimit(int frames) { idleLimit_ = frames; }

void AudioEngine::listenForBell() {
  if (bellListener_ || bell_ < 0 || !QCoreApplication::instance() || !onUiThread())
    return;
  bellListener_ = std::make_unique<QSocketNotifier>(bell_, QSocketNotifier::Read);
  QObject::connect(bellListener_.get(), &QSocketNotifier::activated, [this] {
    eventfd_t rings = 0;
    eventfd_read(bell_, &rings);
    answer();
  });
}

void AudioEngine::ring() {
  if (bell_ >= 0)
    eventfd_write(bell_, 1);
}

void AudioEngine::report(const QString &line) {
  if (lastReport_ && *lastReport_ == line)
    return;
  lastReport_ = std::make_unique<QString>(line);
  qWarning("%s", qPrintable(line));
}

void AudioEngine::addChannel(AudioChannel *channel) {
  if (handedOver_) {
    shared_->addChannel(channel);
    return;
  }
  std::lock_guard lock(mutex_);
  if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end())
    channels_.push_back(channel);
}

void AudioEngine::removeChannel(AudioChannel *channel) {
  if (handedOver_)
    shared_->removeChannel(channel);
  std::lock_guard lock(mutex_);
  channels_.erase(std::remove(channels_.begin(), channels_.end(), channel), channels_.end());
}

void AudioEngine::ensureRunning() {
  listenForBell();
  if (shared_ && !handedOver_ && output_ == Output::None && shared_->manualRendering())
    handOver();
  if (handedOver_) {
    shared_->ensureRunning();
    return;
  }
  if (manual_)
    return;
  if (faulted_)
    closeOutput(); // this play tries the device again
  if (output_ == Output::None)
    openOutput();
  else if (suspended_)
    resumeOutput();
}

void AudioEngine::setManualRendering(bool manual) {
  if (manual)
    closeOutput();
  manual_ = manual;
  listenForBell();
}

bool AudioEngine::manualRendering() const { return manual_; }

AudioEngine::Output AudioEngine::output() const {
  return handedOver_ ? shared_->output() : output_;
}

int AudioEngine::deviceFrames() const {
  return handedOver_ ? shared_->deviceFrames() : deviceFrames_;
}

void AudioEngine::handOver() {
  // Only while this engine has no output: nothing renders its channels now.
  std::vector<AudioChannel *> channels;
  {
    std::lock_guard lock(mutex_);
    channels.swap(channels_);
  }
  handedOver_ = true;
  for (AudioChannel *c : channels)
    shared_->addChannel(c);
}

bool AudioEngine::mix(float *stereo, int frames) {
  std::fill_n(stereo, 2 * static_cast<std::size_t>(frames), 0.0f);
  std::lock_guard lock(mutex_);
  bool anyActive = false;
  bool news = false;
  for (AudioChannel *c : channels_) {
    c->render(stereo, frames);
    anyActive = anyActive || c->active();
    if (c->news_.load(std::memory_order_relaxed))
      news = c->news_.exchange(false, std::memory_order_acq_rel) || news;
  }
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  // After a second of silence the output is suspended on the UI thread, so an
  // idle program does not keep mixing nothing.
  idleFrames_ = anyActive ? 0 : idleFrames_ + frames;
  if (idleFrames_ >= idleLimit_.load(std::memory_order_relaxed) && !suspendAsked_.exchange(true))
    news = true;
  return news;
}

void AudioEngine::mixFromDevice(float *stereo, int frames) {
  if (mix(stereo, frames))
    ring();
}

void AudioEngine::answer() {
  if (suspendAsked_)
    suspendIfIdle();
  std::vector<AudioChannel *> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot = channels_;
  }
  for (AudioChannel *c : snapshot) {
    // A notification may have removed a later channel; only call live ones.
    {
      std::lock_guard lock(mutex_);
      if (std::find(channels_.begin(), channels_.end(), c) == channels_.end())
        continue;
    }
    c->afterRender();
  }
}

double AudioEngine::idleSeconds() const {
  std::lock_guard lock(mutex_);
  return static_cast<double>(idleFrames_) / kSampleRate;
}

void AudioEngine::suspendIfIdle() {
  suspendAsked_ = false;
  if (suspended_ || manual_)
    return;
  {
    std::lock_guard lock(mutex_);
    if (idleFrames_ < idleLimit_)
      return;
  }
  if (output_ == Output::Timer && timer_) {
    timer_->stop();
  } else if (sdl_ && sdl_->device) {
    // A paused device still runs its thread; a closed one costs nothing.
    // The audio subsystem stays up, so reopening does not probe drivers again.
    sdl_->api->SDL_CloseAudioDevice(sdl_->device);
    sdl_->device = 0;
    if (watchdog_)
      watchdog_->stop();
  } else {
    return;
  }
  suspended_ = true;
}

void AudioEngine::resumeOutput() {
  suspended_ = false;
  {
    std::lock_guard lock(mutex_);
    idleFrames_ = 0;
  }
  if (output_ == Output::Timer && timer_) {
    sdl_->clock.start();
    timerFramesDone_ = 0;
    timer_->start();
    return;
  }
  if (sdl_ && sdl_->api)
    sdl_->device = openDevice(*sdl_->api, &Sdl::callback, this, deviceFrames_);
  if (sdl_ && sdl_->device) {
    startDevice();
    return;
  }
  // The device went away while idle: start over with whatever output there is.
  closeOutput();
  openOutput();
}

void AudioEngine::renderOnThisThread(int frames, std::vector<float> *out) {
  std::vector<float> local;
  std::vector<float> &buffer = out ? *out : local;
  buffer.assign(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
  const bool news = frames > 0 && mix(buffer.data(), frames);
  if (onUiThread())
    answer();
  else if (news)
    ring(); // a test's own thread stands in for the audio thread
}

std::vector<float> AudioEngine::renderManual(int frames) {
  std::vector<float> out;
  renderOnThisThread(frames, &out);
  return out;
}

void AudioEngine::openOutput() {
  faulted_ = false;
  // SDL is loaded here, with the first sound or tune, never at start-up.
  // Without it the engine keeps time on the timer below.
  sdl_->api = sdl_->double_ ? sdl_->double_ : audio::sdl();
  if (const audio::SdlApi *sdl = sdl_->api) {
    // SDL would otherwise take over SIGINT and SIGTERM from the program.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QString why;
    if (initAudio(*sdl, nullptr)) {
      sdl_->device = openDevice(*sdl, &Sdl::callback, this, deviceFrames_);
      if (sdl_->device) {
        output_ = Output::Device;
      } else {
        why = QString::fromUtf8(sdl->SDL_GetError());
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    } else {
      why = QString::fromUtf8(sdl->SDL_GetError());
    }
    if (!sdl_->device && shared_) {
      // A second stream may not open where the first did: play through it.
      handOver();
      shared_->ensureRunning();
      return;
    }
    if (!sdl_->device) {
      report(QStringLiteral("audio: no sound device opens (%1): silent until the next play "
                            "tries again")
                 .arg(why));
      faulted_ = true;
    }
    if (!sdl_->device && initAudio(*sdl, "dummy")) {
      sdl_->device = openDevice(*sdl, &Sdl::callback, this, deviceFrames_);
      if (sdl_->device)
        output_ = Output::DummyDevice;
      else
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (sdl_->device) {
    startDevice();
    return;
  }
  openTimer();
}

void AudioEngine::startDevice() {
  sdl_->api->SDL_PauseAudioDevice(sdl_->device, 0);
  if (!QCoreApplication::instance())
    return;
  if (!watchdog_) {
    // Kept until the engine goes: it is stopped from its own timeout.
    watchdog_ = new QTimer;
    watchdog_->setInterval(1000);
    QObject::connect(watchdog_, &QTimer::timeout, [this] { checkDevice(); });
  }
  watchdog_->start();
}

void AudioEngine::checkDevice() {
  if (!sdl_->device)
    return;
  if (sdl_->api->SDL_GetAudioDeviceStatus(sdl_->device) == SDL_AUDIO_PLAYING) {
    if (output_ == Output::Device)
      lastReport_.reset(); // it works: a later fault is news again
    return;
  }
  // SDL goes on calling a lost device's callback, but nothing is heard and
  // nothing tries the device again: keep time on the timer instead.
  report(QStringLiteral("audio: the sound device (SDL driver \"%1\") stopped while playing %2: "
                        "silent until the next play tries it again")
             .arg(driverName(*sdl_->api),
                  shared_ ? QStringLiteral("the tune") : QStringLiteral("sounds")));
  closeOutput();
  openTimer();
  faulted_ = true;
}

void AudioEngine::openTimer() {
  // No output at all: render on the UI thread at the pace of the wall clock so
  // that a tune still keeps time.
  if (!QCoreApplication::instance())
    return;
  timer_ = new QTimer;
  timer_->setInterval(20);
  sdl_->clock.start();
  timerFramesDone_ = 0;
  QObject::connect(timer_, &QTimer::timeout, [this] {
    const long long due = sdl_->clock.elapsed() * kSampleRate / 1000;
    const int frames = static_cast<int>(std::min<long long>(due - timerFramesDone_, kSampleRate));
    timerFramesDone_ = due;
    renderOnThisThread(frames, nullptr);
  });
  timer_->start();
  output_ = Output::Timer;
}

void AudioEngine::closeOutput() {
  if (sdl_ && sdl_->device) {
    // Waits for a running callback to finish. A device implies SDL is loaded.
    sdl_->api->SDL_CloseAudioDevice(sdl_->device);
    sdl_->device = 0;
  }
  if (output_ == Output::Device || output_ == Output::DummyDevice)
    sdl_->api->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  delete timer_;
  timer_ = nullptr;
  if (watchdog_)
    watchdog_->stop();
  output_ = Output::None;
  suspended_ = false;
  faulted_ = false;
}

AudioEngine &audioEngine() {
  // Never destroyed: players held in other statics detach from it during exit.
  // The output itself is closed with the application.
  static AudioEngine *engine = [] {
    auto *e = new AudioEngine;
    qAddPostRoutine([] { audioEngine().shutdown(); });
    return e;
  }();
  return *engine;
}

AudioEngine &tuneEngine() {
  static AudioEngine *engine = [] {
    auto *e = new AudioEngine(AudioEngine::kTuneDeviceFrames, &audioEngine());
    qAddPostRoutine([] { tuneEngine().shutdown(); });
    return e;
  }();
  return *engine;
}

} // namespace platform

#include "platform/audio_engine.h"
#include "platform/audio_libraries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace platform {

struct AudioEngine::Sdl {
  const audio::SdlApi *api = nullptr; // loaded with the first output
  SDL_AudioDeviceID device = 0;
  QElapsedTimer clock; // paces the timer fallback

  static void callback(void *userdata, Uint8 *stream, int len) {
    static_cast<AudioEngine *>(userdata)->mix(reinterpret_cast<float *>(stream),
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
  // Override: a driver named in SDL_AUDIODRIVER would otherwise win.
  if (driver)
    sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

AudioEngine::AudioEngine(int deviceFrames, AudioEngine *shared)
    : sdl_(std::make_unique<Sdl>()), deviceFrames_(deviceFrames), shared_(shared) {}

AudioEngine::~AudioEngine() { closeOutput(); }

void AudioEngine::shutdown() { closeOutput(); }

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
  if (shared_ && !handedOver_ && output_ == Output::None && shared_->manualRendering())
    handOver();
  if (handedOver_) {
    shared_->ensureRunning();
    return;
  }
  if (manual_)
    return;
  if (output_ == Output::None)
    openOutput();
  else if (suspended_)
    resumeOutput();
}

void AudioEngine::setManualRendering(bool manual) {
  if (manual)
    closeOutput();
  manual_ = manual;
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

void AudioEngine::mix(float *stereo, int frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  std::lock_guard lock(mutex_);
  bool anyActive = false;
  for (AudioChannel *c : channels_) {
    c->render(stereo, frames);
    anyActive = anyActive || c->active();
  }
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  // After a second of silence the output is suspended on the UI thread, so an
  // idle program does not keep mixing nothing.
  idleFrames_ = anyActive ? 0 : idleFrames_ + frames;
  if (!manual_ && idleFrames_ >= kSampleRate && !suspendAsked_.exchange(true) &&
      QCoreApplication::instance())
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { suspendIfIdle(); }, Qt::QueuedConnection);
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
    if (idleFrames_ < kSampleRate)
      return;
  }
  if (output_ == Output::Timer && timer_) {
    timer_->stop();
  } else if (sdl_ && sdl_->device) {
    // A paused device still runs its thread; a closed one costs nothing.
    // The audio subsystem stays up, so reopening does not probe drivers again.
    sdl_->api->SDL_CloseAudioDevice(sdl_->device);
    sdl_->device = 0;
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
    sdl_->api->SDL_PauseAudioDevice(sdl_->device, 0);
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
  if (frames > 0)
    mix(buffer.data(), frames);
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

std::vector<float> AudioEngine::renderManual(int frames) {
  std::vector<float> out;
  renderOnThisThread(frames, &out);
  return out;
}

void AudioEngine::openOutput() {
  // SDL is loaded here, with the first sound or tune, never at start-up.
  // Without it the engine keeps time on the timer below.
  sdl_->api = audio::sdl();
  if (const audio::SdlApi *sdl = sdl_->api) {
    // SDL would otherwise take over SIGINT and SIGTERM from the program.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (initAudio(*sdl, nullptr)) {
      sdl_->device = openDevice(*sdl, &Sdl::callback, this, deviceFrames_);
      if (sdl_->device)
        output_ = Output::Device;
      else
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!sdl_->device && shared_) {
      // A second stream may not open where the first did: play through it.
      handOver();
      shared_->ensureRunning();
      return;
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
    sdl_->api->SDL_PauseAudioDevice(sdl_->device, 0);
    return;
  }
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
  output_ = Output::None;
  suspended_ = false;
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

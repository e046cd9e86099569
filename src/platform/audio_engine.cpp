#include "platform/audio_engine.h"
#include "platform/audio_output.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstddef>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

AudioEngine::AudioEngine(int deviceFrames, AudioEngine *shared)
    : deviceFrames_(deviceFrames), shared_(shared),
      output_(std::make_unique<AudioOutput>(*this, deviceFrames, shared != nullptr,
                                            shared ? QStringLiteral("the tune")
                                                   : QStringLiteral("sounds"))),
      bell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  listenForBell();
}

AudioEngine::~AudioEngine() {
  output_->close();
  retired_.clear(); // nothing mixes any more
  bellListener_.reset();
  if (bell_ >= 0)
    ::close(bell_);
}

void AudioEngine::shutdown() {
  output_->close();
  // Also at the application's end: the listener goes before its event loop.
  bellListener_.reset();
}

void AudioEngine::setSdl(const audio::SdlApi *sdl) { output_->setSdl(sdl); }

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
  // A non-blocking eventfd only adds to a counter; it never waits.
  if (bell_ >= 0)
    fromAudioThread (&eventfd_write)(bell_, 1);
}

void AudioEngine::addChannel(AudioChannel *channel) {
  if (handedOver_) {
    shared_->addChannel(channel);
    return;
  }
  freeRetired();
  for (auto &slot : channels_)
    if (slot.load(std::memory_order_relaxed) == channel)
      return;
  for (auto &slot : channels_) {
    if (!slot.load(std::memory_order_relaxed)) {
      slot.store(channel, std::memory_order_seq_cst);
      return;
    }
  }
  qWarning("audio: more than %zu players on one engine; the last is not heard", kMaxChannels);
}

void AudioEngine::removeChannel(AudioChannel *channel) {
  if (handedOver_)
    shared_->removeChannel(channel);
  for (auto &slot : channels_)
    if (slot.load(std::memory_order_relaxed) == channel)
      slot.store(nullptr, std::memory_order_seq_cst);
  freeRetired();
}

void AudioEngine::retire(std::unique_ptr<AudioChannel> channel) {
  if (!channel)
    return;
  if (handedOver_) {
    removeChannel(channel.get());
    shared_->retire(std::move(channel));
    return;
  }
  removeChannel(channel.get());
  // The removal is ordered before this load (both sequentially consistent):
  // at an even count no mix has the channel, and a later one cannot find it.
  // A channel may retire from its own afterRender(): then it goes when
  // answer() is done with it.
  const std::uint64_t mix = mixes_.load(std::memory_order_seq_cst);
  if (mix % 2 == 0 && !answering_)
    return; // freed here
  retired_.push_back({std::move(channel), mix});
}

void AudioEngine::freeRetired() {
  if (retired_.empty() || answering_)
    return;
  // Removed between mixes, or during a mix that has ended since.
  const std::uint64_t now = mixes_.load(std::memory_order_seq_cst);
  std::erase_if(retired_, [now](const Retired &r) { return r.mix % 2 == 0 || r.mix != now; });
}

void AudioEngine::ensureRunning() {
  listenForBell();
  if (shared_ && !handedOver_ && output_->closed() && shared_->manualRendering())
    handOver();
  if (handedOver_) {
    shared_->ensureRunning();
    return;
  }
  if (manual_)
    return;
  if (output_->suspended())
    idleFrames_.store(0, std::memory_order_relaxed); // no mix runs while suspended
  if (!output_->start()) {
    handOver();
    shared_->ensureRunning();
  }
}

void AudioEngine::setManualRendering(bool manual) {
  if (manual)
    output_->close();
  manual_ = manual;
  listenForBell();
}

bool AudioEngine::manualRendering() const { return manual_; }

AudioEngine::Output AudioEngine::output() const {
  return handedOver_ ? shared_->output() : output_->kind();
}

int AudioEngine::deviceFrames() const {
  return handedOver_ ? shared_->deviceFrames() : deviceFrames_;
}

bool AudioEngine::suspended() const { return output_->suspended(); }

bool AudioEngine::faulted() const { return output_->faulted(); }

void AudioEngine::checkDevice() { output_->check(); }

void AudioEngine::handOver() {
  // Only while this engine has no output: nothing mixes its channels now.
  handedOver_ = true;
  for (auto &slot : channels_)
    if (AudioChannel *c = slot.exchange(nullptr))
      shared_->addChannel(c);
}

bool AudioEngine::mix(float *stereo, int frames) {
  std::fill_n(stereo, 2 * static_cast<std::size_t>(frames), 0.0f);
  mixes_.fetch_add(1, std::memory_order_seq_cst); // odd: channels in use
  bool anyActive = false;
  bool news = false;
  for (auto &slot : channels_) {
    AudioChannel *c = slot.load(std::memory_order_seq_cst);
    if (!c)
      continue;
    c->render(stereo, frames);
    anyActive = anyActive || c->active();
    if (c->news_.load(std::memory_order_relaxed))
      news = c->news_.exchange(false, std::memory_order_acq_rel) || news;
  }
  mixes_.fetch_add(1, std::memory_order_seq_cst); // even: none in use any more
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  // After a second of silence the output is suspended on the UI thread, so an
  // idle program does not keep mixing nothing.
  const long long idle = anyActive ? 0 : idleFrames_.load(std::memory_order_relaxed) + frames;
  idleFrames_.store(idle, std::memory_order_relaxed);
  if (idle >= idleLimit_.load(std::memory_order_relaxed) &&
      !suspendAsked_.exchange(true, std::memory_order_acq_rel))
    news = true;
  return news;
}

void AudioEngine::mixFromDevice(float *stereo, int frames) {
  if (mix(stereo, frames))
    ring();
}

void AudioEngine::answer() {
  if (answering_)
    return; // a notification rendered by hand
  if (suspendAsked_)
    suspendIfIdle();
  // The table is the UI thread's to change: a notification may remove a
  // later channel, so each is looked up again before it is called.
  answering_ = true;
  for (std::size_t i = 0; i < kMaxChannels; ++i)
    if (AudioChannel *c = channels_[i].load(std::memory_order_relaxed))
      c->afterRender();
  answering_ = false;
  freeRetired();
}

double AudioEngine::idleSeconds() const {
  return static_cast<double>(idleFrames_.load(std::memory_order_relaxed)) / kSampleRate;
}

void AudioEngine::suspendIfIdle() {
  suspendAsked_ = false;
  if (output_->suspended() || manual_)
    return;
  if (idleFrames_.load(std::memory_order_relaxed) < idleLimit_)
    return;
  output_->suspend();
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

#pragma once
#include "platform/handover.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class QSocketNotifier;

namespace platform {

namespace audio {
struct SdlApi;
}
class AudioOutput;

// A source of sound mixed by the engine. render() runs on the engine's audio
// thread (or on the caller's thread when rendering by hand or on the timer);
// it adds its samples into interleaved stereo frames. It never waits for the
// UI thread, never allocates or frees and never calls into Qt: whatever it
// needs is prepared on the UI thread and handed over without a lock
// (platform/handover.h).
class AudioChannel {
public:
  virtual ~AudioChannel() = default;
  virtual void render(float *stereo, int frames) CLINOVA_NONBLOCKING = 0;
  // Called on the UI thread: after a render there, and soon after a render on
  // the audio thread that called tellUiThread(), so a channel can deliver
  // what it noticed during render() and free what the audio thread handed
  // back.
  virtual void afterRender() {}
  // Whether the channel has anything to play, asked right after render() on
  // the same thread; an engine with no active channel for a second suspends
  // its output until the next sound.
  virtual bool active() const CLINOVA_NONBLOCKING { return true; }

protected:
  // From render(): have afterRender() called on the UI thread. The audio
  // thread only sets a flag and rings the engine's bell.
  void tellUiThread() CLINOVA_NONBLOCKING { news_.store(true, std::memory_order_release); }

private:
  friend class AudioEngine;
  std::atomic<bool> news_{false};
};

// A mixer: its channels add into one output (float stereo, 44,100 Hz), the
// SDL2 device callback or its fallbacks (platform/audio_output.h). The
// program has two: the sounds' (audioEngine()) and the tune's (tuneEngine()),
// each with its own device. Audio output is opened on the first
// ensureRunning(), not before (SDL itself is loaded then), so start-up never
// waits for it.
//
// Threads: every member function is for the UI thread (renderManual() also
// for a test's own thread standing in for the audio thread). The audio
// thread only mixes: it reads the channel table through atomics, and the UI
// thread never waits for a mix to finish. A channel removed while a mix runs
// may still finish that render; retire() frees a channel once none can be
// running. Only device handling meets the audio thread: closing or
// suspending a device (and so retrying a faulted one on the next play) waits
// for SDL's callback in progress, under SDL's own lock.
class AudioEngine {
public:
  static constexpr int kSampleRate = 44100;
  // Frames the device asks for at each callback: about 23 ms, so a sound
  // starts well within 50 ms of its click.
  static constexpr int kDeviceFrames = 1024;
  static_assert(2 * kDeviceFrames * 20 <= kSampleRate, "two blocks last at most 50 ms");
  // The tune's device asks for 93 ms at a time. Each wake-up of an audio
  // thread costs far more than mixing a block (bench/README.md); the tune
  // plays for hours, so its device wakes a quarter as often as the sounds'.
  // Stopping or changing the tune is heard within one such block.
  static constexpr int kTuneDeviceFrames = 4096;
  static_assert(kTuneDeviceFrames * 10 <= kSampleRate, "a tune block lasts at most 0.1 s");
  // Channels one engine mixes at most (the program has two or three).
  static constexpr std::size_t kMaxChannels = 16;

  // `shared`: an engine to hand the channels over to when this one's own
  // device does not open (a sound card that plays one stream only) or when
  // the shared engine renders by hand (tests drive both through it).
  explicit AudioEngine(int deviceFrames = kDeviceFrames, AudioEngine *shared = nullptr);
  ~AudioEngine();
  AudioEngine(const AudioEngine &) = delete;
  AudioEngine &operator=(const AudioEngine &) = delete;

  void addChannel(AudioChannel *channel);
  // No render of the channel starts after this returns; one running on the
  // audio thread at this moment may still finish.
  void removeChannel(AudioChannel *channel);
  // Removes the channel and frees it on the UI thread as soon as no render of
  // it can be running: at once if none is, else after the running mix.
  void retire(std::unique_ptr<AudioChannel> channel);

  // Opens the audio output if it is not open yet; does nothing in manual mode.
  void ensureRunning();

  // Manual mode: no output is opened and time moves only through
  // renderManual(). Switching it on closes an open output.
  void setManualRendering(bool manual);
  bool manualRendering() const;
  // Mixes `frames` frames on the calling thread and returns them (interleaved
  // stereo), then lets each channel deliver its notifications.
  std::vector<float> renderManual(int frames);

  // Closes the output; the next ensureRunning() opens it again.
  void shutdown();

  enum class Output { None, Device, DummyDevice, Timer };
  // The output that plays this engine's channels (the shared engine's once
  // they were handed over).
  Output output() const;
  // Frames per callback of that output.
  int deviceFrames() const;
  bool handedOver() const { return handedOver_; }

  // Seconds since the last render in which a channel was active.
  double idleSeconds() const;
  bool suspended() const;

  // Whether the last output failed (no device opened, or the device stopped
  // while it played): the engine keeps time without it until the next
  // ensureRunning() tries again.
  bool faulted() const;
  // Looks at the open device: one that stopped is closed and reported, and the
  // timer keeps time in its place. A timer calls it each second while a
  // device plays; tests call it directly.
  void checkDevice();

  // Test knobs, set before the first output opens: the SDL functions to call
  // (a double that fails where SDL cannot be made to), and how much silence
  // suspends the output (a second).
  void setSdl(const audio::SdlApi *sdl);
  void setIdleLimit(int frames);

private:
  friend class AudioOutput;
  // Mixes every channel; true when the UI thread has something to do.
  bool mix(float *stereo, int frames) CLINOVA_NONBLOCKING;
  // The device's callback, on SDL's audio thread.
  void mixFromDevice(float *stereo, int frames) CLINOVA_NONBLOCKING;
  // The timer fallback and manual rendering, on the calling thread.
  void renderOnThisThread(int frames, std::vector<float> *out);
  void handOver();
  // On the UI thread, after renders: an idle output is suspended, retired
  // channels are freed, and the channels deliver their news.
  void answer();
  void freeRetired();
  void listenForBell();
  void ring() CLINOVA_NONBLOCKING;
  bool onUiThread() const { return std::this_thread::get_id() == uiThread_; }
  void suspendIfIdle();

  // The channel table: written by the UI thread, read by the mixing thread.
  std::array<std::atomic<AudioChannel *>, kMaxChannels> channels_{};
  // Odd while a mix runs: a channel removed at an even count is no longer in
  // use; one removed at an odd count is, until the count moves on.
  std::atomic<std::uint64_t> mixes_{0};
  struct Retired {
    std::unique_ptr<AudioChannel> channel;
    std::uint64_t mix;
  };
  std::vector<Retired> retired_; // the UI thread's
  bool answering_ = false;
  std::atomic<long long> idleFrames_{0}; // written by the mixing thread
  std::atomic<int> idleLimit_{kSampleRate};
  std::atomic<bool> suspendAsked_{false};
  bool manual_ = false;
  const int deviceFrames_;
  AudioEngine *const shared_;
  bool handedOver_ = false;
  std::unique_ptr<AudioOutput> output_;
  // The audio thread wakes the UI thread through an eventfd: a write that
  // never blocks is all it costs there, and ThreadSanitizer sees the
  // hand-over.
  const std::thread::id uiThread_ = std::this_thread::get_id();
  int bell_ = -1;
  std::unique_ptr<QSocketNotifier> bellListener_;
};

// The sounds' engine. Tests call setManualRendering(true) on it before
// anything plays; the tune's engine then hands its channels over to it.
AudioEngine &audioEngine();
// The tune's engine: kTuneDeviceFrames, handing over to audioEngine() when
// its own device does not open.
AudioEngine &tuneEngine();

} // namespace platform

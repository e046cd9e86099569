#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

namespace platform {

// A source of sound mixed by the engine. render() runs on the engine's audio
// thread (or on the caller's thread when rendering manually) with the engine's
// lock held; it adds its samples into interleaved stereo frames.
class AudioChannel {
public:
  virtual ~AudioChannel() = default;
  virtual void render(float *stereo, int frames) = 0;
  // Called after a render that ran on the caller's own thread, with no lock
  // held, so a channel can deliver what it noticed during render().
  virtual void afterRender() {}
  // Whether the channel has anything to play; an engine with no active
  // channel for a second suspends its output until the next sound.
  virtual bool active() const { return true; }
};

// One mixer for the whole program: the sound channel and the tune add into a
// single SDL2 callback (float stereo, 44,100 Hz). Audio output is opened on the
// first ensureRunning(), not before (SDL itself is loaded then), so start-up
// never waits for it. Without a device the engine falls back to the dummy
// driver, then to a UI-thread timer, so time still moves and players keep
// their state.
class AudioEngine {
public:
  static constexpr int kSampleRate = 44100;
  // Frames the device asks for at each callback: about 23 ms, so a sound
  // starts well within 50 ms of its click.
  static constexpr int kDeviceFrames = 1024;
  static_assert(2 * kDeviceFrames * 20 <= kSampleRate, "two blocks last at most 50 ms");

  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine &) = delete;
  AudioEngine &operator=(const AudioEngine &) = delete;

  void addChannel(AudioChannel *channel);
  // After this returns the channel is never rendered again.
  void removeChannel(AudioChannel *channel);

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
  Output output() const;

private:
  struct Sdl;
  void mix(float *stereo, int frames);
  void openOutput();
  void closeOutput();
  void renderOnThisThread(int frames, std::vector<float> *out);

  // Suspends the output when no channel has been active for a second.
  void suspendIfIdle();

public:
  // Seconds since the last render in which a channel was active.
  double idleSeconds() const;
  bool suspended() const { return suspended_; }

private:
  void resumeOutput();

  mutable std::mutex mutex_; // guards channels_ and every render
  long long idleFrames_ = 0; // guarded by mutex_
  std::atomic<bool> suspendAsked_{false};
  bool suspended_ = false;
  std::vector<AudioChannel *> channels_;
  bool manual_ = false;
  Output output_ = Output::None;
  std::unique_ptr<Sdl> sdl_;
  QTimer *timer_ = nullptr;
  long long timerFramesDone_ = 0;
};

// The single program-wide engine. Tests call setManualRendering(true) on it
// before anything plays.
AudioEngine &audioEngine();

} // namespace platform

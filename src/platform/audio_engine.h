#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QSocketNotifier;
class QString;
class QTimer;

namespace platform {

namespace audio {
struct SdlApi;
}

// A source of sound mixed by the engine. render() runs on the engine's audio
// thread (or on the caller's thread when rendering manually) with the engine's
// lock held; it adds its samples into interleaved stereo frames.
class AudioChannel {
public:
  virtual ~AudioChannel() = default;
  virtual void render(float *stereo, int frames) = 0;
  // Called on the UI thread with no lock held: after a render there, and
  // soon after a render on the audio thread that called tellUiThread(), so a
  // channel can deliver what it noticed during render().
  virtual void afterRender() {}
  // Whether the channel has anything to play; an engine with no active
  // channel for a second suspends its output until the next sound.
  virtual bool active() const { return true; }

protected:
  // From render(): have afterRender() called on the UI thread. The audio
  // thread only sets a flag and rings the engine's bell; it never allocates,
  // never takes a lock the UI thread holds, and never calls into Qt.
  void tellUiThread() { news_.store(true, std::memory_order_release); }

private:
  friend class AudioEngine;
  std::atomic<bool> news_{false};
};

// A mixer: its channels add into one SDL2 callback (float stereo, 44,100 Hz).
// The program has two: the sounds' (audioEngine()) and the tune's
// (tuneEngine()), each with its own device. Audio output is opened on the
// first ensureRunning(), not before (SDL itself is loaded then), so start-up
// never waits for it. Without a device the engine falls back to the dummy
// driver, then to a UI-thread timer, so time still moves and players keep
// their state. A device that stops while it plays (unplugged, a sound server
// gone, a driver failing from its first block) is noticed within a second:
// one line on standard error says so, the timer keeps time silently, and the
// next ensureRunning() tries a device again.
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

  // `shared`: an engine to hand the channels over to when this one's own
  // device does not open (a sound card that plays one stream only) or when
  // the shared engine renders by hand (tests drive both through it).
  explicit AudioEngine(int deviceFrames = kDeviceFrames, AudioEngine *shared = nullptr);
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
  // The output that plays this engine's channels (the shared engine's once
  // they were handed over).
  Output output() const;
  // Frames per callback of that output.
  int deviceFrames() const;
  bool handedOver() const { return handedOver_; }

  // Seconds since the last render in which a channel was active.
  double idleSeconds() const;
  bool suspended() const { return suspended_; }

  // Whether the last output failed (no device opened, or the device stopped
  // while it played): the engine keeps time without it until the next
  // ensureRunning() tries again.
  bool faulted() const { return faulted_; }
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
  struct Sdl;
  // Mixes every channel; true when the UI thread has something to do.
  bool mix(float *stereo, int frames);
  void mixFromDevice(float *stereo, int frames);
  void openOutput();
  // Starts an open device playing, watched each second.
  void startDevice();
  void openTimer();
  void closeOutput();
  void handOver();
  void renderOnThisThread(int frames, std::vector<float> *out);
  // On the UI thread, after renders: an idle output is suspended, and the
  // channels deliver their news.
  void answer();
  void listenForBell();
  void ring();
  void report(const QString &line);
  bool onUiThread() const { return std::this_thread::get_id() == uiThread_; }

  // Suspends the output when no channel has been active for a second.
  void suspendIfIdle();
  void resumeOutput();

  mutable std::mutex mutex_; // guards channels_ and every render
  long long idleFrames_ = 0; // guarded by mutex_
  std::atomic<int> idleLimit_{kSampleRate};
  std::atomic<bool> suspendAsked_{false};
  bool suspended_ = false;
  std::vector<AudioChannel *> channels_;
  bool manual_ = false;
  Output output_ = Output::None;
  std::unique_ptr<Sdl> sdl_;
  const int deviceFrames_;
  AudioEngine *const shared_;
  bool handedOver_ = false;
  QTimer *timer_ = nullptr;
  long long timerFramesDone_ = 0;
  // The audio thread wakes the UI thread through an eventfd: a write is all
  // it costs there, and ThreadSanitizer sees the hand-over.
  const std::thread::id uiThread_ = std::this_thread::get_id();
  int bell_ = -1;
  std::unique_ptr<QSocketNotifier> bellListener_;
  QTimer *watchdog_ = nullptr;
  bool faulted_ = false;
  std::unique_ptr<QString> lastReport_; // a fault is reported once until a device works
};

// The sounds' engine. Tests call setManualRendering(true) on it before
// anything plays; the tune's engine then hands its channels over to it.
AudioEngine &audioEngine();
// The tune's engine: kTuneDeviceFrames, handing over to audioEngine() when
// its own device does not open.
AudioEngine &tuneEngine();

} // namespace platform

#pragma once
#include "platform/audio_engine.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QTimer;

namespace platform {

// Where an engine's mix goes: the default SDL2 device; without one SDL's
// dummy driver, so time still moves on an audio thread; without SDL a
// UI-thread timer at the pace of the wall clock, so players keep their state.
// A device that stops while it plays (unplugged, a sound server gone, a
// driver failing from its first block) is noticed within a second: one line
// on standard error says so, the timer keeps time silently, and the next
// start() tries a device again. An idle output is suspended: a closed device
// costs nothing, a paused one still runs its thread.
//
// All of it on the UI thread; only the device's callback runs on SDL's audio
// thread. Opening, suspending and closing a device wait for a callback in
// progress (SDL's own lock): that is the one place the UI thread meets the
// audio thread, and never while a player is called.
class AudioOutput {
public:
  // `mayHandOver`: the engine has a shared engine to play through when its
  // own device does not open; `what` names what it plays in reports.
  AudioOutput(AudioEngine &engine, int deviceFrames, bool mayHandOver, QString what);
  ~AudioOutput();
  AudioOutput(const AudioOutput &) = delete;
  AudioOutput &operator=(const AudioOutput &) = delete;

  // Opens the output, or resumes a suspended one; a faulted output is closed
  // and tried afresh. False when no device opened and the engine is to hand
  // its channels over (nothing is open then).
  bool start();
  void suspend();
  void close();
  // Looks at the open device: one that stopped is closed and reported, and
  // the timer keeps time in its place.
  void check();

  AudioEngine::Output kind() const;
  bool closed() const { return state_ == State::Closed; }
  bool suspended() const;
  bool faulted() const;
  int deviceFrames() const { return deviceFrames_; }

  // A test's stand-in for SDL, used from the next opening on.
  void setSdl(const audio::SdlApi *sdl) { double_ = sdl; }

private:
  enum class State {
    Closed,
    Device,         // the default device plays
    DeviceIdle,     // ... suspended: closed until the next start()
    Dummy,          // no device opened: SDL's dummy driver keeps time
    DummyIdle,      //
    Timer,          // no SDL: the UI thread's timer keeps time
    TimerIdle,      //
    FaultTimer,     // no device and no dummy, or the device stopped: the timer
    FaultTimerIdle, //
  };
  bool open();
  bool resume();
  bool openDevice();
  void startDevice();
  void openTimer(State state);
  static void callback(void *userdata, unsigned char *stream, int len) CLINOVA_NONBLOCKING;
  void report(const QString &line);

  AudioEngine &engine_;
  const int deviceFrames_;
  const bool mayHandOver_;
  const QString what_;
  State state_ = State::Closed;
  const audio::SdlApi *api_ = nullptr;    // loaded with the first opening
  const audio::SdlApi *double_ = nullptr; // a test's stand-in for SDL
  unsigned device_ = 0;                   // SDL's device id while one is open
  QElapsedTimer clock_;                   // paces the timer
  long long timerFramesDone_ = 0;
  QTimer *timer_ = nullptr;
  QTimer *watchdog_ = nullptr;
  std::unique_ptr<QString> lastReport_; // a fault is reported once until a device works
};

} // namespace platform

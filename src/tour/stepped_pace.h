#pragma once
// The road's pace on the test clock: the program's time moves in steps of
// at most 0.1 s, and the timers' heartbeat steps on as far, so every timer
// due by then fires as in the program. Nothing sleeps. Needs the manual
// clock installed (platform::setClock), as the tests and benchmarks have it.
#include "tour/road.h"

namespace tour {

class SteppedPace : public Pace {
public:
  static constexpr double kStep = 0.1;

  bool waitUntil(const std::function<bool()> &done, double seconds) override;
  void settle() override;
  double now() const override { return now_; }
  // Moves the program's time on by `seconds`, firing what falls due.
  void advance(double seconds);

  // Called after every step of the clock, with the time: a test's way in to
  // act at a given moment (a person's event in the middle of a glide).
  std::function<void(double now)> onTick;

private:
  double now_ = 0;
  qint64 beatClock_ = -1; // the heartbeat's clock as this pace steps it (ms)
};

} // namespace tour

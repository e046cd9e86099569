#include "tour/stepped_pace.h"

#include "platform/clock.h"
#include "testing/doubles.h"
#include "ui/controls.h"
#include "ui/timer_pace.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace tour {

bool SteppedPace::waitUntil(const std::function<bool()> &done, double seconds) {
  double waited = 0;
  while (!interrupted() && !done()) {
    // A little slack, so a wait of 0.3 s is three steps and not four.
    if (waited >= seconds - 1e-6)
      return false;
    const double step = std::min(kStep, seconds - waited);
    advance(step);
    waited += step;
  }
  return !interrupted();
}

void SteppedPace::settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SteppedPace::advance(double seconds) {
  now_ += seconds;
  if (auto *manual = dynamic_cast<platform::ManualClock *>(&platform::clock()))
    manual->advance(static_cast<float>(seconds));
  // The heartbeat steps on as far: every timer due by then fires, and what
  // the timers changed is painted at the end of the beat.
  ui::TimerPace &beat = ui::TimerPace::instance();
  beatClock_ = std::max(beatClock_, beat.now()) + std::llround(seconds * 1000);
  const bool suspended = ui::Timer::suspended();
  ui::Timer::setSuspended(false);
  beat.beat(beatClock_);
  ui::Timer::setSuspended(suspended);
  settle();
  if (onTick)
    onTick(now_);
}

} // namespace tour

#include "ui/timer.h"

#include "ui/timer_pace.h"

#include <algorithm>

namespace ui {

Timer::Timer(Form &form, QString name, int interval, bool enabled)
    : Control(form, nullptr, std::move(name), -1), interval_(interval) {
  enabled_ = enabled;
  visible_ = false;
  restart();
}

// The window may be unloaded from inside this timer's own tick: the heartbeat
// checks that a timer is still running before each one it fires.
Timer::~Timer() { TimerPace::instance().stop(this); }

void Timer::detachHandlers() {
  Control::detachHandlers();
  onTimer = nullptr;
}

void Timer::fire() {
  if (onTimer && !suspended())
    onTimer();
}

namespace {
bool timersSuspended = false;
}
void Timer::setSuspended(bool s) { timersSuspended = s; }
bool Timer::suspended() { return timersSuspended; }

void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool v) {
  enabled_ = v;
  restart();
}

void Timer::restart() {
  // Nothing ticks faster than the heartbeat.
  if (enabled_ && interval_ > 0)
    TimerPace::instance().start(this, std::max(interval_, static_cast<int>(TimerPace::kBeatMs)));
  else
    TimerPace::instance().stop(this);
}

} // namespace ui

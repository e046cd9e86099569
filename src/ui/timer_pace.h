#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

namespace ui {

class Timer;

// One heartbeat for every timer of the program. Timers tick on a common 15 ms
// grid, as the original desktop's timers tick on its clock interrupt: a timer
// fires at the first beat at or after it is due, so timers that run together
// share their wake-ups and their windows' repaints instead of each waking the
// program on its own. The beat sleeps until the next timer is due.
class TimerPace {
public:
  static TimerPace &instance();
  static constexpr qint64 kBeatMs = 15;

  // Starts (or restarts) a timer's count: it is next due one interval from now.
  void start(Timer *t, int intervalMs);
  void stop(Timer *t);
  bool isRunning(const Timer *t) const;
  // Milliseconds on the heartbeat's clock; beat(now()) is what the heartbeat
  // does when it wakes. Tests call beat() with later times to step the clock.
  qint64 now() const { return origin_.elapsed(); }
  void beat(qint64 now);

private:
  struct Entry {
    Timer *timer;
    qint64 interval;
    qint64 due;     // ms since origin_
    quint64 serial; // tells a restarted timer from the one collected for a beat
  };
  TimerPace();
  void schedule();

  QElapsedTimer origin_;
  QTimer beat_;
  std::vector<Entry> entries_;
  quint64 serial_ = 0;
};

} // namespace ui

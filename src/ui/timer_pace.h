#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace ui {

class Timer;

// One heartbeat for every timer of the program. Timers tick on a common 15 ms
// grid, like timers driven by a clock interrupt: a timer fires at the first
// beat at or after it is due, so timers that run together share their
// wake-ups instead of each waking the program on its own. What the timers
// change is painted at the end of the beat, in the same wake-up. The beat
// sleeps until the next timer is due.
class TimerPace {
public:
  static TimerPace &instance();
  static constexpr qint64 kBeatMs = 15;

  // Starts (or restarts) a timer's count: it is next due one interval from now.
  void start(Timer *t, int intervalMs);
  void stop(Timer *t);
  // Milliseconds on the heartbeat's clock; beat(now()) is what the heartbeat
  // does when it wakes. Tests call beat() with later times to step the clock.
  qint64 now() const { return origin_.elapsed(); }
  void beat(qint64 now);
  // Repaints an area of a widget (all of it when the area is empty): at the
  // end of the beat when called from a timer, otherwise as Qt's update() does.
  void repaint(QWidget *w, const QRect &area = QRect());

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
  bool inBeat_ = false;
  std::vector<std::pair<QPointer<QWidget>, QRegion>> dirty_;
  quint64 serial_ = 0;
};

} // namespace ui

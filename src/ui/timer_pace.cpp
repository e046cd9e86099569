#include "ui/timer_pace.h"

#include "ui/controls.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace ui {

TimerPace &TimerPace::instance() {
  // Never destroyed: windows still open at exit keep their timers until the end.
  static TimerPace *pace = new TimerPace;
  return *pace;
}

TimerPace::TimerPace() {
  origin_.start();
  beat_.setSingleShot(true);
  beat_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&beat_, &QTimer::timeout, &beat_, [this] { beat(now()); });
}

void TimerPace::start(Timer *t, int intervalMs) {
  stop(t);
  const qint64 interval = std::max<qint64>(intervalMs, 1);
  entries_.push_back({t, interval, now() + interval, ++serial_});
  schedule();
}

void TimerPace::stop(Timer *t) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [t](const Entry &e) { return e.timer == t; }),
                 entries_.end());
  if (entries_.empty())
    beat_.stop();
}

void TimerPace::schedule() {
  if (entries_.empty()) {
    beat_.stop();
    return;
  }
  qint64 next = entries_.front().due;
  for (const Entry &e : entries_)
    next = std::min(next, e.due);
  // Round up to the grid, so timers due within one beat wake the program once.
  const qint64 beatAt = (next + kBeatMs - 1) / kBeatMs * kBeatMs;
  beat_.start(static_cast<int>(std::max<qint64>(0, beatAt - now())));
}

void TimerPace::beat(qint64 now) {
  std::vector<std::pair<Timer *, quint64>> due;
  for (Entry &e : entries_) {
    if (e.due > now)
      continue;
    due.emplace_back(e.timer, e.serial);
    // Keep the timer's own rhythm; one that fell behind (a busy handler, a
    // suspended machine) starts afresh rather than firing in a burst.
    e.due += e.interval;
    if (e.due <= now)
      e.due = now + e.interval;
  }
  // A handler may stop, restart or destroy any timer, its own included.
  {
    const QScopedValueRollback<bool> beating(inBeat_, true);
    for (const auto &d : due)
      if (std::any_of(entries_.begin(), entries_.end(),
                      [&d](const Entry &e) { return e.timer == d.first && e.serial == d.second; }))
        d.first->fire();
  }
  // Painting here rather than through a posted update saves the event loop a
  // second trip round for every beat that moved something.
  const auto dirty = std::exchange(dirty_, {});
  for (const auto &[widget, region] : dirty)
    if (widget)
      widget->repaint(region);
  schedule();
}

void TimerPace::repaint(QWidget *w, const QRect &area) {
  const QRect r = area.isEmpty() ? w->rect() : area;
  if (!inBeat_) {
    w->update(r);
    return;
  }
  for (auto &[widget, region] : dirty_)
    if (widget == w) {
      region += r;
      return;
    }
  dirty_.emplace_back(w, QRegion(r));
}

} // namespace ui

#pragma once
// After a person took over: how long the program has gone untouched, on the
// walk's clock, and the countdown of the last seconds before the tour comes
// back. Any key, button, wheel or pointer move of a person's counts, on the
// program's windows or (where the program can ask where the real pointer
// is) anywhere on the desktop.
#include "tour/road.h"

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

namespace tour {

class IdleWatch : public QObject {
public:
  // Seconds of the countdown, at most: the band counts them down.
  static constexpr int kCountdown = 10;

  // `resumeAfter` seconds untouched bring the tour back; `realPointer`: the
  // desktop tells where the pointer is (X11), so a move over another
  // program's window counts too.
  IdleWatch(Pace &time, double resumeAfter, bool realPointer);
  ~IdleWatch() override;
  IdleWatch(const IdleWatch &) = delete;
  IdleWatch &operator=(const IdleWatch &) = delete;

  // Looks at the clock and the pointer: true once the program has gone
  // untouched for the resume time (and from then on). Calls onCountdown as
  // each of the last seconds begins, onCancelled when a person's input ends
  // a countdown, and onZero once, as the time is up. Also called by a timer
  // of its own, so the countdown goes on while a message box a visitor left
  // open runs an event loop of its own.
  bool tick();
  // When the person's last input came, on the walk's clock.
  double lastInput() const { return last_; }

  std::function<void(int secondsLeft)> onCountdown;
  std::function<void()> onCancelled;
  std::function<void()> onZero;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  void touched();
  Pace &time_;
  double resumeAfter_;
  bool realPointer_;
  double last_;
  int showing_ = 0; // the second the countdown shows; 0 while none
  bool done_ = false;
  QPointF pointer_;
  QTimer beat_;
};

} // namespace tour

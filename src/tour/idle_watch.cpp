/*
 * Tracks when a person last gave input, on the pace's clock, and drives the countdown, cancel and
 * zero callbacks from tick(), which both callers and a 200 ms timer run. An application-wide
 * filter counts spontaneous input that the tour did not send, and where the real pointer can be
 * asked for, each tick also checks it for moves. Once done_ is set, the filter and tick() stop
 * acting for good.
 */
#include "tour/idle_watch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace tour {

IdleWatch::IdleWatch(Pace &time, double resumeAfter, bool realPointer)
    : time_(time), resumeAfter_(resumeAfter), realPointer_(realPointer), last_(time.now()) {
  if (realPointer_)
    pointer_ = QCursor::pos();
  qApp->installEventFilter(this);
  beat_.setInterval(200);
  QObject::connect(&beat_, &QTimer::timeout, this, [this] { tick(); });
  beat_.start();
}

IdleWatch::~IdleWatch() { qApp->removeEventFilter(this); }

void IdleWatch::touched() { last_ = time_.now(); }

bool IdleWatch::tick() {
  if (done_)
    return true;
  if (realPointer_) {
    const QPointF at = QCursor::pos();
    if (at != pointer_) {
      pointer_ = at;
      touched();
    }
  }
  const double left = resumeAfter_ - (time_.now() - last_);
  if (left <= 1e-6) {
    done_ = true;
    beat_.stop();
    if (onZero)
      onZero();
    return true;
  }
  if (left <= std::min(static_cast<double>(kCountdown), resumeAfter_) + 1e-6) {
    // Seconds shown round up: with resumeAfter 120, left 9.3 shows 10 and left 0.5 shows 1; the
    // 1e-6 keeps an exact 9.0 at 9. A resume time under ten seconds starts the band at that time.
    const int countdown = static_cast<int>(std::ceil(left - 1e-6));
    if (countdown != showing_) {
      showing_ = countdown;
      if (onCountdown)
        onCountdown(countdown);
    }
  } else if (showing_) {
    // Input pushed the time left back above the band, so a countdown on show is withdrawn, and
    // only once.
    showing_ = 0;
    if (onCancelled)
      onCancelled();
  }
  return false;
}

bool IdleWatch::eventFilter(QObject *watched, QEvent *e) {
  // A person's input comes from the window system; the tour's own is marked.
  if (done_ || !e->spontaneous() || Sending::active())
    return false;
  switch (e->type()) {
  case QEvent::KeyPress:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TabletPress:
    touched();
    break;
  case QEvent::MouseMove: {
    // Each report reaches the window first; a pointer at rest reported
    // again (a window shown under it) is no move.
    if (!watched->isWindowType())
      break;
    const QPointF at = static_cast<QMouseEvent *>(e)->globalPosition();
    if (at != pointer_) {
      pointer_ = at;
      touched();
    }
    break;
  }
  default:
    break;
  }
  return false;
}

} // namespace tour

#include "tour/tour_pace.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace tour {

namespace {

// Slow to start, slow to arrive, as a hand moves a mouse.
double ease(double p) { return p < 0.5 ? 4 * p * p * p : 1 - std::pow(-2 * p + 2, 3) / 2; }

} // namespace

TourPace::TourPace(Pace &inner, Pointer &pointer, Watch &watch, Timing timing)
    : inner_(inner), pointer_(pointer), timing_(timing) {
  interrupt = [&watch] { return watch.stopped(); };
  inner_.interrupt = interrupt;
}

bool TourPace::waitUntil(const std::function<bool()> &done, double seconds) {
  return inner_.waitUntil(done, seconds);
}

void TourPace::settle() { inner_.settle(); }

bool TourPace::pause(double seconds) {
  if (seconds > 0)
    inner_.waitUntil([] { return false; }, seconds);
  return !interrupted();
}

bool TourPace::reach(QWidget *w, QPoint pos) {
  if (interrupted() || !w)
    return false;
  // Another program's window has the desktop (a second copy of the
  // program started beside the stand): the tour's own window comes to the
  // front before the hand aims at it, so the click lands where the caption
  // says. While one of the program's windows is active, the desktop's order
  // is the program's own and stays as it is.
  if (QWidget *top = w->window();
      !QApplication::activeWindow() && top->windowType() != Qt::Popup && top->isVisible()) {
    const QPointer<QWidget> target = w;
    top->raise();
    top->activateWindow();
    inner_.settle();
    if (interrupted() || !target)
      return false;
  }
  const QRect screen = screenArea();
  QPoint to = w->mapToGlobal(pos);
  to.setX(std::clamp(to.x(), screen.left(), screen.right()));
  to.setY(std::clamp(to.y(), screen.top(), screen.bottom()));
  const QPoint from = pointer_.position();
  const double glide = timing_.glide * timing_.scale;
  QPointer<QWidget> alive = w;
  phase_ = Phase::Gliding;
  if (from != to) {
    const double start = now();
    for (;;) {
      const double p = glide > 0 ? std::min(1.0, (now() - start) / glide) : 1.0;
      const double e = ease(p);
      const QPoint at(static_cast<int>(std::lround(from.x() + (to.x() - from.x()) * e)),
                      static_cast<int>(std::lround(from.y() + (to.y() - from.y()) * e)));
      pointer_.place(alive, at);
      if (p >= 1 || !pause(std::min(timing_.frame, glide)))
        break;
    }
  } else {
    pointer_.place(alive, to);
  }
  const bool reached = !interrupted() && pause(timing_.linger * timing_.scale);
  phase_ = Phase::Acting;
  return reached && alive;
}

bool TourPace::hold(double seconds) {
  phase_ = Phase::Holding;
  const bool held = pause(seconds * timing_.scale);
  phase_ = Phase::Acting;
  return held;
}

} // namespace tour

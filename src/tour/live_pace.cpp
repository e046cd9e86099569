#include "tour/road.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tour {

namespace {

qint64 monotonicMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

} // namespace

LivePace::LivePace() : origin_(monotonicMs()) {}

double LivePace::now() const { return static_cast<double>(monotonicMs() - origin_) / 1000.0; }

bool LivePace::waitUntil(const std::function<bool()> &done, double seconds) {
  auto finished = [&] { return done() || interrupted(); };
  if (finished())
    return !interrupted() && done();
  // The loop sleeps until something happens; what the road waits for (a
  // window shown, a list filled, a person's event) only changes when an
  // event or a timer has been handled, so it is looked at each time the
  // loop is about to sleep again. Nothing polls.
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(static_cast<int>(std::max(0.0, seconds) * 1000));
  const QMetaObject::Connection look = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (finished())
          loop.quit();
      });
  loop.exec();
  QObject::disconnect(look);
  return !interrupted() && done();
}

void LivePace::settle() {
  // Expose and paint events arrive from the display server a moment after a
  // window is shown; give them a quarter second of the event loop.
  waitUntil([] { return false; }, 0.25);
}

void endAtOnce(int rc) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(rc);
}

} // namespace tour

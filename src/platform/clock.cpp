#include "platform/clock.h"
#include "platform/seam.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

using ClockSeam = Seam<Clock, SystemClock>;

float elapsedSince(float since, float now) {
  float d = now - since;
  if (d < 0)
    d += 86400.0f;
  return d;
}

float SystemClock::secondsSinceMidnight() const {
  const QTime t = QTime::currentTime();
  return static_cast<float>(t.msecsSinceStartOfDay()) / 1000.0f;
}

QString SystemClock::shortDate() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void ManualClock::advance(float seconds) {
  seconds_ += seconds;
  while (seconds_ >= 86400.0f)
    seconds_ -= 86400.0f;
}

Clock &clock() { return ClockSeam::get(); }
void setClock(std::unique_ptr<Clock> c) { ClockSeam::set(std::move(c)); }

} // namespace platform

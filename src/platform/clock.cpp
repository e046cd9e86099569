#include "platform/clock.h"
#include "platform/seam.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

using ClockSeam = Seam<Clock, SystemClock>;

namespace {
bool passedMidnight(float since, float now) {
  return now < since && since >= 86400.0f - kMidnightSlack;
}
} // namespace

float elapsedSince(float since, float now) {
  if (now >= since)
    return now - since;
  return passedMidnight(since, now) ? now + 86400.0f - since : 0.0f;
}

float waitedSince(float &since, float now) {
  const float from = since;
  if (now < from && !passedMidnight(from, now)) {
    since = now;
    return 0.0f;
  }
  return elapsedSince(from, now);
}

float SystemClock::secondsSinceMidnight() const {
  // The local time's offset from UTC is looked up once a minute only: asking
  // for the local time checks the time-zone file on disk at every call, and
  // the open windows' timers read the clock up to 60 times a second.
  const qint64 utc = QDateTime::currentMSecsSinceEpoch();
  if (utc - offsetCheckedAt_ >= 60000 || utc < offsetCheckedAt_) {
    offsetMs_ = QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc() * qint64(1000);
    offsetCheckedAt_ = utc;
  }
  constexpr qint64 day = 86400000;
  const qint64 local = ((utc + offsetMs_) % day + day) % day;
  return static_cast<float>(local) / 1000.0f;
}

QString SystemClock::shortDate() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

Clock &clock() { return ClockSeam::get(); }
void setClock(std::unique_ptr<Clock> c) { ClockSeam::set(std::move(c)); }

} // namespace platform

#pragma once
#include <QString>
#include <memory>

namespace platform {

// The wall clock as the windows read it: seconds since midnight and today's
// date in the locale's short format.
class Clock {
public:
  virtual ~Clock() = default;
  virtual float secondsSinceMidnight() const = 0;
  virtual QString shortDate() const = 0;
};

// Seconds elapsed from `since` to `now`, both read from secondsSinceMidnight();
// a wait that spans midnight counts the wrap instead of stalling.
float elapsedSince(float since, float now);

class SystemClock : public Clock {
public:
  float secondsSinceMidnight() const override;
  QString shortDate() const override;
};

// Test double: time moves only when told to.
class ManualClock : public Clock {
public:
  float secondsSinceMidnight() const override { return seconds_; }
  QString shortDate() const override { return date_; }
  void set(float seconds) { seconds_ = seconds; }
  void advance(float seconds);
  void setDate(const QString &date) { date_ = date; }

private:
  float seconds_ = 36000.0f;
  QString date_ = QStringLiteral("03/04/2004");
};

Clock &clock();
void setClock(std::unique_ptr<Clock> c);

} // namespace platform

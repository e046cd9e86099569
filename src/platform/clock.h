#pragma once
#include <QString>
#include <limits>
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

// Seconds elapsed from `since` to `now`, both read from secondsSinceMidnight().
// A reading earlier than `since` is a pass of midnight (the wrap is counted, so
// the wait never stalls) only when `since` lies within kMidnightSlack seconds of
// midnight; otherwise the clock was set back and no time has passed: 0.
float elapsedSince(float since, float now);
// The same for a stored reading that the wait keeps: a clock set back starts the
// wait again from `now`, so a step back neither ends nor stretches it.
float waitedSince(float &since, float now);
inline constexpr float kMidnightSlack = 5.0f;

class SystemClock : public Clock {
public:
  float secondsSinceMidnight() const override;
  QString shortDate() const override;

private:
  mutable qint64 offsetMs_ = 0;
  mutable qint64 offsetCheckedAt_ = std::numeric_limits<qint64>::min() / 2;
};

Clock &clock();
void setClock(std::unique_ptr<Clock> c);

} // namespace platform

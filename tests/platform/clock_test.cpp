#include "platform/clock.h"

#include <QTime>
#include <gtest/gtest.h>

// The system clock keeps its time-zone offset between readings; it must still
// read the local time of day.
TEST(SystemClock, ReadsTheLocalTimeOfDay) {
  const platform::SystemClock clock;
  for (int reading = 0; reading < 3; ++reading) {
    const float ours = clock.secondsSinceMidnight();
    const float local = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    // Around midnight the two readings may fall on either side of it.
    const float apart = std::min(std::abs(ours - local), 86400.0f - std::abs(ours - local));
    EXPECT_LT(apart, 1.0f) << ours << " against " << local;
  }
}

#pragma once
// The test doubles bench_main() installs, for benchmarks that steer them,
// and what the memory benchmarks read.
#include "testing/doubles.h"

namespace bench {

platform::ManualClock &clock();

// Peak resident size so far, in kB.
long peakRssKb();
// Resident size now, in kB.
long rssKb();
// Runs what is pending, deferred deletions included.
void settle();

} // namespace bench

#pragma once
// The test doubles bench_main() installs, for benchmarks that steer them.
namespace platform {
class ManualClock;
}

namespace bench {

platform::ManualClock &clock();

} // namespace bench

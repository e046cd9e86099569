// The self-running tour round after round at test pace (the stepped clock;
// glides, lingering and holds a fiftieth of a person's): whether memory
// stays flat over a day of rounds. Runs in a process of its own so the peak
// resident size is the tour's alone. Budget: growth under 1 MB between the
// first 10 and the last 10 of 100 rounds, as for opening and closing every
// window (open_close_bench.cpp).
//
// CLINOVA_BENCH_ROUNDS=<n> sets the rounds; CLINOVA_BENCH_TRACE=1 prints the
// heap in use every 10 rounds; CLINOVA_BENCH_EXIT_EARLY=1 ends the process
// right after the rounds (under heaptrack, what is "leaked" then is what the
// rounds kept; compare two runs of different length with heaptrack_print -d).
#include "app/forms.h"
#include "bench_env.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "tour/stepped_pace.h"
#include "tour/tour.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::size_t heapKb() { return mallinfo2().uordblks / 1024; }

// One iteration is one round of the tour, from the patient window back to it.
void TourRounds(benchmark::State &state) {
  QTemporaryDir windir;
  qputenv("Windir", QFile::encodeName(windir.path()));
  platform::setShell(std::make_unique<platform::RecordingShell>());
  int messages = 0, failures = 0;
  ui::setMsgBoxHandler([&](const QString &, const QString &) { ++messages; });
  app::resetForms();
  bench::settle();
  app::forms().Form3.show();

  tour::SteppedPace time;
  tour::Timing timing;
  timing.scale = 0.02;
  tour::Tour tour(time, {QStringLiteral("offscreen"), timing});
  tour.report = [&](const QString &line) {
    ++failures;
    std::fprintf(stderr, "%s\n", qPrintable(line));
  };
  const bool trace = qEnvironmentVariableIsSet("CLINOVA_BENCH_TRACE");
  long peakAfterFirst = 0, rssAfterFirst = 0;
  std::size_t heapAfterFirst = 0;
  int round = 0;
  for (auto _ : state) {
    if (tour.run(1) != 1)
      state.SkipWithError("the tour stopped");
    ++round;
    if (trace && round % 10 == 0)
      std::printf("round %d: heap in use %zu kB, resident %ld kB, widgets %lld\n", round, heapKb(),
                  bench::rssKb(), static_cast<long long>(QApplication::allWidgets().size()));
    if (round == 10) {
      peakAfterFirst = bench::peakRssKb();
      rssAfterFirst = bench::rssKb();
      heapAfterFirst = heapKb();
    }
  }
  if (qEnvironmentVariableIsSet("CLINOVA_BENCH_EXIT_EARLY"))
    _exit(0);
  const long peakAfterLast = bench::peakRssKb(), rssAfterLast = bench::rssKb();
  const std::size_t heapAfterLast = heapKb();
  state.counters["peak_rss_first10_kB"] = static_cast<double>(peakAfterFirst);
  state.counters["peak_rss_last10_kB"] = static_cast<double>(peakAfterLast);
  state.counters["peak_rss_growth_kB"] = static_cast<double>(peakAfterLast - peakAfterFirst);
  state.counters["rss_growth_kB"] = static_cast<double>(rssAfterLast - rssAfterFirst);
  state.counters["heap_growth_kB"] =
      static_cast<double>(static_cast<long>(heapAfterLast) - static_cast<long>(heapAfterFirst));
  std::printf(
      "tour x%d: peak RSS %ld kB after the first 10 rounds, %ld kB after the last 10 "
      "(growth %ld kB, budget 1024 kB: %s); resident now %+ld kB, heap in use %+ld kB; "
      "%d steps skipped, %d messages\n",
      round, peakAfterFirst, peakAfterLast, peakAfterLast - peakAfterFirst,
      peakAfterLast - peakAfterFirst < 1024 ? "within" : "OVER", rssAfterLast - rssAfterFirst,
      static_cast<long>(heapAfterLast) - static_cast<long>(heapAfterFirst), failures, messages);
  ui::setMsgBoxHandler(nullptr);
  app::resetForms();
  bench::settle();
  qunsetenv("Windir");
}

BENCHMARK(TourRounds)
    ->Iterations(std::getenv("CLINOVA_BENCH_ROUNDS")
                     ? std::atoi(std::getenv("CLINOVA_BENCH_ROUNDS"))
                     : 100)
    ->Unit(benchmark::kMillisecond);

} // namespace

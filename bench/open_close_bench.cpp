// Every window opened and closed, over and over: the time of one open and
// close per window, and whether memory settles. Runs in a process of its own
// so the peak resident size is this loop's alone.
//
// For hunting what a round keeps: CLINOVA_BENCH_ONLY=<window name> cycles one
// window, CLINOVA_BENCH_ROUNDS=<n> sets the rounds, CLINOVA_BENCH_TRACE=1
// prints the heap in use every 100 rounds, and CLINOVA_BENCH_EXIT_EARLY=1
// ends the process right after the rounds (under heaptrack, what is "leaked"
// then is what the rounds kept).
#include "app/forms.h"
#include "bench_env.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Closes every open window as its close box does, the frame after what it hosts.
void closeAll() {
  const std::vector<ui::Form *> forms = app::allForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if ((*it)->isLoaded() && (*it)->window())
      (*it)->window()->close();
  for (ui::Form *f : forms)
    f->unload(); // a window that refused to close
  bench::settle();
}

// One iteration opens and closes each window in turn; 1,000 iterations.
void OpenCloseEveryWindow(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  app::resetForms();
  bench::settle();
  const std::vector<ui::Form *> forms = app::allForms();
  std::vector<double> seconds(forms.size());
  long peakAfterFirst = 0, rssAfterFirst = 0;
  int round = 0;
  const QString only = qEnvironmentVariable("CLINOVA_BENCH_ONLY");
  const bool trace = qEnvironmentVariableIsSet("CLINOVA_BENCH_TRACE");
  const bool exitEarly = qEnvironmentVariableIsSet("CLINOVA_BENCH_EXIT_EARLY");
  for (auto _ : state) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
      if (!only.isEmpty() && forms[i]->name() != only)
        continue;
      const auto t0 = Clock::now();
      forms[i]->show();
      bench::settle();
      closeAll();
      seconds[i] += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    if (trace && round % 100 == 0) {
      const struct mallinfo2 m = mallinfo2();
      std::printf("round %d: heap in use %zu kB, resident %ld kB, widgets %lld, windows %lld\n",
                  round, m.uordblks / 1024, bench::rssKb(),
                  static_cast<long long>(QApplication::allWidgets().size()),
                  static_cast<long long>(QGuiApplication::allWindows().size()));
    }
    if (++round == 10) {
      peakAfterFirst = bench::peakRssKb();
      rssAfterFirst = bench::rssKb();
    }
  }
  if (exitEarly)
    _exit(0); // what is still allocated now is what the rounds kept
  const long peakAfterLast = bench::peakRssKb(), rssAfterLast = bench::rssKb();
  for (std::size_t i = 0; i < forms.size(); ++i)
    state.counters[forms[i]->name().toStdString() + "_ms"] =
        benchmark::Counter(seconds[i] * 1000, benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_first10_kB"] = static_cast<double>(peakAfterFirst);
  state.counters["peak_rss_last10_kB"] = static_cast<double>(peakAfterLast);
  state.counters["peak_rss_growth_kB"] = static_cast<double>(peakAfterLast - peakAfterFirst);
  state.counters["rss_growth_kB"] = static_cast<double>(rssAfterLast - rssAfterFirst);
  std::printf("open/close x%d: peak RSS %ld kB after the first 10, %ld kB after the last 10 "
              "(growth %ld kB, budget 1024 kB: %s); resident now %+ld kB\n",
              round, peakAfterFirst, peakAfterLast, peakAfterLast - peakAfterFirst,
              peakAfterLast - peakAfterFirst < 1024 ? "within" : "OVER",
              rssAfterLast - rssAfterFirst);
  app::resetForms();
  bench::settle();
}

BENCHMARK(OpenCloseEveryWindow)
    ->Iterations(std::getenv("CLINOVA_BENCH_ROUNDS")
                     ? std::atoi(std::getenv("CLINOVA_BENCH_ROUNDS"))
                     : 1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

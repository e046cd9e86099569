// Every window opened and closed, over and over: the time of one open and
// close per window, and whether memory settles. Runs in a process of its own
// so the peak resident size is this loop's alone.
#include "app/forms.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Peak resident size so far, in kB.
long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Resident size now, in kB.
long rssKb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every open window as its close box does, the frame after what it hosts.
void closeAll() {
  const std::vector<ui::Form *> forms = app::allForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if ((*it)->isLoaded() && (*it)->window())
      (*it)->window()->close();
  for (ui::Form *f : forms)
    f->unload(); // a window that refused to close
  settle();
}

// One iteration opens and closes each window in turn; 1,000 iterations.
void OpenCloseEveryWindow(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  app::resetForms();
  settle();
  const std::vector<ui::Form *> forms = app::allForms();
  std::vector<double> seconds(forms.size());
  long peakAfterFirst = 0, rssAfterFirst = 0;
  int round = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
      const auto t0 = Clock::now();
      forms[i]->show();
      settle();
      closeAll();
      seconds[i] += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    if (++round == 10) {
      peakAfterFirst = peakRssKb();
      rssAfterFirst = rssKb();
    }
  }
  const long peakAfterLast = peakRssKb(), rssAfterLast = rssKb();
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
  settle();
}

BENCHMARK(OpenCloseEveryWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

#pragma once
// Measures a process's idle CPU: from a second after start (opening and first
// painting are not idling) for IDLE_SECONDS (default 30), then prints the CPU
// time as a share of one core and the peak resident size, and ends the process.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

namespace bench {

inline double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Something that moves while the process idles (the tune's position), read at
// the start and at the end of the measurement and printed after the figures:
// "; tune 8.0 s to 38.0 s".
struct Mark {
  const char *name = nullptr;
  std::function<double()> at;
};

// Call before the event loop runs; `label` starts the printed line.
inline void measureIdle(const char *label, const Mark &mark = {}) {
  const int seconds = qEnvironmentVariableIntValue("IDLE_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("IDLE_SECONDS")
                          : 30;
  QTimer::singleShot(1000, qApp, [label, seconds, mark] {
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const double first = mark.at ? mark.at() : 0.0;
    QTimer::singleShot(seconds * 1000, qApp, [label, seconds, cpuStart, wall, mark, first] {
      const double cpu = cpuSeconds() - cpuStart;
      const double share = 100.0 * cpu / (static_cast<double>(wall.elapsed()) / 1000.0);
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      std::printf("%s %d s: cpu %.3f s = %.2f %% of one core; peak RSS %ld kB", label, seconds, cpu,
                  share, u.ru_maxrss);
      if (mark.at)
        std::printf("; %s %.1f s to %.1f s", mark.name, first, mark.at());
      std::printf("\n");
      std::fflush(stdout);
      std::_Exit(0);
    });
  });
}

} // namespace bench

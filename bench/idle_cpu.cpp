// Idle CPU of the whole program: starts as the program does (splash, then
// the frame with the patient window), opens the windows that keep timers
// running, lets them settle, then prints the process's CPU time over a
// window of wall time as a share of one core.
//
//   idle_cpu [SECONDS] [WINDOWS...]    WINDOWS: holidays (default)
#include "app/forms.h"
#include "ui/accessibility.h"
#include "ui/font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ui::installFontSubstitutes();
  ui::installAccessibility();
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  QStringList windows;
  for (int i = 2; i < argc; ++i)
    windows << QString::fromLocal8Bit(argv[i]);
  if (windows.isEmpty())
    windows << QStringLiteral("holidays");

  app::forms().Form3.show();
  auto *poll = new QTimer(&app);
  poll->setInterval(100);
  double cpu0 = 0;
  QElapsedTimer wall;
  QObject::connect(poll, &QTimer::timeout, &app, [&] {
    Form1 &patient = app::forms().Form1;
    if (!patient.isLoaded() || app::forms().Form3.isLoaded())
      return;
    poll->stop();
    if (windows.contains(QStringLiteral("holidays")))
      app::forms().Form21.show();
    if (windows.contains(QStringLiteral("appointments")))
      app::forms().Form5.show();
    // Two seconds to settle (first paints, lazily made pictures), then measure.
    QTimer::singleShot(2000, &app, [&] {
      cpu0 = cpuSeconds();
      wall.start();
      QTimer::singleShot(seconds * 1000, &app, [&] {
        const double cpu = cpuSeconds() - cpu0;
        const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
        std::printf("idle CPU over %.1f s with %s open: %.3f s CPU = %.2f%% of one core\n", elapsed,
                    qPrintable(windows.join(QStringLiteral(", "))), cpu, 100.0 * cpu / elapsed);
        std::fflush(stdout);
        std::_Exit(0);
      });
    });
  });
  poll->start();
  return QApplication::exec();
}

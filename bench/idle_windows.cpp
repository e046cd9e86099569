// Idle CPU of the program with the patient, holidays and promotion windows
// open (and, with IDLE_TUNE=1, the tune playing): real clock, real timers,
// the program's own style. Opens the windows
// as the commands do, lets the event loop run for IDLE_SECONDS (default 30)
// and prints the process's CPU time as a share of one core.
#include "app/forms.h"
#include "app/look.h"
#include "platform/sound_player.h"

#include <QApplication>
#include <QElapsedTimer>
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
  app::prepareDisplay();
  QApplication app(argc, argv);
  app::installLook();
  // The sounds of the commands are not part of idling.
  platform::setSoundPlayer(std::make_unique<platform::SilentSoundPlayer>());
  const int seconds = qEnvironmentVariableIntValue("IDLE_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("IDLE_SECONDS")
                          : 30;

  app::Forms &f = app::forms();
  f.Form1.show();
  // IDLE_ONLY=holidays or promotion: that window alone beside the patient window.
  const QByteArray only = qgetenv("IDLE_ONLY");
  if (only.isEmpty() || only == "holidays")
    f.Form1.PHolidaysandNonAvailableDates_Click();
  if (only.isEmpty() || only == "promotion")
    f.Form1.PAbout_Click();
  // IDLE_TUNE=1: the same while the waiting-room tune plays.
  if (qEnvironmentVariableIntValue("IDLE_TUNE") == 1)
    f.Form1.PSecretariesPassTime_Click();

  double cpuStart = 0;
  QElapsedTimer wall;
  // Opening and first painting are not idling: start counting a second later.
  QTimer::singleShot(1000, &app, [&] {
    cpuStart = cpuSeconds();
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, [&] {
      const double cpu = cpuSeconds() - cpuStart;
      const double share = 100.0 * cpu / (static_cast<double>(wall.elapsed()) / 1000.0);
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      std::printf("idle %d s: cpu %.3f s = %.2f %% of one core; peak RSS %ld kB\n", seconds, cpu,
                  share, u.ru_maxrss);
      std::fflush(stdout);
      std::_Exit(0);
    });
  });
  return QApplication::exec();
}

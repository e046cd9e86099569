// ClinovaDemo's self-running tour, for a stand: the program starts as usual
// (splash, patient window, start sound), then walks its typical road on the
// screen at a person's pace, round after round, telling each step in a
// caption band, until a visitor moves the mouse, presses a button or a key.
// The program is then the visitor's; once it has gone untouched for the
// resume time, the tour puts it back as a round starts and goes on. Every
// event is one line on standard output; see `clinova-tour --help`.
#include "app/forms.h"
#include "app/look.h"
#include "tour/command_line.h"
#include "tour/operator_log.h"
#include "tour/single_instance.h"
#include "tour/stand.h"
#include "tour/stop_signals.h"
#include "tour/tour.h"
#include "ui/end_program.h"

#include <QApplication>
#include <cstdio>
#include <optional>

namespace {

// Reads the command line before anything starts: a mistyped option starts
// nothing. The status to end with at once, if the line asks no tour.
std::optional<int> answered(const tour::CommandLine &line) {
  switch (line.outcome) {
  case tour::CommandLine::Outcome::Help:
  case tour::CommandLine::Outcome::Version:
    std::printf("%s", qPrintable(line.message));
    return 0;
  case tour::CommandLine::Outcome::Error:
    std::fprintf(stderr, "%s\n", qPrintable(line.message));
    return tour::kUsageError;
  case tour::CommandLine::Outcome::Run:
    break;
  }
  return std::nullopt;
}

// The tour types nothing, so it asks a Wayland compositor for no text
// input. Qt 6.4 would otherwise reach for the seat's text input as the
// tour clicks in a text box: where the compositor has no seat (a stand
// with no keyboard or mouse) there is none and the program crashes;
// where it has one, the compositor raises its on-screen keyboard over the
// window for a while. Naming Qt's own compose input, as X11 has it when
// no input method is set, binds no text input protocol. An input method
// the desktop names is kept.
void askForNoTextInput() {
  if (!qEnvironmentVariableIsSet("QT_IM_MODULE"))
    qputenv("QT_IM_MODULE", "compose");
}

} // namespace

int main(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const tour::CommandLine line = tour::readCommandLine(arguments);
  if (const std::optional<int> status = answered(line))
    return *status;

  app::prepareDisplay();
  askForNoTextInput();
  QApplication application(argc, argv);
  // Taken under the program's own process name, which the lock records:
  // Qt takes a lock for stale when its process has another name.
  tour::SingleInstance one(tour::SingleInstance::runtimeFolder(),
                           tour::SingleInstance::desktopOf(QGuiApplication::platformName()));
  if (!one.acquire()) {
    std::fprintf(stderr, "clinova-tour: a tour is already running, process %lld\n",
                 static_cast<long long>(one.holder()));
    return tour::kAlreadyRunning;
  }

  // The program itself, under its own name: the same folder for its files,
  // and its windows grouped with the menu entry's (WM_CLASS).
  QCoreApplication::setApplicationName(QStringLiteral("clinova"));

  app::installLook();
  // The program ends at once, as it does itself, also while the tour walks.
  ui::setEndProgramHandler([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      w->hide();
    tour::endAtOnce(0);
  });

  app::forms().Form3.show();
  tour::LivePace time;
  tour::Tour::Options options;
  options.timing.scale = 1 / line.pace;
  tour::Tour tour(time, options);
  tour::OperatorLog log;
  tour::Stand stand(tour, time, log,
                    {.rounds = line.rounds, .steps = line.steps, .resumeAfter = line.resumeAfter});
  tour::onStopSignals([&log, &stand](const char *name) {
    log.closing(QStringLiteral("stopped by %1").arg(QLatin1String(name)), stand.atDeskNow());
    tour::endAtOnce(0);
  });
  if (!line.shots.isEmpty())
    tour.onHold = [&line, &log](const tour::Step &step, int number, int round) {
      const QString path =
          tour::saveScreen(line.shots, QStringLiteral("%1-").arg(round), number, step.name);
      if (!path.isEmpty())
        log.pictureSaved(path);
      else
        std::fprintf(stderr, "clinova-tour: could not save step %d's picture in %s\n", number,
                     qPrintable(line.shots));
    };
  if (stand.run()) {
    log.closing(QStringLiteral("done"));
    tour::endAtOnce(0);
  }
  // A visitor has the program, and the tour does not come back: it goes on
  // exactly as it stands.
  tour::endAtOnce(QApplication::exec());
}

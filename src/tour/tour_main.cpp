// ClinovaDemo's self-running tour: the program starts as usual (splash,
// patient window, start sound), then walks its typical road on the screen at
// a person's pace, round after round, telling each step in a caption band,
// until a person moves the mouse, presses a button or a key. From then on
// it is the program itself, as it stands, for that person to use.
//
//   clinova-tour
//
// CLINOVA_TOUR_STEPS=<n> ends the program after n steps; CLINOVA_TOUR_SHOTS=
// <folder> saves a picture of the whole screen as each step is held;
// CLINOVA_TOUR_PACE=<n> plays it n times as fast.
#include "app/forms.h"
#include "app/look.h"
#include "tour/tour.h"
#include "ui/end_program.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  app::prepareDisplay();
  // The tour types nothing, so it asks a Wayland compositor for no text
  // input. Qt 6.4 would otherwise reach for the seat's text input as the
  // tour clicks in a text box: where the compositor has no seat (a stand
  // with no keyboard or mouse) there is none and the program crashes;
  // where it has one, the compositor raises its on-screen keyboard over the
  // window for a while. Naming Qt's own compose input, as X11 has it when
  // no input method is set, binds no text input protocol. An input method
  // the desktop names is kept.
  if (!qEnvironmentVariableIsSet("QT_IM_MODULE"))
    qputenv("QT_IM_MODULE", "compose");
  QApplication app(argc, argv);
  // The program itself, under its own name: the same folder for its files,
  // and its windows grouped with the menu entry's (WM_CLASS).
  QCoreApplication::setApplicationName(QStringLiteral("clinova"));
  app::installLook();
  // The program ends at once, as it does itself, also while the tour walks.
  ui::setEndProgramHandler([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      w->hide();
    road::endAtOnce(0);
  });

  bool limited = false;
  const int steps = qEnvironmentVariableIntValue("CLINOVA_TOUR_STEPS", &limited);
  const QString shots = qEnvironmentVariable("CLINOVA_TOUR_SHOTS");
  if (!shots.isEmpty())
    QDir().mkpath(shots);

  app::forms().Form3.show();
  road::LivePace time;
  {
    road::Tour::Options options;
    bool paced = false;
    if (const double pace = qEnvironmentVariable("CLINOVA_TOUR_PACE").toDouble(&paced);
        paced && pace > 0)
      options.timing.scale = 1 / pace;
    road::Tour tour(time, options);
    if (!shots.isEmpty())
      tour.onHold = [&shots](const road::Step &step, int number, int round) {
        const QString path =
            road::saveScreen(shots, QStringLiteral("%1-").arg(round), number, step.name);
        if (!path.isEmpty())
          std::printf("%s\n", qPrintable(path));
        else
          std::fprintf(stderr, "clinova-tour: could not save step %d's picture in %s\n", number,
                       qPrintable(shots));
        std::fflush(stdout);
      };
    tour.run(-1, limited && steps > 0 ? steps : -1);
    if (!tour.stopped())
      road::endAtOnce(0);
    std::fprintf(stderr, "clinova-tour: a person took over (%s)\n",
                 qPrintable(tour.watch().reason()));
  }
  // A person took over: the program goes on exactly as it stands.
  road::endAtOnce(QApplication::exec());
}

// Walks the program's typical road as a user would and saves a numbered
// picture of the whole screen after each step: the demonstration for a
// person without a display (`make run` on a headless machine).
//
//   clinova-road [--keyboard] [FOLDER]     (default: build/screenshots)
//
// With --keyboard the road is walked with keys alone.
#include "app/forms.h"
#include "app/look.h"
#include "road/screen_checks.h"
#include "tour/road.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

int walk(const QString &folder, tour::Hand &hand) {
  QDir().mkpath(folder);
  tour::LivePace pace;
  const std::vector<tour::Step> steps = tour::typicalRoad(pace, hand);
  int n = 0;
  for (const tour::Step &step : steps) {
    ++n;
    const QString error = step.run();
    if (!error.isEmpty()) {
      std::fprintf(stderr, "road: step %d \"%s\" could not be done: %s\n", n, qPrintable(step.name),
                   qPrintable(error));
      return 1;
    }
    pace.settle();
    // Every window where a person can see and reach it.
    if (const QStringList unseen = screen_checks::problems(); !unseen.isEmpty()) {
      std::fprintf(stderr, "road: after step %d \"%s\": %s\n", n, qPrintable(step.name),
                   qPrintable(unseen.join(QStringLiteral("; "))));
      return 1;
    }
    const QString path = tour::saveScreen(folder, QString(), n, step.name);
    if (path.isEmpty()) {
      std::fprintf(stderr, "road: step %d \"%s\": could not save its picture in %s\n", n,
                   qPrintable(step.name), qPrintable(folder));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  app::prepareDisplay();
  QApplication app(argc, argv);
  app::installLook();
  QStringList args = QCoreApplication::arguments().mid(1);
  const bool keys = args.removeAll(QStringLiteral("--keyboard")) > 0;
  const QString folder = args.isEmpty() ? QStringLiteral("build/screenshots") : args.front();

  int rc = 1;
  app::forms().Form3.show();
  QTimer::singleShot(0, &app, [&] {
    rc = walk(folder, keys ? tour::keyboard() : tour::mouse());
    QCoreApplication::exit(rc);
  });
  QApplication::exec();
  tour::endAtOnce(rc);
}

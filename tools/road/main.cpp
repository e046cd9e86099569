// Walks the program's typical road as a user would and saves a numbered
// picture of the whole screen after each step: the demonstration for a
// person without a display (`make run` on a headless machine).
//
//   clinova-road [FOLDER]     (default: build/screenshots)
#include "app/forms.h"
#include "app/look.h"
#include "road/road.h"
#include "road/screen_checks.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

QString slug(const QString &name) {
  QString s;
  for (QChar c : name.toLower())
    s += c.isLetterOrNumber() ? c : QLatin1Char('-');
  while (s.contains(QLatin1String("--")))
    s.replace(QLatin1String("--"), QLatin1String("-"));
  while (s.endsWith(QLatin1Char('-')))
    s.chop(1);
  while (s.startsWith(QLatin1Char('-')))
    s.remove(0, 1);
  return s;
}

int walk(const QString &folder) {
  QDir().mkpath(folder);
  road::LivePace pace;
  const std::vector<road::Step> steps = road::typicalRoad(pace);
  int n = 0;
  for (const road::Step &step : steps) {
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
    const QString path = QDir(folder).absoluteFilePath(
        QStringLiteral("%1-%2.png").arg(n, 2, 10, QLatin1Char('0')).arg(slug(step.name)));
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path)) {
      std::fprintf(stderr, "road: step %d \"%s\": could not save %s\n", n, qPrintable(step.name),
                   qPrintable(path));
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
  const QString folder =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");

  int rc = 1;
  app::forms().Form3.show();
  QTimer::singleShot(0, &app, [&] {
    rc = walk(folder);
    QCoreApplication::exit(rc);
  });
  QApplication::exec();
  // The program ends at once, as it does itself.
  std::fflush(stdout);
  std::_Exit(rc);
}

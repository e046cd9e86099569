#include "app/program.h"

#include "app/forms.h"
#include "app/look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// With CLINOVA_SCREENSHOT set, the program saves the whole screen once the
// patient window is up, then ends: how the package check sees that the
// installed program starts.
void scheduleScreenshot(const QString &path) {
  auto *poll = new QTimer(qApp);
  poll->setInterval(200);
  QObject::connect(poll, &QTimer::timeout, qApp, [poll, path] {
    Form1 &patient = app::forms().Form1;
    if (!patient.isLoaded() || !patient.window()->isVisible() || app::forms().Form3.isLoaded())
      return;
    poll->stop();
    // Let the frame settle and paint before the picture is taken.
    QTimer::singleShot(700, qApp, [path] {
      QDir().mkpath(QFileInfo(path).absolutePath());
      const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
      const bool saved = shot.save(path);
      std::printf("%s%s\n", saved ? "screenshot: " : "could not save screenshot: ",
                  qPrintable(QFileInfo(path).absoluteFilePath()));
      std::fflush(stdout);
      QCoreApplication::exit(saved ? 0 : 1);
    });
  });
  poll->start();
}

} // namespace

void runProgram(int argc, char **argv, const std::function<void()> &afterSplashShown) {
  app::prepareDisplay();
  QApplication application(argc, argv);
  app::installLook();

  app::forms().Form3.show();
  if (afterSplashShown)
    afterSplashShown();

  const QString shot = qEnvironmentVariable("CLINOVA_SCREENSHOT");
  if (!shot.isEmpty())
    scheduleScreenshot(shot);

  const int rc = QApplication::exec();
  // The program ends at once: windows are not unloaded one by one.
  std::fflush(stdout);
  std::_Exit(rc);
}

} // namespace app

// ClinovaDemo: the splash, then the frame with the patient window.
#include "app/forms.h"
#include "app/look.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// With CLINOVA_SCREENSHOT set (the headless `make run`), the program saves the
// whole screen once the patient window is up, then ends.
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

// With CLINOVA_EXIT_AFTER_FIRST_PAINT set (start-up measurements), the program
// ends as soon as the splash has painted once.
class ExitAfterPaint : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *, QEvent *e) override {
    // Right after the paint: what the windows do next is not start-up.
    if (e->type() == QEvent::Paint)
      QTimer::singleShot(0, qApp, [] {
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }
};

} // namespace

int main(int argc, char **argv) {
  app::prepareDisplay();
  QApplication app(argc, argv);
  app::installLook();

  app::forms().Form3.show();
  if (!qEnvironmentVariableIsEmpty("CLINOVA_EXIT_AFTER_FIRST_PAINT"))
    app::forms().Form3.client()->installEventFilter(new ExitAfterPaint(qApp));

  const QString shot = qEnvironmentVariable("CLINOVA_SCREENSHOT");
  if (!shot.isEmpty())
    scheduleScreenshot(shot);

  const int rc = QApplication::exec();
  // The program ends at once: windows are not unloaded one by one.
  std::fflush(stdout);
  std::_Exit(rc);
}

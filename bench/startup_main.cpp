// The program as `clinova` runs it, ending right after the splash's first
// paint: what run.sh times from exec to exit for start-up, beside bare_window.
#include "app/forms.h"
#include "app/program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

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
  app::runProgram(argc, argv, [] {
    app::forms().Form3.client()->installEventFilter(new ExitAfterPaint(qApp));
  });
}

// The yardstick for start-up time and memory: a bare Qt window of the splash's
// client size (3930 x 5130 twips), centred, showing two lines of text (the
// least any Qt program that draws text pays: fonts found, loaded and shaped),
// that ends the process as soon as it has painted once, the way
// clinova_startup does. Prints nothing.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.drawText(QRect(10, 10, width() - 20, 40), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("A bare window\nwith two lines of text"));
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
  }

private:
  bool painted_ = false;
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  BareWindow w;
  w.setWindowTitle(QStringLiteral("Bare window"));
  w.resize(262, 342);
  if (const QScreen *s = QGuiApplication::primaryScreen())
    w.move(s->availableGeometry().center() - w.rect().center());
  w.show();
  const int rc = QApplication::exec();
  // Ends at once like the program, so both pay the same for leaving.
  std::_Exit(rc);
}

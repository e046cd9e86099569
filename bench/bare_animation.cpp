// The yardstick for idle CPU: a bare Qt window of the holidays window's size
// (8835 x 5145 twips), one colour, where a 49 x 30 pixel block slides 13
// pixels every 15 ms, as the holidays window's block does. Its CPU time over
// IDLE_SECONDS (default 30) is the least any Qt program pays to animate that
// little on this machine and display.
#include "idle_meter.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Stage : public QWidget {
public:
  void step() {
    const QRect before = block();
    x_ = (x_ + 13) % (width() - 49);
    update(before.united(block()));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 0, 0));
    p.fillRect(block(), Qt::red);
  }

private:
  QRect block() const { return {x_, 0, 49, 30}; }
  int x_ = 10;
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Stage w;
  w.resize(589, 343);
  w.show();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, &w, [&w] { w.step(); });
  tick.start(15);
  bench::measureIdle("bare animation");
  return QApplication::exec();
}

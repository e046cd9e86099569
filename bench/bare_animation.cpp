// The yardstick for idle CPU: a bare Qt window of the holidays window's size
// (8835 x 5145 twips), one colour, where a 49 x 30 pixel block slides 13
// pixels every 15 ms, as the holidays window's block does. Its CPU time over
// IDLE_SECONDS (default 30) is the least any Qt program pays to animate that
// little on this machine and display.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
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
  const int seconds = qEnvironmentVariableIntValue("IDLE_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("IDLE_SECONDS")
                          : 30;
  double cpuStart = 0;
  QElapsedTimer wall;
  QTimer::singleShot(1000, &app, [&] {
    cpuStart = cpuSeconds();
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, [&] {
      const double cpu = cpuSeconds() - cpuStart;
      const double share = 100.0 * cpu / (static_cast<double>(wall.elapsed()) / 1000.0);
      std::printf("bare animation %d s: cpu %.3f s = %.2f %% of one core\n", seconds, cpu, share);
      std::fflush(stdout);
      std::_Exit(0);
    });
  });
  return QApplication::exec();
}

// Timers tick on one shared heartbeat: timers due within the same beat fire
// together, each keeps its own rhythm, and a handler may stop, restart or
// destroy any timer without the beat firing one that is no longer running.
#include "ui/form.h"
#include "ui/timer_pace.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class TimerForm : public ui::Form {
public:
  TimerForm() : Form(QStringLiteral("TimerForm")) {}
  ui::Ref<ui::Timer> Fast1{"Fast1"};
  ui::Ref<ui::Timer> Fast2{"Fast2"};
  ui::Ref<ui::Timer> Slow{"Slow"};
  std::string fired;

protected:
  ui::WindowProps windowProps() const override { return {.caption = QStringLiteral("Timers")}; }
  void design() override {
    timer(Fast1, 1);
    timer(Fast2, 15);
    timer(Slow, 100);
    Fast1->onTimer = [this] { fired += '1'; };
    Fast2->onTimer = [this] { fired += '2'; };
    Slow->onTimer = [this] { fired += 'S'; };
  }
};

struct Running {
  Running() { ui::Timer::setSuspended(false); }
  ~Running() { ui::Timer::setSuspended(true); }
};

TEST(TimerPace, TimersDueTogetherFireInOneBeatEachAtItsOwnRhythm) {
  Running running;
  TimerForm f;
  f.load();
  ui::TimerPace &pace = ui::TimerPace::instance();
  const qint64 t = pace.now() + 15;
  std::string beats;
  for (int i = 0; i < 7; ++i) {
    f.fired.clear();
    pace.beat(t + 15 * qint64{i});
    beats += f.fired + '|';
  }
  // The 1 ms timer ticks no faster than the beat; the 100 ms one on the 7th beat.
  EXPECT_EQ(beats, "12|12|12|12|12|12|12S|");
  f.unload();
  f.fired.clear();
  pace.beat(t + 200);
  EXPECT_EQ(f.fired, "");
}

TEST(TimerPace, AHandlerMayStopRestartOrUnloadWhatElseIsDue) {
  Running running;
  ui::TimerPace &pace = ui::TimerPace::instance();
  const struct {
    const char *what;
    std::function<void(TimerForm &)> handler;
    const char *fired;
  } cases[] = {
      {"stops the next", [](TimerForm &f) { f.Fast2->setEnabled(false); }, "1"},
      {"restarts the next", [](TimerForm &f) { f.Fast2->setInterval(15); }, "1"},
      {"unloads its window", [](TimerForm &f) { f.unload(); }, "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    TimerForm f;
    f.load();
    f.Fast1->onTimer = [&] {
      f.fired += '1';
      c.handler(f);
    };
    pace.beat(pace.now() + 15);
    EXPECT_EQ(f.fired, c.fired);
    if (f.isLoaded())
      f.unload();
  }
}

} // namespace

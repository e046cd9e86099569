// The typical road, walked with real input events as the headless `make run`
// walks it, on the test clock: every step must reach what it names.
#include "../screen_shape.h"
#include "app/forms.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "road/road.h"
#include "road/screen_checks.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// The program's time moves in 0.1 s steps, and the timers of the open
// windows fire as their intervals (no faster than 15 ms) come round.
class TestPace : public road::Pace {
public:
  bool waitUntil(const std::function<bool()> &done, double seconds) override {
    for (double waited = 0; !done(); waited += kStep) {
      if (waited >= seconds)
        return false;
      clock().advance(static_cast<float>(kStep));
      fireTimers();
      settle();
    }
    return true;
  }
  void settle() override { QApplication::processEvents(); }

private:
  static constexpr double kStep = 0.1;
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  void fireTimers() {
    std::vector<ui::Timer *> due;
    for (ui::Form *f : app::allForms())
      if (f->isLoaded())
        for (const auto &c : f->controls())
          if (auto *t = dynamic_cast<ui::Timer *>(c.get()); t && t->enabled() && t->onTimer) {
            double &owed = owed_[t];
            owed += kStep * 1000;
            if (owed >= std::max(t->interval(), 15)) {
              owed = 0;
              due.push_back(t);
            }
          }
    // A tick may unload its own window or another; fire only what still runs.
    for (ui::Timer *t : due)
      for (ui::Form *f : app::allForms())
        if (f->isLoaded())
          for (const auto &c : f->controls())
            if (c.get() == t && t->enabled() && t->onTimer)
              t->onTimer();
  }
  std::map<ui::Timer *, double> owed_;
};

TEST(TypicalRoad, EveryStepReachesWhatItNames) {
  QTemporaryDir windir;
  qputenv("Windir", QFile::encodeName(windir.path()));
  platform::setShell(std::make_unique<platform::RecordingShell>());
  // The screen of the run's shape, as the program reads it.
  RealScreen screen;
  QStringList messages;
  ui::setMsgBoxHandler([&](const QString &prompt, const QString &) { messages << prompt; });
  app::resetForms();

  TestPace pace;
  app::forms().Form3.show();
  for (const road::Step &step : road::typicalRoad(pace)) {
    const QString error = step.run();
    ASSERT_TRUE(error.isEmpty()) << step.name.toStdString() << ": " << error.toStdString();
    pace.settle();
    const QStringList unseen = screen_checks::problems();
    EXPECT_TRUE(unseen.isEmpty()) << "after \"" << step.name.toStdString() << "\" on the "
                                  << screenShape().toStdString() << " screen:\n"
                                  << unseen.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

  EXPECT_TRUE(app::forms().Form38.isLoaded()) << "the road ends on the promotion window";
  app::resetForms();
  qunsetenv("Windir");
  ui::setMsgBoxHandler(nullptr);
}

} // namespace

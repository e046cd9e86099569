// The typical road, walked with real input events as the headless `make run`
// and the self-running tour walk it, on the test clock: every step must
// reach what it names, and leave every window in sight and reach.
#include "../support/mouse_watch.h"
#include "../support/screen_shape.h"
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "road/screen_checks.h"
#include "testing/doubles.h"
#include "tour/road.h"
#include "tour/stepped_pace.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What every step leaves on screen, whatever it shows.
void afterStep(const tour::Step &step) {
  EXPECT_FALSE(step.caption.isEmpty()) << step.name.toStdString() << " tells nothing";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
      << step.name.toStdString() << " leaves a menu open";
}

struct Walk {
  const char *name;
  tour::Hand &(*hand)();
  bool mouseUsed;
};

void PrintTo(const Walk &w, std::ostream *os) { *os << w.name; }

class TypicalRoad : public testing::TestWithParam<Walk> {};

// The same steps, checked the same way, with the mouse and with the keyboard
// alone (not one mouse event sent).
TEST_P(TypicalRoad, EveryStepReachesWhatItNames) {
  QTemporaryDir windir;
  qputenv("Windir", QFile::encodeName(windir.path()));
  platform::setShell(std::make_unique<platform::RecordingShell>());
  // The screen of the run's shape, as the program reads it.
  RealScreen screen;
  QStringList messages;
  ui::setMsgBoxHandler([&](const QString &prompt, const QString &) { messages << prompt; });
  app::resetForms();

  tour::SteppedPace pace;
  app::forms().Form3.show();
  MouseWatch mouse;
  for (const tour::Step &step : tour::typicalRoad(pace, GetParam().hand())) {
    const QString error = step.run();
    ASSERT_TRUE(error.isEmpty()) << step.name.toStdString() << ": " << error.toStdString();
    afterStep(step);
    pace.settle();
    const QStringList unseen = screen_checks::problems();
    EXPECT_TRUE(unseen.isEmpty()) << "after \"" << step.name.toStdString() << "\" on the "
                                  << screenShape().toStdString() << " screen:\n"
                                  << unseen.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(mouse.events > 0, GetParam().mouseUsed) << mouse.events << " mouse events";

  // The road ends where a next round starts: the patient window alone.
  for (ui::Form *f : app::allForms())
    EXPECT_EQ(f->isLoaded(), f == &app::forms().MDIForm1 || f == &app::forms().Form1)
        << f->name().toStdString();
  app::resetForms();
  qunsetenv("Windir");
  ui::setMsgBoxHandler(nullptr);
  platform::setShell(std::make_unique<platform::DesktopShell>());
}

INSTANTIATE_TEST_SUITE_P(Hands, TypicalRoad,
                         testing::Values(Walk{"Mouse", tour::mouse, true},
                                         Walk{"Keyboard", tour::keyboard, false}),
                         [](const testing::TestParamInfo<Walk> &i) { return i.param.name; });

// Every step names what it shows, once; the opening steps come first and
// only they; a step that goes on from the one before has one before it.
TEST(TypicalRoadSteps, AreNamedAndTold) {
  tour::SteppedPace pace;
  const std::vector<tour::Step> steps = tour::typicalRoad(pace);
  ASSERT_GE(steps.size(), 15u);
  QStringList names, captions;
  bool opening = true;
  for (const tour::Step &s : steps) {
    EXPECT_FALSE(names.contains(s.name)) << s.name.toStdString();
    EXPECT_FALSE(captions.contains(s.caption)) << s.caption.toStdString();
    names << s.name;
    captions << s.caption;
    EXPECT_LE(s.caption.size(), 90) << s.caption.toStdString() << ": one line";
    EXPECT_TRUE(opening || !s.opening) << s.name.toStdString();
    opening = s.opening;
    EXPECT_FALSE(s.follows && names.size() == 1);
    EXPECT_GE(s.hold, 0);
  }
}

} // namespace

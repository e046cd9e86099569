/*
 * Tests the splash window's three-second hand-over to the patient window under a hand-set clock,
 * the gradient strip and panel layout it builds on load, that it takes no focus, and the start
 * sound the patient window plays. Each test starts and ends with resetForms, so no window object
 * carries over.
 */
#include "app/forms.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class SplashTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    app::resetForms();
  }
  void TearDown() override { app::resetForms(); }
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  static Form3 &splash() { return app::forms().Form3; }
  // Counts the patient window as shown only when it is both loaded and visible.
  static bool patientShown() {
    return app::forms().Form1.isLoaded() && app::forms().Form1.window()->isVisible();
  }
};

// Each case loads the splash at loadAt and ticks at each waiting reading, where nothing may hand
// over and the timer stays on; handOverAt must then hand over. Across midnight, 86398.5 to 86400
// is 1.5 s, so 1.4 gives 2.9 s and waits while 1.6 gives 3.1 s. A lower reading that is no wrap
// restarts the count: 35999 plus 3 gives 36002.
TEST_F(SplashTest, HandsOverAtTheFirstTickThreeSecondsAfterLoad) {
  const struct {
    float loadAt;
    std::vector<float> waitingTicks; // clock readings that must not hand over
    float handOverAt;
  } cases[] = {
      {36000.0f, {36001.0f, 36002.0f, 36002.99f}, 36003.0f},
      {86398.5f, {86399.9f, 0.5f, 1.4f}, 1.6f}, // a wait across midnight still ends
      // A clock set back a second is no midnight: the wait starts again from it.
      {36000.0f, {35999.0f, 36000.0f, 36001.5f}, 36002.0f},
      // Set back by an hour: neither an early hand-over nor an hour's wait.
      {36000.0f, {32400.0f, 32402.9f}, 32403.0f},
  };
  for (const auto &c : cases) {
    // Each case starts from unloaded windows, since the previous case ended with the splash
    // closed.
    app::resetForms();
    clock().set(c.loadAt);
    splash().show();
    for (float t : c.waitingTicks) {
      clock().set(t);
      splash().Timer1_Timer();
      EXPECT_FALSE(patientShown()) << "at " << t;
      EXPECT_TRUE(splash().Timer1->enabled());
    }
    clock().set(c.handOverAt);
    splash().Timer1_Timer();
    EXPECT_TRUE(patientShown());
    EXPECT_EQ(app::forms().Form1.txtFields(2).text(), QStringLiteral("Marenne"));
    // The hand-over may already have unloaded the splash; if not, its timer must be off and the
    // patient window's activation must close it.
    if (splash().isLoaded()) {
      EXPECT_FALSE(splash().Timer1->enabled());
      app::forms().Form1.Form_Activate();
    }
    EXPECT_FALSE(splash().isLoaded()) << "the patient window's activation closes it";
    // A second activation with the splash already gone must not load it again.
    app::forms().Form1.Form_Activate();
    EXPECT_FALSE(splash().isLoaded());
  }
}

// Only load() is called, so the strip must hold its gradient while the window is still hidden.
TEST_F(SplashTest, BottomStripIsPaintedBeforeTheWindowShows) {
  splash().load();
  const QImage &strip = splash().PictureButtonsBack->image();
  EXPECT_EQ(strip.pixelColor(1, 0), QColor(205, 99, 99));
  // The bottom pixel row (twips 480 to 494) keeps its top-most line, 21 steps up.
  EXPECT_EQ(strip.pixelColor(1, strip.height() - 1), QColor(71, 8, 8));
  EXPECT_FALSE(splash().window()->isVisible());
}

TEST_F(SplashTest, PanelsAndShadowSitAtTheirPlaces) {
  splash().load();
  Form3 &f = splash();
  EXPECT_EQ(f.scaleWidth(), 3930);
  EXPECT_EQ(f.scaleHeight(), 5130);
  EXPECT_EQ(f.TextAbout(0).text(), QStringLiteral("Clinova Medical 2005"));
  EXPECT_EQ(f.LabelAbout(1).caption(), QStringLiteral(" V5.1"));
  // Picture2 sits 90 right of and 120 below Picture6; children() lists controls front to back, so
  // Picture6 coming first puts it over Picture2.
  EXPECT_EQ(f.Picture2->left() - f.Picture6->left(), 90);
  EXPECT_EQ(f.Picture2->top() - f.Picture6->top(), 120);
  // The main panel lies in front of its shadow.
  const auto &children = f.children();
  EXPECT_LT(std::find(children.begin(), children.end(), f.Picture6.get()),
            std::find(children.begin(), children.end(), f.Picture2.get()));
  EXPECT_EQ(f.Line1(3).y1(), 3735);
  EXPECT_EQ(f.Line1(0).x2(), 3420);
}

TEST_F(SplashTest, NothingOnTheSplashTakesTheFocus) {
  splash().show();
  // Events are processed so any focus the show hands out has settled before it is checked.
  QApplication::processEvents();
  const QWidget *box = splash().TextAbout(0).widget();
  EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(box->hasFocus());
  const QWidget *focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || !splash().window()->isAncestorOf(focus));
}

TEST_F(SplashTest, PatientWindowPlaysTheStartSound) {
  auto *sounds = static_cast<platform::RecordingSoundPlayer *>(&platform::soundPlayer());
  // The count is read relative to before, since the fixture never resets the recording player's
  // count.
  const int before = sounds->plays;
  app::forms().Form1.load();
  EXPECT_EQ(sounds->plays, before + 1);
  EXPECT_EQ(sounds->last, platform::loadResData(platform::ResStartSound));
}

} // namespace

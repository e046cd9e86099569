/*
 * Drives the secretaries' music command and the timer-driven scene through the patient window.
 * Each test gets a temporary folder as Windir, where the command writes the tune resource as
 * mm.mid. It also gets a message-box handler that only records prompts, manually rendered audio,
 * and a scripted random source that tests feed with push(). Timer1_Timer is called by hand after
 * moving the ManualClock or the player's position, so each tick's effect can be checked against
 * worked numbers. SetUp installs these doubles before open(), so the window is loaded with them in
 * place.
 */
#include "patient_fixture.h"
#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"
#include "ui/color.h"
#include "ui/media_player_control.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace {

class MusicTest : public PatientWindowTest {
protected:
  void SetUp() override {
    platform::audioEngine().setManualRendering(true);
    // Points Windir at the temporary folder, so the tune file lands in a folder removed with the
    // fixture; tunePath() builds the same path.
    qputenv("Windir", windir.path().toLocal8Bit());
    // Collects prompts instead of showing a dialog, so tests can count reports and no modal box
    // holds up the run.
    ui::setMsgBoxHandler([this](const QString &prompt, const QString &) { messages << prompt; });
    platform::setRandom(std::make_unique<platform::ScriptedRandom>());
    open();
  }
  void TearDown() override {
    // Cleared before the base TearDown, so the handler capturing this fixture is gone before the
    // windows are torn down.
    ui::setMsgBoxHandler(nullptr);
    qunsetenv("Windir");
    PatientWindowTest::TearDown();
  }
  // static_cast does not check the type: random() and clock() rely on the ScriptedRandom installed
  // in SetUp and on a ManualClock being the installed clock.
  static platform::ScriptedRandom &random() {
    return static_cast<platform::ScriptedRandom &>(platform::random());
  }
  static platform::ManualClock &clock() {
    return static_cast<platform::ManualClock &>(platform::clock());
  }
  QString tunePath() const { return windir.path() + QStringLiteral("/mm.mid"); }

  QTemporaryDir windir;
  QStringList messages;
};

TEST_F(MusicTest, CommandWritesTheTunePlaysFromSevenAndPaintsTheLogo) {
  Form1 &f = form1();
  // The first click writes the tune resource to tunePath(), brings the secretaries frame forward
  // and starts the player at 7 s, placed at 120,195 with no display.
  f.PSecretariesPassTime_Click();
  QFile tune(tunePath());
  ASSERT_TRUE(tune.open(QIODevice::ReadOnly));
  EXPECT_EQ(tune.readAll(), platform::loadResData(platform::ResTune));
  EXPECT_EQ(f.ActiveFrameName, Form1::Section::FrameSecretaries);
  EXPECT_FALSE(f.Text1->visible());
  EXPECT_FALSE(f.LblPatients(30).visible());
  EXPECT_EQ(f.stage.MediaPlayer1->player().fileName(), tunePath());
  EXPECT_NE(f.stage.MediaPlayer1->player().playState(), 0);
  EXPECT_DOUBLE_EQ(f.stage.MediaPlayer1->player().currentPosition(), 7.0);
  EXPECT_EQ(f.stage.MediaPlayer1->left(), 120);
  EXPECT_EQ(f.stage.MediaPlayer1->top(), 195);
  EXPECT_FALSE(f.stage.MediaPlayer1->showDisplay());
  // The first Frame among the form's children is taken as the one in front; the command must have
  // put the secretaries frame there.
  const auto &children = f.children();
  const auto front = std::find_if(children.begin(), children.end(), [](ui::Control *k) {
    return dynamic_cast<ui::Frame *>(k) != nullptr;
  });
  EXPECT_EQ(*front, f.FrameSecretaries.get());
  EXPECT_EQ(f.FrameSecretaries->rect().left, 870);
  EXPECT_EQ(f.FrameSecretaries->rect().height, 6500);
  EXPECT_TRUE(f.stage.PictureGradient->visible());
  EXPECT_TRUE(messages.isEmpty());

  // Using it again while the tune plays rewrites the file and starts at 7 s.
  f.stage.MediaPlayer1->player().setCurrentPosition(30);
  // Truncating the file to 10 bytes shows that the second click writes the whole resource again
  // rather than keeping the file that is there.
  QFile::resize(tunePath(), 10);
  f.PSecretariesPassTime_Click();
  EXPECT_EQ(QFileInfo(tunePath()).size(), platform::loadResData(platform::ResTune).size());
  EXPECT_DOUBLE_EQ(f.stage.MediaPlayer1->player().currentPosition(), 7.0);
  EXPECT_NE(f.stage.MediaPlayer1->player().playState(), 0);
}

TEST_F(MusicTest, AFolderThatCannotTakeTheTuneIsReportedAndTheProgramGoesOn) {
  Form1 &f = form1();
  // A directory named mm.mid makes writing the tune fail. The failure must come out as exactly one
  // message naming the path, with no end request, no loaded tune and the form still loaded.
  ASSERT_TRUE(QDir(windir.path()).mkdir(QStringLiteral("mm.mid"))); // a directory in the way
  const int ends = ui::endProgramRequests;
  f.PSecretariesPassTime_Click();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.first().contains(tunePath()));
  EXPECT_EQ(ui::endProgramRequests, ends);
  EXPECT_TRUE(f.stage.MediaPlayer1->player().fileName().isEmpty());
  EXPECT_EQ(f.stage.MediaPlayer1->player().playState(), 0);
  EXPECT_TRUE(f.isLoaded());
}

TEST_F(MusicTest, TempoBarSetsTheRateAndStoppingReturnsToSeven) {
  Form1 &f = form1();
  // The rate is the scroll value over ten: 1 gives 0.1 and 20 gives 2.0.
  f.stage.HScroll1->setValue(1);
  EXPECT_DOUBLE_EQ(f.stage.MediaPlayer1->player().rate(), 0.1);
  f.stage.HScroll1->setValue(20);
  EXPECT_DOUBLE_EQ(f.stage.MediaPlayer1->player().rate(), 2.0);
  f.PSecretariesPassTime_Click();
  f.stage.MediaPlayer1->player().setCurrentPosition(40);
  // Stopping from 40 s puts the position back at 7 s, where the command starts the tune.
  f.stage.MediaPlayer1->player().stop();
  EXPECT_EQ(f.stage.MediaPlayer1->player().playState(), 0);
  EXPECT_DOUBLE_EQ(f.stage.MediaPlayer1->player().currentPosition(), 7.0);
}

TEST_F(MusicTest, LogoRampsFollowTheWindowHeight) {
  // For a window height of 8500 twips the pen is 17 wide, and the ramp has 127 entries, going from
  // 52.5 at the front to 255 at index 81.
  EXPECT_EQ(MusicStage::logoPenWidth(8500), 17);
  const auto ramp = MusicStage::logoRamp(8500, 2115);
  ASSERT_EQ(ramp.size(), 127u);
  EXPECT_DOUBLE_EQ(ramp.front().v, 52.5);
  EXPECT_DOUBLE_EQ(ramp[81].v, 255);
  // ramp[82].v is past 255, so vbColor clamps red to 255 while v / 2, just above 128, gives 129
  // for green and blue.
  EXPECT_EQ(ui::vbColor(ramp[82].v, ramp[82].v / 2, ramp[82].v / 2), QColor(255, 129, 129))
      << "red saturates while green and blue still grow";

  Form1 &f = form1();
  f.PSecretariesPassTime_Click();
  const QImage &logo = f.stage.PictureGradient->image();
  // The lower ramp starts at 51 half way down and falls back to 0 after 255:
  // pixel row 84 (twips 1260 to 1274) ends with the line at 1274, value 12.
  EXPECT_EQ(logo.pixelColor(logo.width() - 2, 84), QColor(12, 6, 6));
  // Row 70 (twips 1050 to 1064) ends with the line at 1064: 51 + 7.
  EXPECT_EQ(logo.pixelColor(logo.width() - 2, 70), QColor(58, 29, 29));
  // The bright red name sits on its dark shadow.
  bool bright = false;
  // Scans the top-left area of the logo for the pure (250, 0, 0) of the name.
  for (int y = 20; y < 60 && !bright; ++y)
    for (int x = 15; x < 120 && !bright; ++x)
      bright = logo.pixelColor(x, y) == QColor(250, 0, 0);
  EXPECT_TRUE(bright);
}

TEST_F(MusicTest, SideBarRepaintsEveryThreeSecondsInARandomShade) {
  Form1 &f = form1();
  const QImage before = f.PictureVerticalMenu->image();
  // 2.9 s after load is short of the three-second wait, so the side bar image must be unchanged.
  clock().advance(2.9f);
  f.Timer1_Timer();
  EXPECT_EQ(f.PictureVerticalMenu->image(), before) << "not yet 3 s after load";
  clock().advance(0.1f);
  random().push(0.5f); // a = 26
  f.Timer1_Timer();
  // With a = 26 the expected top row is 26 + 0.02 * 15 = 26.3, drawn as vbColor(top, top / 2, top
  // / 2) at column 1.
  const double top = 26 + 0.02 * 15;
  EXPECT_EQ(f.PictureVerticalMenu->image().pixelColor(1, 0), ui::vbColor(top, top / 2, top / 2));
  // A repaint records the current clock time, which starts the next three-second wait.
  EXPECT_FLOAT_EQ(f.LastGradientTime, clock().secondsSinceMidnight());
}

TEST_F(MusicTest, SideBarWaitStartsAgainWhenTheClockIsSetBack) {
  Form1 &f = form1();
  const QImage before = f.PictureVerticalMenu->image();
  // One second back gives a negative elapsed time. The tick does not paint but resets
  // LastGradientTime to now, so the next 2.9 s still paint nothing and only the full 3 s does.
  clock().set(clock().secondsSinceMidnight() - 1);
  f.Timer1_Timer();
  EXPECT_EQ(f.PictureVerticalMenu->image(), before) << "a step back is not three seconds";
  EXPECT_FLOAT_EQ(f.LastGradientTime, clock().secondsSinceMidnight());
  clock().advance(2.9f);
  f.Timer1_Timer();
  EXPECT_EQ(f.PictureVerticalMenu->image(), before);
  clock().advance(0.1f);
  random().push(0.5f);
  f.Timer1_Timer();
  EXPECT_NE(f.PictureVerticalMenu->image(), before);
}

TEST_F(MusicTest, SceneRunsOnlyWhileTheTunePlaysPastItsMarks) {
  Form1 &f = form1();
  f.Timer1_Timer();
  EXPECT_EQ(f.stage.ShapeMusicCurtin->height(), 5730) << "nothing before the command";

  f.PSecretariesPassTime_Click();
  // 5 s is the first mark; the scene needs the position strictly past it.
  f.stage.MediaPlayer1->player().setCurrentPosition(5.0);
  f.Timer1_Timer();
  EXPECT_EQ(f.stage.ShapeMusicCurtin->height(), 5730) << "exactly 5 s is not past it";

  f.stage.MediaPlayer1->player().setCurrentPosition(7);
  // From 7 s on, 114 ticks take the curtain from 5730 to 30 twips high, which is 50 per tick; the
  // next tick hides it.
  for (int tick = 0; tick < 114; ++tick)
    f.Timer1_Timer();
  EXPECT_EQ(f.stage.ShapeMusicCurtin->height(), 30);
  EXPECT_TRUE(f.stage.ShapeMusicCurtin->visible());
  f.Timer1_Timer();
  EXPECT_FALSE(f.stage.ShapeMusicCurtin->visible());

  f.stage.MediaPlayer1->player().setCurrentPosition(10.0);
  // Until the position is past 10 s, the lights keep their design colour.
  const QColor design = f.stage.ShapeMusic(3).fillColor();
  f.Timer1_Timer();
  EXPECT_EQ(f.stage.ShapeMusic(3).fillColor(), design) << "exactly 10 s is not past it";

  f.stage.MediaPlayer1->player().setCurrentPosition(10.5);
  const double left = f.stage.Image7(3).left(), top = f.stage.Image7(3).top();
  for (float r : {0.5f, 3.0f / 7 + 0.01f, 0.75f, 0.0f}) // c = 3, k = 3, r1, r2
    random().push(r);
  f.Timer1_Timer();
  EXPECT_EQ(f.stage.ShapeMusic(3).fillColor(), QColor(0, 128, 128));
  // With the pushed values, r1 = 0.75 moves the butterfly right by (0.75 - 0.5) of 5445 / 30, and
  // r2 = 0 moves it up by 0.5 of 5730 / 30.
  EXPECT_NEAR(f.stage.Image7(3).left(), left + 0.25 * 5445 / 30, 0.01);
  EXPECT_NEAR(f.stage.Image7(3).top(), top - 0.5 * 5730 / 30, 0.01);

  // Stopped at 20 s, with the same random values pushed, the tick must move nothing.
  f.stage.MediaPlayer1->player().stop();
  f.stage.MediaPlayer1->player().setCurrentPosition(20);
  const double still = f.stage.Image7(3).left();
  random().push(0.5f);
  random().push(3.0f / 7 + 0.01f);
  f.Timer1_Timer();
  EXPECT_EQ(f.stage.Image7(3).left(), still) << "nothing while stopped";
}

TEST_F(MusicTest, TheStageOnScreenIsTheStageDrawnAfresh) {
  // Each tick repaints only what it changed (the curtain's last rows and
  // edges, a light, where a butterfly was and is): after the curtain has
  // gone and the butterflies have flown, the screen still shows the stage
  // exactly as drawing it afresh does.
  platform::setRandom(std::make_unique<platform::SequenceRandom>()); // real moves
  Form1 &f = form1();
  f.PSecretariesPassTime_Click();
  QApplication::processEvents();
  QWidget *stage = f.stage.Picture10->widget();
  // onScreen grabs what the window system shows for the stage, and afresh renders the widget anew.
  // When the two match, the partial repaints have left nothing stale.
  auto onScreen = [stage] {
    return QGuiApplication::primaryScreen()
        ->grabWindow(stage->window()->winId())
        .toImage()
        .copy(QRect(stage->mapTo(stage->window(), QPoint()), stage->size()))
        .convertToFormat(QImage::Format_RGB32);
  };
  auto afresh = [stage] { return stage->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  // processEvents after each tick lets the queued repaints reach the screen before the next tick.
  for (int tick = 0; tick < 60; ++tick) {
    f.Timer1_Timer();
    QApplication::processEvents();
  }
  EXPECT_TRUE(f.stage.ShapeMusicCurtin->visible());
  EXPECT_EQ(onScreen(), afresh()) << "half way down the curtain";
  // Jumping to 11 s passes the 10 s mark, so lights and butterflies change during the following
  // ticks.
  f.stage.MediaPlayer1->player().setCurrentPosition(11);
  for (int tick = 0; tick < 80; ++tick) {
    f.Timer1_Timer();
    QApplication::processEvents();
  }
  EXPECT_FALSE(f.stage.ShapeMusicCurtin->visible());
  EXPECT_EQ(onScreen(), afresh()) << "lights changed and butterflies moved";
  platform::setRandom(std::make_unique<platform::ScriptedRandom>());
}

} // namespace

/*
 * Opens the patient window and its frame window through PatientWindowTest and checks what loading,
 * navigation, window states, activation and closing do. It checks where the seven section frames
 * lie, which record fills the fields, when the caption and bottom bar show, and which colours the
 * strips are painted in. It also checks that closing either window adds one end-of-program
 * request. Sound players are swapped through platform::setSoundPlayer. open() takes the screen
 * width in twips, which chooses between the maximized and normal layouts.
 */
#include "../support/window_checks.h"
#include "app/patient_placement.h"
#include "app/record_navigation.h"
#include "patient_fixture.h"
#include "platform/resources.h"
#include "platform/sound_player.h"
#include "testing/end_requests.h"
#include "ui/art_catalog.h"
#include "ui/color.h"

#include <QAccessible>
#include <QTest>

namespace {

TEST_F(PatientWindowTest, LoadStacksTheSevenFramesWithPatientInFront) {
  // The sections lie in one place, inside the window, and the one a person
  // sees there is the patient's; the first record is shown.
  open();
  // All seven section frames must share one geometry. The widget found at its centre must be the
  // patient frame or lie inside it, which shows that the patient frame is the one in front.
  const std::vector<ui::Frame *> frames = form1().sectionFrames();
  ASSERT_EQ(frames.size(), 7u);
  const QRect place = frames.front()->widget()->geometry();
  EXPECT_FALSE(place.isEmpty());
  for (ui::Frame *f : frames)
    EXPECT_EQ(f->widget()->geometry(), place) << f->caption().toStdString();
  EXPECT_TRUE(form1().client()->rect().contains(place));
  QWidget *seen = form1().client()->childAt(place.center());
  ASSERT_NE(seen, nullptr);
  QWidget *patient = form1().FramePatient->widget();
  EXPECT_TRUE(seen == patient || patient->isAncestorOf(seen));
  EXPECT_EQ(app::records().current(), 1);
}

TEST_F(PatientWindowTest, EveryPictureTheWindowsUseIsInTheArtSet) {
  // Form3 is shown before the patient window so the art check covers its pictures as well.
  app::forms().Form3.show();
  open();
  EXPECT_EQ(ui::missingArt(), QStringList());
}

TEST_F(PatientWindowTest, ShadowLinesFollowTheNameBoxes) {
  open();
  Form1 &f = form1();
  // Each line's expected end points in twips, all drawn in dark red beside the name boxes.
  const struct {
    ui::Line *line;
    double x1, y1, x2, y2;
  } cases[] = {{f.Line1.get(), 1300, 1440, 4870, 1440},
               {f.Line2.get(), 4850, 1125, 4850, 1440},
               {f.Line4.get(), 1300, 1935, 4870, 1935},
               {f.Line3.get(), 4850, 1620, 4850, 1935}};
  for (const auto &c : cases) {
    EXPECT_EQ(c.line->x1(), c.x1);
    EXPECT_EQ(c.line->y1(), c.y1);
    EXPECT_EQ(c.line->x2(), c.x2);
    EXPECT_EQ(c.line->y2(), c.y2);
    EXPECT_EQ(c.line->borderColor(), ui::kDarkRed);
  }
}

TEST_F(PatientWindowTest, StartSoundPlaysOnceAndASilentMachineStillOpensTheWindow) {
  // The start sound is handed to the sound player once, as the WAVE it is.
  auto recording = std::make_unique<platform::RecordingSoundPlayer>();
  // The raw pointer is kept so the counts can be read after ownership passes to setSoundPlayer.
  platform::RecordingSoundPlayer *player = recording.get();
  platform::setSoundPlayer(std::move(recording));
  open();
  EXPECT_EQ(player->plays, 1);
  EXPECT_EQ(player->last, platform::loadResData(platform::ResStartSound));
  // A WAVE resource begins with the RIFF tag, so this checks the bytes reach the player unchanged.
  EXPECT_TRUE(player->last.startsWith("RIFF"));
  // Where nothing can sound, the window opens filled all the same.
  platform::setSoundPlayer(std::make_unique<platform::SilentSoundPlayer>());
  open();
  EXPECT_TRUE(form1().window()->isVisible());
  EXPECT_EQ(form1().txtFields(2).text(), QStringLiteral("Marenne"));
  // Leaves a recording player installed for the tests that follow.
  platform::setSoundPlayer(std::make_unique<platform::RecordingSoundPlayer>());
}

// Navigation: one record on show; both windows' buttons move it.
TEST_F(PatientWindowTest, NavigationMovesThroughTheThreeRecords) {
  open();
  Form1 &f = form1();
  struct Step {
    std::function<void()> press;
    int record;
    const char *first;
    const char *last;
  };
  // Next at record 3 and Previous at record 1 leave the record where it is. Buttons in either
  // window move the same record, so both captions must follow every press.
  const Step steps[] = {
      {[&] { f.CommandMoveNext_Click(); }, 2, "Senna", "Dalvo"},
      {[&] { frame().CommandMoveNext_Click(); }, 3, "Bastin", "Vostrel"},
      {[&] { f.CommandMoveNext_Click(); }, 3, "Bastin", "Vostrel"},
      {[&] { frame().CommandMovePrevious_Click(); }, 2, "Senna", "Dalvo"},
      {[&] { f.CommandMoveFirst_Click(); }, 1, "Marenne", "Vostrel"},
      {[&] { f.CommandMovePrevious_Click(); }, 1, "Marenne", "Vostrel"},
      {[&] { frame().CommandMoveLast_Click(); }, 3, "Bastin", "Vostrel"},
  };
  for (const Step &s : steps) {
    s.press();
    EXPECT_EQ(app::records().current(), s.record);
    EXPECT_EQ(f.txtFields(2).text(), QString::fromLatin1(s.first));
    EXPECT_EQ(f.txtFields(1).text(), QString::fromLatin1(s.last));
    // For example, record 2 gives "Record 2/3: Senna Dalvo".
    const QString caption = QStringLiteral("Record %1/3: %2 %3").arg(s.record).arg(s.first, s.last);
    EXPECT_EQ(f.LabelRecords->caption(), caption);
    EXPECT_EQ(frame().LabelRecords->caption(), caption);
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("Aldric"));
    // The photo and the LabelFill rows show for record 1 only.
    EXPECT_EQ(f.ImagePatient->visible(), s.record == 1);
    EXPECT_EQ(f.LabelFill(1).visible(), s.record == 1);
    EXPECT_EQ(f.LabelFill(27).visible(), s.record == 1);
  }
}

TEST_F(PatientWindowTest, FillOverwritesWhatItWritesAndKeepsTheRest) {
  open();
  Form1 &f = form1();
  f.CommandMoveNext_Click();
  f.txtFields(2).setText(QStringLiteral("Typed"));
  // The fill does not write field 9, so text typed there survives moving between records, while
  // field 29 is written empty for record 2.
  f.txtFields(9).setText(QStringLiteral("1200"));
  f.CommandMovePrevious_Click();
  EXPECT_EQ(f.txtFields(29).text(), QStringLiteral("Business Administration"));
  EXPECT_EQ(f.txtFields(26).text(), QStringLiteral("Jounieh\r\nMaameltin"));
  EXPECT_EQ(f.ComboInsurance(0).text(), QStringLiteral("Fidelity"));
  f.CommandMoveNext_Click();
  EXPECT_EQ(f.txtFields(2).text(), QStringLiteral("Senna"));
  EXPECT_EQ(f.txtFields(29).text(), QString());
  EXPECT_EQ(f.txtFields(9).text(), QStringLiteral("1200"));
  // Next at the last record does not refill.
  f.CommandMoveLast_Click();
  f.txtFields(2).setText(QStringLiteral("Kept"));
  // Next at the last record must not refill, so the typed text stays.
  f.CommandMoveNext_Click();
  EXPECT_EQ(f.txtFields(2).text(), QStringLiteral("Kept"));
  // First always refills.
  f.CommandMoveFirst_Click();
  f.txtFields(2).setText(QStringLiteral("Again"));
  // First refills even when record 1 is already on show.
  f.CommandMoveFirst_Click();
  EXPECT_EQ(f.txtFields(2).text(), QStringLiteral("Marenne"));
}

TEST_F(PatientWindowTest, SmallScreenMaximizesWithAnEmptyCaption) {
  // 12000 twips maximizes while 12001 in the next test stays normal, so the limit lies between
  // them.
  open(12000);
  Form1 &f = form1();
  EXPECT_EQ(f.windowState(), ui::vbMaximized);
  // When maximized the caption is empty; the normal and minimized states show the program name.
  EXPECT_EQ(f.caption(), QString());
  EXPECT_FALSE(f.PictureButtom->visible());
  EXPECT_TRUE(frame().CommandMoveNext->visible());
  EXPECT_TRUE(frame().LabelRecords->visible());
  f.setWindowState(ui::vbNormal);
  EXPECT_EQ(f.caption(), QStringLiteral("Clinova"));
  f.setWindowState(ui::vbMaximized);
  EXPECT_EQ(f.caption(), QString());
  f.setWindowState(ui::vbMinimized);
  EXPECT_EQ(f.windowState(), ui::vbMinimized);
  EXPECT_EQ(f.caption(), QStringLiteral("Clinova"));
}

TEST_F(PatientWindowTest, WideScreenKeepsTheFrameSizeInTheNormalState) {
  open(12001);
  Form1 &f = form1();
  EXPECT_EQ(f.windowState(), ui::vbNormal);
  EXPECT_TRUE(f.PictureButtom->visible());
  EXPECT_FALSE(frame().CommandMoveNext->visible());
  EXPECT_FALSE(frame().LabelAge->visible());
  EXPECT_TRUE(frame().LabelProgram->visible());
  // Width and height stay within 15 twips of the frame's placement size.
  EXPECT_NEAR(f.width(), app::patientPlacement().frameWidth(), 15);
  EXPECT_NEAR(f.height(), app::patientPlacement().frameHeight(), 15);
  // It opens at its design client area, its bottom bar clear of the sections.
  EXPECT_EQ(f.scaleWidth(), 11880);
  EXPECT_EQ(f.scaleHeight(), 8190);
  for (const ui::Frame *section : f.sectionFrames())
    EXPECT_LT(section->top() + section->height(), f.PictureButtom->top())
        << section->name().toStdString();
  // On a wide screen a maximize request is turned back to normal, keeping the 11880 by 8190 client
  // area and the position, even when it comes from minimized.
  f.setWindowState(ui::vbMaximized);
  EXPECT_EQ(f.windowState(), ui::vbNormal);
  // Turned back into normal once the switch to maximized is done, the
  // window keeps its contents at their design size; so from minimized
  // (the promotion window minimizes it, and maximizes it as it closes).
  EXPECT_EQ(f.scaleWidth(), 11880);
  EXPECT_EQ(f.scaleHeight(), 8190);
  const QPoint at = f.window()->pos();
  f.setWindowState(ui::vbMinimized);
  f.setWindowState(ui::vbMaximized);
  EXPECT_EQ(f.windowState(), ui::vbNormal);
  EXPECT_EQ(f.scaleWidth(), 11880);
  EXPECT_EQ(f.scaleHeight(), 8190);
  EXPECT_EQ(f.window()->pos(), at);
  // Resizing is undone: the size stays at the placement size.
  f.resize(6000, 4000);
  EXPECT_NEAR(f.width(), app::patientPlacement().frameWidth(), 15);
  EXPECT_NEAR(f.height(), app::patientPlacement().frameHeight(), 15);
  // Minimizing is allowed and is kept.
  f.setWindowState(ui::vbMinimized);
  EXPECT_EQ(f.windowState(), ui::vbMinimized);
}

TEST_F(PatientWindowTest, ActivationPaintsTheStripsAndClosesTheSplash) {
  // resetForms starts from fresh forms, so Form3 is shown as the splash that activation must
  // unload.
  app::resetForms();
  app::forms().Form3.show();
  open(19200);
  Form1 &f = form1();
  f.Form_Activate();
  EXPECT_FALSE(app::forms().Form3.isLoaded());
  auto row = [](ui::PictureBox &p, int r) { return p.image().pixelColor(1, r); };
  // Checks the top row of the bottom bar and of strip 3, and the bottom row of strip 14, at column
  // 1.
  EXPECT_EQ(row(*f.PictureButtom, 0), QColor(194, 92, 92));
  EXPECT_EQ(row(f.PictureButtonsBack(3), 0), QColor(162, 70, 70));
  EXPECT_EQ(row(f.PictureButtonsBack(14), f.PictureButtonsBack(14).image().height() - 1),
            QColor(249, 124, 124));
  // Centred in the frame's inner area, less the bottom bar.
  f.move(0, 0);
  f.Form_Activate();
  // The window is centred in the frame's client area: left is (frame width - own width) / 2, and
  // top also leaves out the 500-twip bottom bar.
  EXPECT_NEAR(f.left(), (frame().scaleWidth() - f.scaleWidth()) / 2, 15);
  EXPECT_NEAR(f.top(), (frame().scaleHeight() - 500 - f.scaleHeight()) / 2, 15);
  // A second activation, with Form3 already gone, must leave it unloaded.
  f.Form_Activate();
  EXPECT_FALSE(app::forms().Form3.isLoaded());
}

TEST_F(PatientWindowTest, SmallScreenActivationMovesNothing) {
  open(12000);
  Form1 &f = form1();
  // On a small screen activation keeps the position but still paints the strips.
  const double left = f.left(), top = f.top();
  f.Form_Activate();
  EXPECT_EQ(f.left(), left);
  EXPECT_EQ(f.top(), top);
  EXPECT_EQ(f.PictureButtonsBack(3).image().pixelColor(1, 0), QColor(162, 70, 70));
}

TEST_F(PatientWindowTest, FrameActivationPaintsItsBar) {
  open();
  frame().MDIForm_Activate();
  EXPECT_EQ(frame().PictureButtom->image().pixelColor(1, 0), QColor(194, 92, 92));
}

TEST_F(PatientWindowTest, FrameTakesItsIconOnceItHasPainted) {
  open();
  // grab forces a paint and processEvents runs what the paint queued; after that the icon must be
  // set.
  frame().window()->grab();
  QApplication::processEvents();
  EXPECT_FALSE(frame().window()->windowIcon().pixmap(32).isNull());
}

TEST_F(PatientWindowTest, ClosingThePatientWindowEndsTheProgram) {
  open();
  // endProgramRequests counts the requests to end the program; closing must add exactly one.
  const int before = ui::endProgramRequests;
  form1().window()->close();
  EXPECT_EQ(ui::endProgramRequests, before + 1);
}

TEST_F(PatientWindowTest, ClosingTheFrameClosesThePatientWindowAndEndsTheProgram) {
  open();
  const int before = ui::endProgramRequests;
  frame().window()->close();
  EXPECT_EQ(ui::endProgramRequests, before + 1);
  // Closing the frame also unloads the patient window.
  EXPECT_FALSE(form1().isLoaded());
  EXPECT_FALSE(frame().isLoaded());
}

TEST_F(PatientWindowTest, ScreenReaderReadsEveryLabel) {
  open();
  QAccessibleInterface *frameIface =
      QAccessible::queryAccessibleInterface(form1().FramePatient->widget());
  ASSERT_NE(frameIface, nullptr);
  QStringList names;
  // Collects the accessible names of the patient frame's children, where the label captions must
  // appear.
  for (int i = 0; i < frameIface->childCount(); ++i)
    if (QAccessibleInterface *c = frameIface->child(i))
      names << c->text(QAccessible::Name);
  for (const char *caption :
       {"Doctor/Clinic", "First Name", "Last Name", "Patient ID / File Locator"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(caption))) << caption;
  QAccessibleInterface *next = QAccessible::queryAccessibleInterface(form1().CmdFind->widget());
  EXPECT_EQ(next->text(QAccessible::Name), QStringLiteral("Find Patient"));
}

} // namespace

TEST_F(PatientWindowTest, HandCursorOnlyOnButtonsThatAct) {
  open();
  // Applied to both windows, since each has its own buttons.
  expectHandOnlyWhereAButtonActs(form1());
  expectHandOnlyWhereAButtonActs(frame());
}

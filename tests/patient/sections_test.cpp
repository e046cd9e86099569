/*
 * Checks the section buttons and controls of the patient window. Each section button brings its
 * frame to the front among the form's children, hides the password field and labels, and keeps the
 * current record. The photo toolbar appears on a mouse move and folds when the patient section is
 * opened again. The city and district edit buttons show only while their box has the focus. The
 * menu tree holds its items with their captions, enabled states and visible states.
 */
#include "app/record_navigation.h"
#include "patient_fixture.h"
#include "platform/clock.h"
#include "testing/doubles.h"
#include "testing/end_requests.h"

#include <QTest>

namespace {

using Click = void (Form1::*)();

TEST_F(PatientWindowTest, SectionButtonsBringTheirFrameToFrontAndHideThePassword) {
  open();
  Form1 &f = form1();
  // The ManualClock's date is what the accounts section must put into Combo3.
  static_cast<platform::ManualClock &>(platform::clock()).setDate(QStringLiteral("3/4/2004"));
  // Pairs each click handler with the frame it must bring to front; CmdPatients appears twice, so
  // pressing the button of the section already in front is checked too.
  const struct {
    Click click;
    ui::Ref<ui::Frame> Form1::*frame;
  } cases[] = {{&Form1::CmdTeethChart_Click, &Form1::FrameTeethChart},
               {&Form1::CmdPictures_Click, &Form1::FramePictXrays},
               {&Form1::CmdPatientsGrid_Click, &Form1::FramePatientGrid},
               {&Form1::CmdAccounts_Click, &Form1::FrameAccounts},
               {&Form1::CmdPatientPicture_Click, &Form1::FramePatientPicture},
               {&Form1::CmdPatients_Click, &Form1::FramePatient},
               {&Form1::CmdPatients_Click, &Form1::FramePatient}};
  // Moving to record 2 first lets each switch show that the record is kept.
  f.CommandMoveNext_Click();
  for (const auto &c : cases) {
    (f.*c.click)();
    const auto &children = f.children();
    // The first Frame child is the one in front.
    const auto front = std::find_if(children.begin(), children.end(), [](ui::Control *k) {
      return dynamic_cast<ui::Frame *>(k) != nullptr;
    });
    EXPECT_EQ(*front, (f.*c.frame).get()) << (f.*c.frame)->caption().toStdString();
    EXPECT_FALSE(f.Text1->visible());
    EXPECT_FALSE(f.LblPatients(30).visible());
    EXPECT_FALSE(f.LblPatients(56).visible());
    EXPECT_EQ(app::records().current(), 2) << "switching keeps the record";
    EXPECT_EQ(f.txtFields(2).text(), QStringLiteral("Senna"));
  }
  // Typed values are replaced when the accounts section opens: Combo3 gets the clock's date and
  // ComboPayment the default payment kind.
  f.Combo3->setText(QStringLiteral("typed"));
  f.ComboPayment->setText(QStringLiteral("typed"));
  f.CmdAccounts_Click();
  EXPECT_EQ(f.Combo3->text(), QStringLiteral("3/4/2004"));
  EXPECT_EQ(f.ComboPayment->text(), QStringLiteral("Patient Payment"));
}

TEST_F(PatientWindowTest, PhotoToolbarOpensOnMouseMoveAndFoldsWithThePatientSection) {
  open();
  Form1 &f = form1();
  EXPECT_FALSE(f.CmdPatientPictureOpen->visible());
  EXPECT_TRUE(f.LblPatients(80).visible());
  // A real mouse move over the photo.
  QWidget *photoFrame = f.PicturePatientFrame->widget();
  QTest::mouseMove(photoFrame, f.ImagePatient->pixelRect().center());
  // The event carries the photo's centre in both local and global coordinates and goes straight to
  // the frame widget, so its move handler runs.
  QMouseEvent move(QEvent::MouseMove, QPointF(f.ImagePatient->pixelRect().center()),
                   photoFrame->mapToGlobal(QPointF(f.ImagePatient->pixelRect().center())),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(photoFrame, &move);
  for (ui::CommandButton *b : {f.CmdPatientPictureOpen.get(), f.CmdPatientPictureCut.get(),
                               f.CmdPatientPictureZoom.get(), f.CmdPatientPictureEdit.get()})
    EXPECT_TRUE(b->visible());
  EXPECT_FALSE(f.LblPatients(80).visible());
  // Leaving for another section and coming back folds the toolbar and shows label 80 again.
  f.CmdTeethChart_Click();
  f.CmdPatients_Click();
  EXPECT_FALSE(f.CmdPatientPictureOpen->visible());
  EXPECT_FALSE(f.CmdPatientPictureZoom->visible());
  EXPECT_TRUE(f.LblPatients(80).visible());
}

TEST_F(PatientWindowTest, DividerOfTheInformationSectionIsPaintedOnItsButton) {
  open();
  Form1 &f = form1();
  f.CmdPatientPicture->click();
  ui::PictureBox &divider = f.PictureButtonsBack(13);
  EXPECT_EQ(divider.image().pixelColor(1, divider.image().height() - 1), QColor(249, 124, 124));
}

TEST_F(PatientWindowTest, AddressButtonsFollowTheFocus) {
  open();
  Form1 &f = form1();
  QWidget *top = frame().window();
  // Focus changes give focus events only in an active window, so the test waits for the frame to
  // become active.
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  auto pair = [&](int a, int b) {
    return std::make_pair(f.CmdCityDistrictEdit(a).visible(), f.CmdCityDistrictEdit(b).visible());
  };
  EXPECT_EQ(pair(0, 1), std::make_pair(false, false));
  f.ComboCity->setFocus();
  EXPECT_EQ(pair(0, 1), std::make_pair(true, true));
  f.ComboDistrict->setFocus();
  EXPECT_EQ(pair(0, 1), std::make_pair(false, false));
  EXPECT_EQ(pair(2, 3), std::make_pair(true, true));
  // Clicking the shown button takes the focus, which hides its pair.
  QTest::mouseClick(f.CmdCityDistrictEdit(2).widget(), Qt::LeftButton);
  EXPECT_EQ(pair(2, 3), std::make_pair(false, false));
}

TEST_F(PatientWindowTest, MenuTreeHasEveryItemInItsState) {
  open();
  Form1 &f = form1();
  const struct {
    const char *name;
    const char *caption;
    bool enabled, visible;
  } cases[] = {{"PInsuranceCompanies", "Insurance Companies", false, true},
               {"PRestartrogram", "Restart Program", true, false},
               {"PPStock", "Stock", true, false},
               {"PShowInactiveDataBase", "Show Inactive DataBase", false, false},
               {"PEnglish", "English", true, true},
               {"PFrench", "French", false, true},
               {"Step23", "-", true, false},
               {"pExpansesReport", "Expenses Report", false, true}};
  for (const auto &c : cases) {
    ui::MenuItem *item = f.menu(QString::fromLatin1(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->caption, QString::fromLatin1(c.caption));
    EXPECT_EQ(item->enabled, c.enabled) << c.name;
    EXPECT_EQ(item->visible, c.visible) << c.name;
  }
  // There are five top-level menus, with three items under PLanguage; the frame's menu bar shows
  // the same five, with Help last.
  ASSERT_EQ(f.menus().size(), 5u);
  EXPECT_EQ(f.menu(QStringLiteral("PLanguage"))->items.size(), 3u);
  // The frame shows the patient window's menus.
  QMenuBar *bar = frame().menuBar();
  ASSERT_EQ(bar->actions().size(), 5);
  EXPECT_EQ(bar->actions().at(4)->text(), QStringLiteral("Help"));
  const int before = ui::endProgramRequests;
  // PExit's handler asks once for the program to end.
  f.menu(QStringLiteral("PExit"))->onClick();
  EXPECT_EQ(ui::endProgramRequests, before + 1);
}

} // namespace

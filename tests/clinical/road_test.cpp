// The patient window's examination buttons, and the road a buyer takes from
// the examinations section to a printed prescription.
#include "clinical_fixture.h"
#include "platform/screen.h"
#include "testing/doubles.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class ExaminationButtonsTest : public ClinicalTest {
protected:
  void SetUp() override {
    ClinicalTest::SetUp();
    // A fixed screen size keeps window placement, and the check that each window fits inside the
    // screen, the same on every machine.
    platform::setScreen(std::make_unique<platform::FixedScreen>(19200, 15360));
    app::forms().Form1.show();
    QApplication::processEvents();
    // The sound counter is cleared after the window is shown, so every sound count the tests
    // expect is counted from this point.
    sounds().plays = 0;
  }
  static Form1 &patient() { return app::forms().Form1; }
  // These are the three windows the examination buttons can open; a case passes only if the one it
  // names is loaded and the other two are not.
  static std::vector<ui::Form *> clinicalWindows() { return {&exam(), &history(), &operations()}; }
};

TEST_F(ExaminationButtonsTest, EachButtonOpensItsWindowOnceAndLeavesThePasswordBox) {
  // Each case gives a button index, the window it should open (null when none of the three opens)
  // and that window's client size in twips, which ui::px turns into pixels.
  const struct {
    int index;
    ui::Form *opens;
    double width, height; // client area, twips
  } cases[] = {
      {1, &exam(), 10995, 7110}, {5, &history(), 11250, 7185}, {6, &operations(), 5760, 7035},
      {2, nullptr, 0, 0},        {3, nullptr, 0, 0},           {7, nullptr, 0, 0},
      {8, nullptr, 0, 0},        {12, nullptr, 0, 0},          {18, nullptr, 0, 0}};
  ASSERT_TRUE(patient().Text1->visible());
  for (const auto &c : cases) {
    // The click handler is called directly with the index, so there is no mouse event and no need
    // for the button to be visible.
    patient().CmdExaminationEdit_Click(c.index);
    QApplication::processEvents();
    for (ui::Form *w : clinicalWindows()) {
      // This check assumes no window is left from an earlier case, which holds because each window
      // that opens is unloaded below.
      EXPECT_EQ(w->isLoaded(), w == c.opens) << c.index << " " << w->name().toStdString();
      if (w == c.opens) {
        // At its design size, inside the screen.
        EXPECT_EQ(w->client()->size(), QSize(ui::px(c.width), ui::px(c.height)));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(w->window()->frameGeometry())) << w->name().toStdString();
        // A second click brings the same window to the front.
        QWidget *first = w->window();
        patient().CmdExaminationEdit_Click(c.index);
        EXPECT_EQ(w->window(), first);
        EXPECT_TRUE(first->isVisible());
        // Unloading here leaves the next case with none of the three windows loaded.
        w->unload();
      }
    }
    EXPECT_TRUE(patient().Text1->visible()) << c.index;
  }
  // The examination loaded afresh each time: one click sound per opening.
  EXPECT_EQ(sounds().plays, 1);
}

TEST_F(ExaminationButtonsTest, TypicalRoadEndsInThePrescription) {
  QTest::mouseClick(patient().CmdTeethChart->widget(), Qt::LeftButton);
  // The teeth chart button puts its frame first among the patient window's children, where the
  // examination buttons are clicked by mouse.
  ASSERT_EQ(patient().FrameTeethChart.get(), patient().children().front());
  QTest::mouseClick(patient().CmdExaminationEdit(1).widget(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(exam().isLoaded());
  Form10 &f = exam();
  EXPECT_TRUE(
      f.txtFields(7).text().startsWith(QStringLiteral("        - Examination Demo HELP -")));
  EXPECT_EQ(sounds().plays, 1);

  // Clicking box 6 switches the first list to illnesses; picking Migraine fills the second list
  // with its remedies and plays one more click sound, so the count becomes 2.
  clickBox(f.txtFields(6));
  EXPECT_EQ(f.Label1->caption(), QStringLiteral("Ilnesses"));
  clickRow(*f.List1, QStringLiteral("Migraine"));
  EXPECT_EQ(rows(*f.List2), (QStringList{QStringLiteral("Advil"), QStringLiteral("Panadol")}));
  EXPECT_EQ(sounds().plays, 2);
  doubleClickRow(*f.List2, QStringLiteral("Advil"));
  // A double-click on a remedy writes its dose line into field 3.
  EXPECT_EQ(f.txtFields(3).text(), QStringLiteral("Advil 2 Tablets 3 Times/Day"));

  QTest::mouseClick(f.CmdPrintRx->widget(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(rx().isLoaded());
  EXPECT_TRUE(rx().window()->isVisible());
  // The printed text is a blank line, a date line, a patient line and another blank line, joined
  // by CR-LF, then field 3 exactly as the double-click wrote it.
  EXPECT_EQ(rx().TextPrintRx->text(),
            QStringLiteral("\r\n Date: 03/04/2004\r\n Ms Marenne Vostrel\r\n\r\n"
                           "Advil 2 Tablets 3 Times/Day"));

  QTest::mouseClick(rx().Command2->widget(), Qt::LeftButton);
  // Command2 closes the prescription first, then OK closes the examination, and neither window
  // stays loaded.
  QTest::mouseClick(f.CmdOK->widget(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(rx().isLoaded());
  EXPECT_FALSE(exam().isLoaded());
}

} // namespace

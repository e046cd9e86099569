#include "clinical_fixture.h"
#include "ui/art_catalog.h"
#include "ui/color.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Each frame of the window has its shadow showing along its right side and
// along its bottom (where the closing buttons leave it free), and none along
// its left side or its top. The window is painted as a person sees it.
void expectShadowsRightAndBelow(ui::Form &w) {
  const QImage shot = w.client()->grab().toImage();
  const QRgb shade = ui::scrollBarColor().rgb();
  auto shaded = [&](QPoint from, QPoint step, int count) {
    int n = 0;
    for (QPoint p = from; count-- > 0; p += step)
      n += shot.pixel(p) == shade;
    return n;
  };
  int frames = 0;
  for (const auto &c : w.controls()) {
    if (!dynamic_cast<ui::Frame *>(c.get()) || c->container() != &w)
      continue;
    ++frames;
    SCOPED_TRACE(c->name().toStdString());
    const QRect r = c->pixelRect();
    const QPoint down(0, 1), across(1, 0);
    // Most of each side: the shadow starts a little down and in.
    EXPECT_GE(shaded(r.topRight() + QPoint(1, 0), down, r.height()), r.height() / 2) << "right";
    EXPECT_GE(shaded(r.bottomLeft() + QPoint(0, 1), across, r.width()), r.width() / 4) << "below";
    EXPECT_EQ(shaded(r.topLeft() - QPoint(1, 0), down, r.height()), 0) << "left";
    EXPECT_EQ(shaded(r.topLeft() - QPoint(0, 1), across, r.width()), 0) << "above";
  }
  EXPECT_GT(frames, 0);
}

TEST_F(ClinicalTest, OperationsOpenWithTheDateAndTheFramesShadows) {
  operations().show();
  QApplication::processEvents();
  Form8 &f = operations();
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  EXPECT_TRUE(f.txtFields(0).text().isEmpty());
  EXPECT_EQ(f.ComboHospitalSurgicalList->combo()->count(), 2);
  EXPECT_EQ(f.ComboLocationList->combo()->itemText(2), QStringLiteral("Hospital Jitawi"));
  expectShadowsRightAndBelow(f);
}

// The closing buttons overlap the bottom edge of the frame above them; they
// lie in front of it, or their words would be hidden.
TEST_F(ClinicalTest, ClosingButtonsLieInFrontOfTheFrameTheyOverlap) {
  auto inFront = [](ui::Form &w, ui::Control *button, ui::Control *frame) {
    const auto &c = w.children();
    return std::find(c.begin(), c.end(), button) < std::find(c.begin(), c.end(), frame);
  };
  operations().show();
  history().show();
  openExam();
  exam().CmdPrintRx_Click();
  EXPECT_TRUE(inFront(operations(), operations().CmdOK.get(), operations().Frame3.get()));
  EXPECT_TRUE(inFront(operations(), operations().CmdCancel.get(), operations().Frame3.get()));
  EXPECT_TRUE(inFront(history(), history().CmdOK.get(), history().Frame1.get()));
  EXPECT_TRUE(inFront(history(), history().CmdCancel.get(), history().Frame1.get()));
  EXPECT_TRUE(inFront(rx(), rx().Command1.get(), rx().FramePrintRx.get()));
  EXPECT_TRUE(inFront(rx(), rx().Command2.get(), rx().FramePrintRx.get()));
  EXPECT_EQ(ui::missingArt(), QStringList()) << "every picture comes from the art set";
}

TEST_F(ClinicalTest, PickingAKnownOperationFillsItsCode) {
  operations().show();
  Form8 &f = operations();
  QComboBox *names = f.ComboHospitalSurgicalList->combo();
  // Picked with the keyboard, row by row, as from the open list; nothing is
  // selected when the window opens, so the first step picks the first row.
  QTest::keyClick(names, Qt::Key_Down);
  EXPECT_EQ(f.txtFields(0).text(), QStringLiteral("AP-9898"));
  QTest::keyClick(names, Qt::Key_Down);
  EXPECT_EQ(f.txtFields(0).text(), QStringLiteral("KD-6904")) << "Kidney after Appendix";
  QTest::keyClick(names, Qt::Key_Up);
  EXPECT_EQ(f.txtFields(0).text(), QStringLiteral("AP-9898"));

  // A typed name is no pick: the code stays.
  f.txtFields(0).setText(QString());
  names->lineEdit()->clear();
  QTest::keyClicks(names->lineEdit(), QStringLiteral("Appendix Removal"));
  QTest::keyClick(names, Qt::Key_Return);
  EXPECT_TRUE(f.txtFields(0).text().isEmpty());
  f.ComboHospitalSurgicalList->setText(QStringLiteral("Tonsils"));
  f.ComboHospitalSurgicalList_Click();
  EXPECT_TRUE(f.txtFields(0).text().isEmpty());
}

TEST_F(ClinicalTest, HistoryOpensEmptyWithItsExplanationAndTheFramesShadows) {
  history().show();
  QApplication::processEvents();
  Form29 &f = history();
  EXPECT_EQ(f.txtFields.items().size(), 13u);
  for (const auto &[index, box] : f.txtFields.items())
    EXPECT_TRUE(box->text().isEmpty()) << index;
  const QStringList explanation = {QStringLiteral("Medical History Predefined Lists"),
                                   QStringLiteral("and Data Entry Auto Fill Works "),
                                   QStringLiteral("the same way as Examinations"),
                                   QStringLiteral("Lists. To see how they work,"),
                                   QStringLiteral("Click Add Examination from the"),
                                   QStringLiteral("Main Form ( + sign in Red next to"),
                                   QStringLiteral("Medical History Button) ")};
  EXPECT_EQ(rows(*f.List1), explanation);
  EXPECT_EQ(f.LblPatients(2).caption(), QStringLiteral("Allergies and Reactions "));
  expectShadowsRightAndBelow(f);

  // The list only explains: clicks change nothing.
  clickRow(*f.List1, explanation[2]);
  doubleClickRow(*f.List1, explanation[4]);
  EXPECT_EQ(rows(*f.List1), explanation);
  for (const auto &[index, box] : f.txtFields.items())
    EXPECT_TRUE(box->text().isEmpty()) << index;
  f.CmdOK->click();
  EXPECT_FALSE(f.isLoaded());
}

} // namespace

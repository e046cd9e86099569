#include "clinical_fixture.h"
#include "ui/art_catalog.h"
#include "ui/color.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

struct ShadowCase {
  ui::Shape *shape;
  ui::TRect expected;
};

void expectShadows(std::initializer_list<ShadowCase> cases) {
  for (const auto &c : cases) {
    ASSERT_NE(c.shape, nullptr);
    EXPECT_EQ(c.shape->left(), c.expected.left) << c.shape->index();
    EXPECT_EQ(c.shape->top(), c.expected.top) << c.shape->index();
    EXPECT_EQ(c.shape->width(), c.expected.width) << c.shape->index();
    EXPECT_EQ(c.shape->height(), c.expected.height) << c.shape->index();
    EXPECT_EQ(c.shape->fillStyle(), ui::Shape::Fill::Solid);
    EXPECT_EQ(c.shape->fillColor(), ui::scrollBarColor());
    EXPECT_EQ(c.shape->borderColor(), ui::scrollBarColor());
    EXPECT_TRUE(c.shape->windowless());
  }
}

TEST_F(ClinicalTest, OperationsOpenWithTheDateAndThreeShadows) {
  operations().show();
  QApplication::processEvents();
  Form8 &f = operations();
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  EXPECT_TRUE(f.txtFields(0).text().isEmpty());
  EXPECT_EQ(f.ComboHospitalSurgicalList->combo()->count(), 2);
  EXPECT_EQ(f.ComboLocationList->combo()->itemText(2), QStringLiteral("Hospital Jitawi"));
  expectShadows({{&f.Shape1(1), {110, 255, 5570, 6480}},
                 {&f.Shape1(5), {1485, 6500, 1460, 440}},
                 {&f.Shape1(4), {3045, 6500, 1460, 440}}});

  // The shadow shows beside the frame, beneath everything else.
  const QImage shot = f.client()->grab().toImage();
  const QRgb shade = ui::scrollBarColor().rgb();
  EXPECT_EQ(shot.pixel(f.Frame3->pixelRect().right() + 1, 200), shade);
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

TEST_F(ClinicalTest, HistoryOpensEmptyWithItsExplanationAndFiveShadows) {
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
  expectShadows({{&f.Shape1(0), {7820, 1890, 3350, 1440}},
                 {&f.Shape1(3), {7820, 240, 3335, 1455}},
                 {&f.Shape1(1), {110, 225, 7625, 6705}},
                 {&f.Shape1(5), {2685, 6680, 1460, 440}},
                 {&f.Shape1(4), {4245, 6680, 1460, 440}}});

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

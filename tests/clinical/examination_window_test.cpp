#include "clinical_fixture.h"
#include "ui/color.h"

#include <QAccessible>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList L(std::initializer_list<const char *> rows) {
  QStringList out;
  for (const char *r : rows)
    out << QString::fromLatin1(r);
  return out;
}

TEST_F(ClinicalTest, OpeningShowsHelpDateIntroductionAndPlaysTheClickOnce) {
  openExam();
  Form10 &f = exam();
  const QString help = f.txtFields(7).text();
  EXPECT_TRUE(help.startsWith(QStringLiteral("        - Examination Demo HELP -\r\nFor this")));
  EXPECT_TRUE(help.endsWith(QStringLiteral("Date, Fee, Payment.\r\n\r\n")));
  EXPECT_EQ(help.count(kCrLf), 13);
  EXPECT_EQ(f.Combo1->text(), QStringLiteral("03/04/2004"));
  EXPECT_EQ(sounds().plays, 1);
  EXPECT_EQ(f.SoundBytes, platform::loadResData(platform::ResClickSound));
  EXPECT_FALSE(f.SoundBytes.isEmpty());

  const QStringList intro = rows(*f.List1);
  ASSERT_EQ(intro.size(), 16);
  EXPECT_EQ(intro[0], QStringLiteral("              Automatic"));
  EXPECT_EQ(intro[1], QStringLiteral("     Illnesses Prescriptions "));
  EXPECT_EQ(intro[4], QStringLiteral(".Same Medication may be "));
  EXPECT_EQ(intro[9], QString());
  EXPECT_EQ(intro[13], QStringLiteral("  Diagnosis, Location, "));
  EXPECT_EQ(intro[15], QStringLiteral("."));
  EXPECT_EQ(rows(*f.List2), L({"Click Medications", "Text Box"}));
  EXPECT_EQ(f.List3->listCount(), 0);
  EXPECT_EQ(f.List1->foreColor(), QColor(64, 64, 64));
  EXPECT_EQ(f.List2->foreColor(), QColor(64, 64, 64));
  EXPECT_EQ(f.List3->foreColor(), ui::kNavy);
  EXPECT_TRUE(f.SelectionTarget.isEmpty());

  // The two bands are painted in one pass: the same colour row by row, from
  // the first line (65,4,4, below the box) to about (187,87,87) on top.
  const QImage &bottom = f.PictureButtonsBack->image();
  const QImage &top = f.PictureButtonsBack1->image();
  ASSERT_EQ(bottom.height(), top.height());
  for (int y = 0; y < bottom.height(); ++y)
    EXPECT_EQ(bottom.pixel(0, y), top.pixel(top.width() - 1, y)) << y;
  EXPECT_EQ(QColor(bottom.pixel(5, 0)), QColor(187, 87, 87));
  EXPECT_EQ(QColor(bottom.pixel(5, bottom.height() - 1)), QColor(69, 7, 7));
  EXPECT_EQ(f.PictureButtonsBack->top() + f.PictureButtonsBack->height(), f.scaleHeight());
}

TEST_F(ClinicalTest, ClickingABoxFillsThePickListItFeeds) {
  const struct {
    int box;
    const char *target, *caption;
    QStringList rows;
  } cases[] = {
      {45, "1", "Consultation", L({"Headache", "Vomiting", "Arm Pain"})},
      {6, "2", "Ilnesses", L({"Migraine", "Infection", "Ulcer"})},
      {1, "3", "Location", L({"Jounieh Clinic", "Achrafieh Clinic", "Hospital Jitawi"})},
  };
  openExam();
  Form10 &f = exam();
  for (const auto &c : cases) {
    clickBox(f.txtFields(c.box));
    EXPECT_EQ(f.SelectionTarget, QLatin1String(c.target)) << c.box;
    EXPECT_EQ(f.Label1->caption(), QLatin1String(c.caption));
    EXPECT_EQ(rows(*f.List1), c.rows);
    EXPECT_EQ(f.List1->foreColor(), ui::kNavy);
    EXPECT_EQ(f.List2->foreColor(), ui::kNavy);
  }

  // The medications box fills the two parallel lists and leaves the selection list alone.
  clickBox(f.txtFields(6));
  clickBox(f.txtFields(3));
  EXPECT_EQ(rows(*f.List2), L({"Advil", "Panadol", "Ampicilin", "Tetracyline", "Gastrimut",
                               "Tavanic", "Valium 5mg", "Aspirin"}));
  EXPECT_EQ(rows(*f.List3),
            L({"2 Tablets 3 Times/Day", "1 Tablets every 4 hours", "1 Tablet every 8 hours",
               "2 Tablets every 4 hours", "1 Tablet every 8 hours", " ", " ", " "}));
  EXPECT_EQ(f.SelectionTarget, QStringLiteral("2"));
  EXPECT_EQ(f.Label1->caption(), QStringLiteral("Ilnesses"));
  EXPECT_EQ(rows(*f.List1), L({"Migraine", "Infection", "Ulcer"}));

  // Any other box changes nothing but the lists' colour; a box that already
  // has the focus still takes a click.
  clickBox(f.txtFields(46));
  clickBox(f.txtFields(1));
  clickBox(f.txtFields(1));
  EXPECT_EQ(f.Label1->caption(), QStringLiteral("Location"));
  EXPECT_EQ(f.SelectionTarget, QStringLiteral("3"));
}

// The keyboard entering a box (Tab from the control before it, Shift+Tab
// from the one after) fills its pick list as a click does, and the pick list
// comes next in Tab order; a focus given by code fills nothing.
TEST_F(ClinicalTest, TheKeyboardEnteringABoxFillsItsPickListWhichComesNext) {
  const struct {
    int box;
    const char *first; // the pick list's first row
    const char *list;  // the pick list Tab goes on to
  } cases[] = {
      {45, "Headache", "List1"},
      {6, "Migraine", "List1"},
      {3, "Advil", "List2"},
      {1, "Jounieh Clinic", "List1"},
  };
  openExam();
  Form10 &f = exam();
  f.window()->activateWindow();
  QApplication::processEvents();
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.box << (key == Qt::Key_Tab ? " by Tab" : " by Shift+Tab"));
      QWidget *box = f.txtFields(c.box).widget();
      ui::ListBox &list = c.box == 3 ? *f.List2 : *f.List1;
      // To the stop before (or after) the box, and back into it.
      box->setFocus();
      QTest::keyClick(box, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
      list.clear();
      QWidget *from = QApplication::focusWidget();
      ASSERT_NE(from, box);
      QTest::keyClick(from, key);
      ASSERT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(list.list(0), QLatin1String(c.first));
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), f.control(QLatin1String(c.list))->widget());
    }
  }
}

// The prescription by keyboard: the illnesses' arrows list the medications,
// Enter on a medication writes it with its dosage, as the double-click does.
TEST_F(ClinicalTest, EnterOnAMedicationWritesItWithItsDosage) {
  openExam();
  Form10 &f = exam();
  f.window()->activateWindow();
  QApplication::processEvents();
  f.txtFields(6).widget()->setFocus();
  f.txtFields_Click(6);
  f.List1->widget()->setFocus();
  QTest::keyClick(f.List1->widget(), Qt::Key_Down); // Infection
  QTest::keyClick(f.List1->widget(), Qt::Key_Up);   // Migraine
  EXPECT_EQ(rows(*f.List2), L({"Advil", "Panadol"}));
  QTest::keyClick(f.List1->widget(), Qt::Key_Return);
  EXPECT_EQ(f.txtFields(6).text(), QStringLiteral("Migraine"));
  f.List2->widget()->setFocus();
  QTest::keyClick(f.List2->widget(), Qt::Key_Space);
  QTest::keyClick(f.List2->widget(), Qt::Key_Return);
  EXPECT_EQ(f.txtFields(3).text(), QStringLiteral("Advil 2 Tablets 3 Times/Day"));
}

TEST_F(ClinicalTest, ClickingAnIllnessListsItsMedicationsWithTheClickSound) {
  const struct {
    const char *illness;
    QStringList medications, dosages;
  } cases[] = {
      {"Migraine", L({"Advil", "Panadol"}),
       L({"2 Tablets 3 Times/Day", "1 Tablets every 4 hours"})},
      {"Infection", L({"Ampicilin", "Tetracyline"}),
       L({"1 Tablet every 8 hours", "2 Tablets every 4 hours"})},
      {"Ulcer", L({"Gastrimut"}), L({"1 Tablet every 8 hours"})},
  };
  openExam();
  Form10 &f = exam();
  clickBox(f.txtFields(6));
  for (const auto &c : cases) {
    const int before = sounds().plays;
    clickRow(*f.List1, QLatin1String(c.illness));
    EXPECT_EQ(rows(*f.List2), c.medications) << c.illness;
    EXPECT_EQ(rows(*f.List3), c.dosages);
    EXPECT_EQ(sounds().plays, before + 1);
  }

  // A consultation row is no illness: nothing changes, no sound.
  clickBox(f.txtFields(45));
  const int before = sounds().plays;
  clickRow(*f.List1, QStringLiteral("Headache"));
  EXPECT_EQ(rows(*f.List2), L({"Gastrimut"}));
  EXPECT_EQ(sounds().plays, before);
}

TEST_F(ClinicalTest, DoubleClickingASelectionRowFillsTheTargetBox) {
  openExam();
  Form10 &f = exam();
  // Before any of the three boxes was clicked the list feeds nothing.
  doubleClickRow(*f.List1, QStringLiteral("              Automatic"));
  for (int box : {45, 6, 1})
    EXPECT_TRUE(f.txtFields(box).text().isEmpty()) << box;

  clickBox(f.txtFields(45));
  doubleClickRow(*f.List1, QStringLiteral("Headache"));
  doubleClickRow(*f.List1, QStringLiteral("Arm Pain"));
  EXPECT_EQ(f.txtFields(45).text(), QStringLiteral("Headache\r\nArm Pain"));
  EXPECT_EQ(f.txtFields(45).selStart(), f.txtFields(45).text().size());

  // A double-click on an illness not selected before clicks it first: its
  // medications, one click sound, then the illness in the diagnosis box.
  clickBox(f.txtFields(6));
  int before = sounds().plays;
  doubleClickRow(*f.List1, QStringLiteral("Migraine"));
  EXPECT_EQ(sounds().plays, before + 1);
  EXPECT_EQ(rows(*f.List2), L({"Advil", "Panadol"}));
  doubleClickRow(*f.List1, QStringLiteral("Migraine"));
  EXPECT_EQ(f.txtFields(6).text(), QStringLiteral("Migraine\r\nMigraine"));
  EXPECT_EQ(f.txtFields(6).selStart(), 18);

  // The location box holds one location.
  clickBox(f.txtFields(1));
  doubleClickRow(*f.List1, QStringLiteral("Hospital Jitawi"));
  doubleClickRow(*f.List1, QStringLiteral("Jounieh Clinic"));
  EXPECT_EQ(f.txtFields(1).text(), QStringLiteral("Jounieh Clinic"));
}

TEST_F(ClinicalTest, DoubleClickingAMedicationAppendsItWithItsDosage) {
  openExam();
  Form10 &f = exam();
  // The two initial rows have no dosages beside them: nothing happens.
  doubleClickRow(*f.List2, QStringLiteral("Text Box"));
  EXPECT_TRUE(f.txtFields(3).text().isEmpty());

  clickBox(f.txtFields(3));
  doubleClickRow(*f.List2, QStringLiteral("Advil"));
  EXPECT_EQ(f.txtFields(3).text(), QStringLiteral("Advil 2 Tablets 3 Times/Day"));
  doubleClickRow(*f.List2, QStringLiteral("Tavanic"));
  EXPECT_EQ(f.List3->listIndex(), 5);
  EXPECT_EQ(f.txtFields(3).text(), QStringLiteral("Advil 2 Tablets 3 Times/Day\r\nTavanic  "));
  EXPECT_EQ(f.txtFields(3).selStart(), f.txtFields(3).text().size());

  clickBox(f.txtFields(6));
  clickRow(*f.List1, QStringLiteral("Ulcer"));
  doubleClickRow(*f.List2, QStringLiteral("Gastrimut"));
  EXPECT_TRUE(
      f.txtFields(3).text().endsWith(QStringLiteral("\r\nGastrimut 1 Tablet every 8 hours")));
}

TEST_F(ClinicalTest, ScrollBarLaysTheDosageListOverTheMedications) {
  openExam();
  Form10 &f = exam();
  const double top = f.List3->top(), height = f.List3->height();
  f.HScroll1->setValue(1);
  EXPECT_EQ(f.List3->left(), 7860);
  EXPECT_EQ(f.List3->width(), 2880);
  EXPECT_EQ(f.children().front(), f.List3.get()) << "the dosage list lies in front";
  EXPECT_EQ(f.List2->left(), 7920);

  f.HScroll1->setValue(0);
  EXPECT_EQ(f.List2->left(), 7860) << "60 twips left of where it opened";
  EXPECT_EQ(f.List2->width(), 1665);
  EXPECT_EQ(f.List3->left(), 9480);
  EXPECT_EQ(f.List3->width(), 1215);
  EXPECT_EQ(f.List3->top(), top);
  EXPECT_EQ(f.List3->height(), height);
}

TEST_F(ClinicalTest, StateOutlivesClosingWhileTheControlsStartAgain) {
  openExam();
  clickBox(exam().txtFields(6));
  clickRow(*exam().List1, QStringLiteral("Migraine"));
  exam().CmdOK->click();
  EXPECT_FALSE(exam().isLoaded());

  openExam();
  Form10 &f = exam();
  EXPECT_EQ(f.SelectionTarget, QStringLiteral("2"));
  EXPECT_FALSE(f.SoundBytes.isEmpty());
  EXPECT_EQ(f.Label1->caption(), QStringLiteral("Selection List"));
  EXPECT_EQ(f.List1->listCount(), 16);
  EXPECT_EQ(f.List1->foreColor(), QColor(64, 64, 64));
  EXPECT_EQ(rows(*f.List2), L({"Click Medications", "Text Box"}));
  EXPECT_TRUE(f.txtFields(6).text().isEmpty());
  // The kept target still feeds the diagnosis box, even from the introduction.
  doubleClickRow(*f.List1, QStringLiteral("  Updated with:"));
  EXPECT_EQ(f.txtFields(6).text(), QStringLiteral("  Updated with:"));
  f.CmdCancel->click();
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(ClinicalTest, PictureButtonsAndListRowsReachAScreenReader) {
  openExam();
  Form10 &f = exam();
  const std::vector<ui::Control *> pictureOnly = {f.CmdPrintRx.get(), f.CmdIllnesses.get(),
                                                  f.Option1.get(), f.Check2.get(), f.CmdOK.get()};
  for (ui::Control *c : pictureOnly) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c->widget());
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << c->name().toStdString();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.CmdPrintRx->widget())->text(QAccessible::Name),
            QStringLiteral("Print"));
  QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.List2->list());
  ASSERT_NE(list, nullptr);
  QStringList items;
  for (int i = 0; i < list->childCount(); ++i)
    if (QAccessibleInterface *c = list->child(i); c && c->role() == QAccessible::ListItem)
      items << c->text(QAccessible::Name);
  EXPECT_EQ(items, L({"Click Medications", "Text Box"}));
}

} // namespace

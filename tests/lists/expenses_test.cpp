/*
 * Tests the expenses window, Form4, through the shared lists fixture: each test opens it over the
 * patient window with open(), then reads its controls or a picture of it, or types into it with
 * typeInto. The date box is filled from the manual clock, so the last test moves the date before a
 * reopening and sets it back to 03/04/2004 afterwards, the date the first test expects.
 */
#include "lists_fixture.h"
#include "platform/clock.h"
#include "testing/doubles.h"

namespace {

Form4 &form4() { return app::forms().Form4; }

platform::ManualClock &manualClock() {
  // The reference cast throws std::bad_cast unless the run has installed a ManualClock, so every
  // test using it needs one.
  return dynamic_cast<platform::ManualClock &>(platform::clock());
}

TEST_F(ListsTest, ExpensesOpensEmptyWithTheCategoriesAndTodaysDate) {
  open(form4());
  Form4 &f = form4();
  EXPECT_EQ(f.caption(), QStringLiteral("Expenses"));
  const QStringList categories{"Bills", "Medical Supplies", "Office Supplies", "Payroll"};
  // ASSERT rather than EXPECT so the loop below never reads past the real list.
  ASSERT_EQ(f.Combo1->listCount(), categories.size());
  for (int i = 0; i < f.Combo1->listCount(); ++i)
    EXPECT_EQ(f.Combo1->list(i), categories[i]);
  // An index of -1 means no category is chosen, so the text is empty too.
  EXPECT_EQ(f.Combo1->listIndex(), -1);
  EXPECT_EQ(f.Combo1->text(), QString());
  EXPECT_EQ(f.Combo2->listCount(), 0);
  // The date comes from the manual clock, which the run sets to this value.
  EXPECT_EQ(f.Combo3->text(), QStringLiteral("03/04/2004"));
  EXPECT_EQ(f.Text4->toolTip(), QStringLiteral("Drag and Drop from Windows Address Book"));
  // The picture-only buttons, as a screen reader names them.
  EXPECT_EQ(f.CmdOK->widget()->accessibleName(), QStringLiteral("OK"));
  EXPECT_EQ(f.CmdCancel->widget()->accessibleName(), QStringLiteral("Cancel"));
  EXPECT_EQ(f.Command1->widget()->accessibleName(), QStringLiteral("Address Book"));
  // The category and item add and delete buttons exist but stay hidden.
  for (ui::CommandButton *b : {f.ComboCategoryAdd.get(), f.ComboCategorydelete.get(),
                               f.ComboItemAdd.get(), f.ComboItemDelete.get()})
    EXPECT_FALSE(b->widget()->isVisible()) << b->name().toStdString();
}

// The strip on the bottom edge: 29 pixel rows from RGB(187, 87, 87) on top to
// the colour of the last twip line that lands in the bottom row.
TEST_F(ListsTest, ExpensesStripIsPaintedOnTheBottomEdge) {
  open(form4());
  Form4 &f = form4();
  EXPECT_EQ(f.PictureButtonsBack->top(), 3765);
  const QImage shot = f.client()->grab().toImage();
  // The strip is the rows bottom - 28 through bottom, 29 rows; bottom - 29 is the first row above
  // it, plain button face.
  const int bottom = shot.height() - 1;
  EXPECT_EQ(shot.pixelColor(5, bottom - 28), QColor(187, 87, 87));
  EXPECT_EQ(shot.pixelColor(5, bottom), QColor(69, 7, 7));
  EXPECT_EQ(shot.pixelColor(5, bottom - 29), ui::buttonFace());
}

// Quantity and amount take 18 characters, the company 200, the notes any number.
TEST_F(ListsTest, ExpensesBoxesRefuseWhatGoesPastTheirLength) {
  open(form4());
  Form4 &f = form4();
  const struct {
    ui::TextBox *box;
    int limit;
  } cases[] = {{f.Text3.get(), 18}, {f.Text1.get(), 18}, {f.Text4.get(), 200}, {f.Text2.get(), 0}};
  for (const auto &c : cases) {
    // With limit 18, 19 characters are typed and 18 are expected to stay; with no limit, all 300
    // stay.
    const int typed = c.limit ? c.limit + 1 : 300;
    typeInto(*c.box, QString(typed, QLatin1Char('7')));
    EXPECT_EQ(c.box->text().length(), c.limit ? c.limit : typed) << c.box->name().toStdString();
  }
  // A line break counts two characters, and an edit in the middle that does
  // not fit is refused whole, leaving the text and the cursor as they were.
  f.Text4->setText(QString());
  // 197 characters plus one line break (2) make 199; a second break would make 201, past 200, so
  // it is refused.
  typeInto(*f.Text4, QString(197, QLatin1Char('a')));
  QTest::keyClick(f.Text4->widget(), Qt::Key_Return);
  EXPECT_EQ(f.Text4->text().length(), 199);
  QTest::keyClick(f.Text4->widget(), Qt::Key_Return);
  EXPECT_EQ(f.Text4->text().length(), 199);
  QTest::keyClick(f.Text4->widget(), Qt::Key_Home, Qt::ControlModifier);
  // After Ctrl+Home, 'b' fits at the start (200 in all), while 'c' would make 201 and is refused.
  typeInto(*f.Text4, QStringLiteral("bc"));
  EXPECT_EQ(f.Text4->text(),
            QStringLiteral("b") + QString(197, QLatin1Char('a')) + QStringLiteral("\r\n"));
}

TEST_F(ListsTest, OkAndCancelCloseAndTheNextOpeningStartsEmpty) {
  for (const char *which : {"CmdOK", "CmdCancel"}) {
    open(form4());
    Form4 &f = form4();
    typeInto(*f.Combo1, QStringLiteral("Rent"));
    typeInto(*f.Combo2, QStringLiteral("Lamp"));
    for (ui::TextBox *box : {f.Text3.get(), f.Text1.get(), f.Text4.get(), f.Text2.get()})
      typeInto(*box, QStringLiteral("12"));
    f.Combo3->setText(QStringLiteral("01/01/2000"));
    // The cast assumes the control by that name is a CommandButton.
    auto *button = static_cast<ui::CommandButton *>(f.control(QString::fromLatin1(which)));
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    EXPECT_FALSE(f.isLoaded()) << which;

    // A new date before reopening shows whether the date box is read from the clock again on each
    // load.
    manualClock().setDate(QStringLiteral("05/04/2004"));
    open(f);
    for (ui::ComboBox *box : {f.Combo1.get(), f.Combo2.get()})
      EXPECT_EQ(box->text(), QString()) << which;
    for (ui::TextBox *box : {f.Text3.get(), f.Text1.get(), f.Text4.get(), f.Text2.get()})
      EXPECT_EQ(box->text(), QString()) << which;
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("05/04/2004")) << which;
    f.unload();
    // Sets the date back so the next round and later tests see 03/04/2004 again.
    manualClock().setDate(QStringLiteral("03/04/2004"));
  }
}

} // namespace

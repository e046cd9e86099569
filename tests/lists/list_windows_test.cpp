#include "lists_fixture.h"

namespace {

struct ListCase {
  const char *caption;
  ListWindow &(*window)();
  QStringList items;
  int otherField; // a detail field other than the name
};

ListWindow &medications() { return app::forms().Form32; }
ListWindow &illnesses() { return app::forms().Form33; }

const ListCase kCases[] = {
    {"Medications", medications, {"Advil", "Ampicillin 500 mg", "Gastrimut", "Tavanic 500 mg"}, 0},
    {"ILLnesses", illnesses, {"Diabetes", "Migraine", "Pneumonia", "Ulcer"}, 3},
};

class ListWindowTest : public ListsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListWindowTest, OpensWithTheFirstItemSelectedAndShown) {
  const ListCase &c = GetParam();
  ListWindow &w = c.window();
  open(w);
  EXPECT_EQ(w.caption(), QString::fromLatin1(c.caption));
  ASSERT_EQ(w.List1->listCount(), c.items.size());
  for (int i = 0; i < c.items.size(); ++i)
    EXPECT_EQ(w.List1->list(i), c.items[i]);
  EXPECT_EQ(w.List1->listIndex(), 0);
  EXPECT_EQ(w.txtFields(2).text(), c.items[0]);
  for (const auto &[index, field] : w.txtFields.items())
    if (index != 2) {
      EXPECT_EQ(field->text(), QString()) << index;
    }
}

TEST_P(ListWindowTest, AClickCopiesTheItemAndOverwritesWhatWasTyped) {
  const ListCase &c = GetParam();
  ListWindow &w = c.window();
  open(w);
  ui::TextBox &other = w.txtFields(c.otherField);
  typeInto(other, QStringLiteral("kept"));

  clickRow(*w.List1, 3);
  EXPECT_EQ(w.txtFields(2).text(), c.items[3]);
  EXPECT_EQ(other.text(), QStringLiteral("kept"));

  // Typed into the name field, then a click on the item already selected.
  typeInto(w.txtFields(2), QStringLiteral(" typed"));
  clickRow(*w.List1, 3);
  EXPECT_EQ(w.txtFields(2).text(), c.items[3]);

  // The keyboard moves the selection as a click does.
  QTest::keyClick(w.List1->list(), Qt::Key_Up);
  EXPECT_EQ(w.txtFields(2).text(), c.items[2]);
}

TEST_P(ListWindowTest, TheFindBoxFiltersNothing) {
  const ListCase &c = GetParam();
  ListWindow &w = c.window();
  open(w);
  clickRow(*w.List1, 1);
  w.Text1->setText(QString());
  typeInto(*w.Text1, c.items[3].left(3));
  EXPECT_EQ(w.List1->listCount(), c.items.size());
  EXPECT_EQ(w.List1->listIndex(), 1);
  EXPECT_EQ(w.txtFields(2).text(), c.items[1]);
}

// Each opening starts again from the first item.
TEST_P(ListWindowTest, ReopeningSelectsTheFirstItemAgain) {
  ListWindow &w = GetParam().window();
  open(w);
  clickRow(*w.List1, 2);
  w.unload();
  open(w);
  EXPECT_EQ(w.List1->listIndex(), 0);
  EXPECT_EQ(w.txtFields(2).text(), GetParam().items[0]);
}

// Each user action on the list is one click: a press that moves the selection,
// a click on the selected row, and a double-click, which clicks first.
TEST_P(ListWindowTest, EveryActionOnTheListIsOneClick) {
  ListWindow &w = GetParam().window();
  open(w);
  int clicks = 0, doubleClicks = 0;
  const auto click = w.List1->onClick;
  w.List1->onClick = [&] {
    ++clicks;
    click();
  };
  w.List1->onDblClick = [&] { ++doubleClicks; };
  QListWidget *list = w.List1->list();
  auto at = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
  clickRow(*w.List1, 1);
  EXPECT_EQ(clicks, 1);
  clickRow(*w.List1, 1);
  EXPECT_EQ(clicks, 2);
  // A double-click arrives as the desktop delivers it: a click, then a second
  // press that comes with the double-click event.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(2));
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(2));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at(2));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(2));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(w.txtFields(2).text(), GetParam().items[2]);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWindowTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.caption); });

TEST_F(ListsTest, AddAndDeleteSitOnTheWindowForMedicationsAndInTheFrameForIllnesses) {
  open(medications());
  open(illnesses());
  EXPECT_EQ(medications().cmdAdd->container(), static_cast<ui::Container *>(&medications()));
  EXPECT_EQ(illnesses().cmdAdd->container(), illnesses().Frame1.get());
  // Over the top edge of the detail panel, and in front of it.
  QWidget *panel = medications().Frame1->widget();
  QWidget *add = medications().cmdAdd->widget();
  EXPECT_TRUE(add->geometry().intersects(panel->geometry()));
  const QObjectList order = add->parentWidget()->children();
  EXPECT_GT(order.indexOf(add), order.indexOf(panel));
  for (ListWindow *w : {&medications(), &illnesses()}) {
    EXPECT_EQ(w->cmdAdd->widget()->accessibleName(), QStringLiteral("Add"));
    EXPECT_EQ(w->cmdDelete->widget()->accessibleName(), QStringLiteral("Delete"));
  }
}

} // namespace

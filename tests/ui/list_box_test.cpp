#include "ui/form.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListForm : public ui::Form {
public:
  ListForm() : Form(QStringLiteral("ListForm")) {}
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::ListBox> List1{"List1"};
  QStringList clicks; // the selected text at each click
  QStringList events; // "click <row>" and "double <row>", in order

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("List"), .clientWidth = 4000, .clientHeight = 3000};
  }
  void design() override {
    textBox(Text1, nullptr, {100, 100, 2000, 300});
    listBox(List1, nullptr, {100, 500, 2000, 2000});
    for (const char *item : {"one", "two", "three"})
      List1->addItem(QString::fromLatin1(item));
    tabOrder({Text1.get(), List1.get()});
  }
  void bind() override {
    List1->onClick = [this] {
      clicks << List1->text();
      events << QStringLiteral("click ") + List1->text();
    };
    List1->onDblClick = [this] { events << QStringLiteral("double ") + List1->text(); };
  }
};

// The focus arriving by Tab selects nothing and so clicks nothing; keys and
// code that change the selection click once each, with the new text readable.
TEST(ListBox, ClicksFollowTheSelectionNotTheFocus) {
  ListForm f;
  f.show();
  f.window()->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.List1->list());
  EXPECT_EQ(f.clicks, QStringList());
  EXPECT_EQ(f.List1->listIndex(), -1);

  QTest::keyClick(f.List1->list(), Qt::Key_Down);
  ASSERT_EQ(f.clicks.size(), 1);
  EXPECT_FALSE(f.clicks.back().isEmpty());
  EXPECT_EQ(f.clicks.back(), f.List1->text());
  f.List1->setListIndex(2);
  ASSERT_EQ(f.clicks.size(), 2);
  EXPECT_EQ(f.clicks.back(), QStringLiteral("three"));
  EXPECT_EQ(f.List1->listIndex(), 2);
  f.unload();
}

// Enter on a row is its double-click, after the click of that row: a row the
// focus only made current (Tab) is clicked first. Nothing selected, nothing
// current: Enter does nothing.
TEST(ListBox, EnterOnARowIsItsDoubleClick) {
  ListForm f;
  f.show();
  f.window()->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QListWidget *list = f.List1->list();
  ASSERT_EQ(QApplication::focusWidget(), list);
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
  const QString first = list->item(0)->text();
  EXPECT_EQ(f.events.join(QLatin1Char(',')),
            QStringLiteral("click %1,double %1,click two,double two").arg(first));

  list->clear();
  f.events.clear();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(f.events, QStringList());
  f.unload();
}

} // namespace

// Clicks on text boxes and list boxes arrive as the user makes them.
#include "ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PickForm : public ui::Form {
public:
  PickForm() : Form(QStringLiteral("PickForm")) {}
  ui::Ref<ui::TextBox> Memo{"Memo"};
  ui::Ref<ui::TextBox> Line{"Line"};
  ui::Ref<ui::ListBox> Pick{"Pick"};
  ui::Ref<ui::ComboBox> Names{"Names"};
  QStringList events;

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Pick"), .clientWidth = 6000, .clientHeight = 3000};
  }
  void design() override {
    textBox(Memo, nullptr, {150, 150, 2500, 1200}, {.multiLine = true});
    textBox(Line, nullptr, {150, 1500, 2500, 300}, {});
    listBox(Pick, nullptr, {3000, 150, 2500, 2000}, {});
    for (const char *row : {"one", "two", "three"})
      Pick->addItem(QString::fromLatin1(row));
    combo(Names, nullptr, {150, 2000, 2500, 315}, {});
    for (const char *row : {"one", "two"})
      Names->addItem(QString::fromLatin1(row));
  }
  void bind() override {
    Memo->onClick = [this] { events << QStringLiteral("memo"); };
    Line->onClick = [this] { events << QStringLiteral("line"); };
    Pick->onClick = [this] { events << QStringLiteral("click ") + Pick->list(Pick->listIndex()); };
    Pick->onDblClick = [this] { events << QStringLiteral("dbl ") + Pick->list(Pick->listIndex()); };
    Names->onClick = [this] { events << QStringLiteral("pick ") + Names->text(); };
  }
};

QPoint row(ui::ListBox &l, int i) { return l.list()->visualItemRect(l.list()->item(i)).center(); }

TEST(ClickEvents, TextBoxClickIsAPressAndReleaseInsideEvenWithFocus) {
  PickForm f;
  f.show();
  QWidget *memo = qobject_cast<QPlainTextEdit *>(f.Memo->widget())->viewport();
  QTest::mouseClick(memo, Qt::LeftButton);
  QTest::mouseClick(memo, Qt::LeftButton); // it has the focus now
  QTest::mouseClick(f.Line->widget(), Qt::LeftButton);
  // Released outside the box: no click. A right click is none either.
  QTest::mousePress(f.Line->widget(), Qt::LeftButton);
  QTest::mouseRelease(f.Line->widget(), Qt::LeftButton, {}, QPoint(-5, -5));
  QTest::mouseClick(f.Line->widget(), Qt::RightButton);
  EXPECT_EQ(f.events, (QStringList{"memo", "memo", "line"}));
  f.unload();
}

TEST(ClickEvents, ListDoubleClickComesAfterTheClickOfItsRow) {
  PickForm f;
  f.show();
  QWidget *v = f.Pick->list()->viewport();
  // As a user makes it: press, release, press, double-click, release.
  QTest::mousePress(v, Qt::LeftButton, {}, row(*f.Pick, 1));
  QTest::mouseRelease(v, Qt::LeftButton, {}, row(*f.Pick, 1));
  QTest::mousePress(v, Qt::LeftButton, {}, row(*f.Pick, 1));
  QTest::mouseDClick(v, Qt::LeftButton, {}, row(*f.Pick, 1));
  QTest::mouseRelease(v, Qt::LeftButton, {}, row(*f.Pick, 1));
  // A platform that sends the double-click alone still gets the click first.
  QTest::mouseDClick(v, Qt::LeftButton, {}, row(*f.Pick, 2));
  QTest::mouseDClick(v, Qt::LeftButton, {}, row(*f.Pick, 2));
  // A plain click after that is one click; the keyboard moving the selection is one too.
  QTest::mouseClick(v, Qt::LeftButton, {}, row(*f.Pick, 0));
  QTest::keyClick(f.Pick->list(), Qt::Key_Down);
  EXPECT_EQ(f.events, (QStringList{"click two", "dbl two", "click three", "dbl three",
                                   "click three", "dbl three", "click one", "click two"}));
  f.unload();
}

TEST(ClickEvents, ComboClickIsAPickNotATypedName) {
  PickForm f;
  f.show();
  QComboBox *c = f.Names->combo();
  c->setFocus();
  QTest::keyClicks(c, QStringLiteral("two"));
  QTest::keyClick(c, Qt::Key_Return);
  f.Line->setFocus(); // leaving the box confirms the typed name too
  QTest::keyClick(c, Qt::Key_Up);
  EXPECT_EQ(f.events, (QStringList{"pick one"}));
  f.unload();
}

TEST(ClickEvents, CaretCountsALineBreakAsTwoCharacters) {
  PickForm f;
  f.show();
  f.Memo->setText(QStringLiteral("ab\r\ncd"));
  f.Memo->setSelStart(6);
  EXPECT_EQ(f.Memo->selStart(), 6);
  f.Memo->setSelStart(4);
  EXPECT_EQ(f.Memo->selStart(), 4);
  EXPECT_EQ(qobject_cast<QPlainTextEdit *>(f.Memo->widget())->textCursor().position(), 3);
  f.unload();
}

} // namespace

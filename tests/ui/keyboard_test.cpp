// Working a window from the keyboard: Tab order, Enter on buttons, Escape,
// Ctrl+F4, and the focus mark clear of text.
#include "ui/color.h"
#include "ui/mdi_child_form.h"
#include "ui/mdi_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Controls of both kinds of window: two text boxes, a combo box, a check box
// and two buttons, with a windowless label between them that takes no focus.
struct KeyControls {
  ui::Ref<ui::TextBox> Text1{"Text1"};
  ui::Ref<ui::TextBox> Text2{"Text2"};
  ui::Ref<ui::ComboBox> Combo1{"Combo1"};
  ui::Ref<ui::CheckBox> Check1{"Check1"};
  ui::Ref<ui::CommandButton> CmdOK{"CmdOK"};
  ui::Ref<ui::CommandButton> CmdCancel{"CmdCancel"};
  int oks = 0;
  bool ownOrder = false;
  bool escapeCancels = false;

  void create(ui::Form &f) {
    f.textBox(Text1, nullptr, {120, 120, 2000, 300}, {.text = QStringLiteral("one")});
    f.label(nullptr, {120, 500, 2000, 255}, {.caption = QStringLiteral("Caption")});
    f.textBox(Text2, nullptr, {120, 800, 2000, 300}, {.text = QStringLiteral("two")});
    f.combo(Combo1, nullptr, {120, 1200, 2000, 315}, {.text = QStringLiteral("three")});
    f.checkBox(Check1, nullptr, {120, 1600, 2000, 255}, {.caption = QStringLiteral("Check")});
    f.button(CmdOK, nullptr, {120, 2000, 1000, 375}, {.caption = QStringLiteral("OK")});
    f.button(CmdCancel, nullptr, {1200, 2000, 1000, 375}, {.caption = QStringLiteral("Cancel")});
    if (escapeCancels)
      CmdCancel->setCancel();
    if (ownOrder)
      f.tabOrder({Combo1.get(), Text2.get(), CmdCancel.get(), Text1.get(), CmdOK.get()});
  }
  void wire(ui::Form &f) {
    CmdOK->onClick = [this] { ++oks; };
    CmdCancel->onClick = [&f] { f.unload(); };
  }
};

class KeyForm : public ui::Form, public KeyControls {
public:
  KeyForm() : Form(QStringLiteral("KeyForm")) {}

protected:
  ui::WindowProps windowProps() const override { return {.caption = QStringLiteral("Keys")}; }
  void design() override { create(*this); }
  void bind() override { wire(*this); }
};

class KeyFrame : public ui::MdiForm {
public:
  KeyFrame() : MdiForm(QStringLiteral("KeyFrame")) {}

protected:
  ui::WindowProps windowProps() const override { return {.caption = QStringLiteral("Frame")}; }
  void design() override {}
};

class KeyChild : public ui::MdiChildForm, public KeyControls {
public:
  explicit KeyChild(KeyFrame &frame) : MdiChildForm(QStringLiteral("KeyChild")), frame_(frame) {}
  ui::MdiForm *mdiParent() const override { return &frame_; }

protected:
  ui::WindowProps windowProps() const override { return {.caption = QStringLiteral("Child")}; }
  void design() override { create(*this); }
  void bind() override { wire(*this); }

private:
  KeyFrame &frame_;
};

// The name of the control holding the window's focus, else what holds it.
QString focused(const ui::Form &f) {
  for (QWidget *w = f.window()->focusWidget(); w; w = w->parentWidget())
    for (const auto &c : f.controls())
      if (c->widget() == w)
        return c->name();
  QWidget *w = f.window()->focusWidget();
  return w ? QString::fromLatin1(w->metaObject()->className()) + "/" + w->objectName() : QString();
}

void press(const ui::Form &f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(f.window()->focusWidget(), key, mods);
}

// Tabs once round the window from its first control, then once back.
void expectTabCycle(ui::Form &f, const QStringList &order) {
  f.control(order.front())->widget()->setFocus();
  QStringList seen{focused(f)};
  for (qsizetype i = 0; i < order.size(); ++i) {
    press(f, Qt::Key_Tab);
    seen << focused(f);
  }
  EXPECT_EQ(seen.join(' ').toStdString(),
            (order + QStringList{order.front()}).join(' ').toStdString())
      << "Tab from the last control wraps";
  press(f, Qt::Key_Backtab);
  EXPECT_EQ(focused(f).toStdString(), order.back().toStdString());
}

TEST(Keyboard, TabFollowsDesignOrderOrTheWindowsOwnAndStaysInTheWindow) {
  const QStringList design{"Text1", "Text2", "Combo1", "Check1", "CmdOK", "CmdCancel"};
  // The listed controls follow the first of them; Check1 keeps its place.
  const QStringList own{"Check1", "Combo1", "Text2", "CmdCancel", "Text1", "CmdOK"};
  for (const bool ownOrder : {false, true}) {
    SCOPED_TRACE(ownOrder ? "own order" : "design order");
    KeyForm top;
    top.ownOrder = ownOrder;
    top.show();
    expectTabCycle(top, ownOrder ? own : design);

    // In a hosted window Tab goes round that window, never into the frame.
    KeyFrame frame;
    KeyChild child(frame);
    child.ownOrder = ownOrder;
    child.show();
    expectTabCycle(child, ownOrder ? own : design);
    frame.unload();
  }
}

TEST(Keyboard, EnterAndReturnClickTheFocusedButton) {
  KeyForm f;
  f.show();
  f.CmdOK->setFocus();
  press(f, Qt::Key_Return);
  press(f, Qt::Key_Enter, Qt::KeypadModifier);
  press(f, Qt::Key_Space);
  EXPECT_EQ(f.oks, 3);
  press(f, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(f.oks, 3) << "a modified Enter is left to shortcuts";

  // A button whose click unloads its window.
  f.CmdCancel->setFocus();
  press(f, Qt::Key_Return);
  EXPECT_FALSE(f.isLoaded());
}

TEST(Keyboard, EscapeChangesNothingWithoutACancelButton) {
  KeyForm top;
  top.show();
  KeyFrame frame;
  KeyChild child(frame);
  child.show();
  for (ui::Form *f : {static_cast<ui::Form *>(&top), static_cast<ui::Form *>(&child)}) {
    auto &keys = dynamic_cast<KeyControls &>(*f);
    for (const QString name : {"Text1", "Combo1", "Check1", "CmdOK", "CmdCancel"}) {
      SCOPED_TRACE(qPrintable(f->name() + " " + name));
      f->control(name)->widget()->setFocus();
      press(*f, Qt::Key_Escape);
      EXPECT_TRUE(f->isLoaded());
      EXPECT_TRUE(f->window()->isVisible());
      EXPECT_EQ(focused(*f).toStdString(), name.toStdString());
    }
    EXPECT_EQ(keys.oks, 0);
    EXPECT_EQ(keys.Text1->text(), "one");
    EXPECT_EQ(keys.Combo1->text(), "three");
    EXPECT_EQ(keys.Check1->value(), 0);
  }
  EXPECT_TRUE(frame.isLoaded());
  frame.unload();
}

// Escape clicks a window's Cancel button from any of its controls, top-level
// or hosted; a Cancel button that cannot be clicked is not clicked by Escape.
TEST(Keyboard, EscapeClicksTheCancelButton) {
  KeyFrame frame;
  for (const QString name : {"Text1", "Combo1", "Check1", "CmdOK"}) {
    for (const bool hosted : {false, true}) {
      SCOPED_TRACE(qPrintable(name + (hosted ? " hosted" : " top-level")));
      KeyForm top;
      KeyChild child(frame);
      ui::Form &f = hosted ? static_cast<ui::Form &>(child) : top;
      dynamic_cast<KeyControls &>(f).escapeCancels = true;
      f.show();
      f.window()->activateWindow();
      QApplication::processEvents();
      f.control(name)->widget()->setFocus();
      press(f, Qt::Key_Escape);
      EXPECT_FALSE(f.isLoaded());
    }
  }
  KeyForm top;
  top.escapeCancels = true;
  top.show();
  top.window()->activateWindow();
  top.CmdCancel->setEnabled(false);
  top.Text1->setFocus();
  press(top, Qt::Key_Escape);
  EXPECT_TRUE(top.isLoaded());
  frame.unload();
}

// Ctrl+F4 closes a hosted window, as its close box does; a top-level window
// is the window manager's to close (Alt+F4).
TEST(Keyboard, CtrlF4ClosesAHostedWindow) {
  KeyForm top;
  top.show();
  top.Text1->setFocus();
  press(top, Qt::Key_F4, Qt::ControlModifier);
  EXPECT_TRUE(top.isLoaded());

  KeyFrame frame;
  KeyChild child(frame);
  child.show();
  child.window()->activateWindow();
  QApplication::processEvents();
  child.Text1->setFocus();
  press(child, Qt::Key_F4, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(child.isLoaded());
  EXPECT_TRUE(frame.isLoaded());
  frame.unload();
}

// The pixels the focus mark changes in `w`: grabbed with the focus on it and
// with the focus on `other`, those in the mark's light or dark (the style's
// own change of a focused row's colours is not the mark).
QRegion markOf(QWidget *w, QWidget *other) {
  other->setFocus();
  QApplication::processEvents();
  const QImage without = w->grab().toImage();
  w->setFocus();
  QApplication::processEvents();
  const QImage with = w->grab().toImage();
  QRegion changed;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y) &&
          (QColor(with.pixel(x, y)) == ui::kLightText || QColor(with.pixel(x, y)) == Qt::black))
        changed += QRect(x, y, 1, 1);
  return changed;
}

class MarkForm : public ui::Form {
public:
  MarkForm() : Form(QStringLiteral("MarkForm")) {}
  ui::Ref<ui::ListBox> List1{"List1"};
  ui::Ref<ui::CheckBox> Check1{"Check1"};
  ui::Ref<ui::CheckBox> Check2{"Check2"};

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Marks"), .clientWidth = 4000, .clientHeight = 4000};
  }
  void design() override {
    listBox(List1, nullptr, {100, 100, 2000, 1500});
    for (const char *item : {"Advil", "Migraine", "Panadol"})
      List1->addItem(QString::fromLatin1(item));
    checkBox(Check1, nullptr, {100, 1800, 2000, 255}, {.caption = QStringLiteral("Exact Match")});
    // Too narrow for one line: the caption wraps onto two.
    checkBox(Check2, nullptr, {100, 2300, 900, 450}, {.caption = QStringLiteral("Exact Match")});
  }
};

// The focus mark goes round a list's current row, inside its border, and
// round a check box's caption, one line or two, never across the text.
TEST(Keyboard, TheFocusMarkStandsClearOfText) {
  MarkForm f;
  f.show();
  f.window()->activateWindow();
  QApplication::processEvents();
  QListWidget *list = f.List1->list();
  list->setCurrentRow(1);
  const QRegion listMark = markOf(list->viewport(), f.Check1->widget());
  const QRect row = list->visualItemRect(list->item(1));
  EXPECT_FALSE(listMark.isEmpty());
  EXPECT_TRUE(QRegion(row).contains(listMark.boundingRect())) << "the mark leaves the row";
  EXPECT_TRUE((listMark & row.adjusted(2, 2, -2, -2)).isEmpty())
      << "the mark crosses the row's text";

  for (ui::CheckBox *box : {f.Check1.get(), f.Check2.get()}) {
    auto *w = static_cast<QAbstractButton *>(box->widget());
    const QRegion mark = markOf(w, list);
    EXPECT_FALSE(mark.isEmpty());
    // The caption's ink: its pixels unlike the face, with the focus elsewhere.
    list->setFocus();
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    const QRgb face = img.pixel(img.width() - 1, img.height() / 2);
    QStyleOptionButton opt;
    opt.initFrom(w);
    const QRect contents = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, w);
    QRegion ink;
    for (int y = 0; y < img.height(); ++y)
      for (int x = contents.left(); x < img.width(); ++x)
        if (img.pixel(x, y) != face)
          ink += QRect(x, y, 1, 1);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE((mark & ink).isEmpty())
        << box->name().toStdString() << ": the mark crosses the caption";
  }
  f.unload();
}

} // namespace

#pragma once
// What the keyboard walks share: opening windows as a person meets them, the
// Tab cycle from a control, and which controls are told they have the focus.

#include "../support/quiet_desk.h"
#include "app/forms.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "testing/doubles.h"
#include "ui/accessibility.h"
#include "ui/mdi_child_form.h"
#include "ui/mdi_form.h"
#include "ui/msgbox.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace walk {

// Every control told it has the focus (its own focus-in, which its
// handlers and the screen reader go by), with whether a person could see it
// then. Watched on each control, so a focus the program takes back before
// the control hears of it is not counted.
struct FocusTold {
  QPointer<QWidget> widget;
  QString name;
  bool seen = false;
};

inline std::vector<FocusTold> &told() {
  static std::vector<FocusTold> list;
  return list;
}

// A person sees `w` where, at some point of it, the window shows `w` (or a
// part of it) in front: no sibling, section or hosted window covers it there.
inline bool shownInFront(QWidget *w) {
  if (!w || !w->isVisible())
    return false;
  QWidget *top = w->window();
  for (int gy = 1; gy < 8; ++gy)
    for (int gx = 1; gx < 8; ++gx) {
      const QPoint at(w->width() * gx / 8, w->height() * gy / 8);
      QWidget *hit = top->childAt(w->mapTo(top, at));
      // A stand-in the mouse passes through shows what lies under it.
      QWidget *self = w->testAttribute(Qt::WA_TransparentForMouseEvents) ? w->parentWidget() : w;
      if (hit && (hit == self || (self == w && w->isAncestorOf(hit))))
        return true;
    }
  return false;
}

inline QString nameOf(QWidget *w);

class FocusWatch : public QObject {
protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::FocusIn)
      if (auto *w = qobject_cast<QWidget *>(o);
          w && !w->isWindow() && !w->inherits("QMenu") && !w->inherits("QMenuBar"))
        told().push_back({w, nameOf(w), shownInFront(w)});
    return false;
  }
};

// Watches every widget there is now.
inline void watchFocus() {
  static FocusWatch *watch = new FocusWatch;
  for (QWidget *w : QApplication::allWidgets())
    w->installEventFilter(watch);
}

class Walk : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(desk.take());
    told().clear();
    app::resetForms();
  }
  void TearDown() override {
    app::resetForms();
    desk.leave();
  }
  // Opens a window as the program does, the patient window behind it, and
  // makes it the one the keyboard works in.
  static bool open(ui::Form &f) {
    app::forms().Form1.show();
    f.show();
    QApplication::processEvents();
    if (!f.isLoaded() || !f.window()->isVisible())
      return false;
    f.window()->activateWindow();
    if (auto *child = dynamic_cast<ui::MdiChildForm *>(&f))
      child->mdiParent()->mdiArea()->setActiveSubWindow(child->subWindow());
    QApplication::processEvents();
    watchFocus();
    return true;
  }
  QuietDesk desk;
};

// The first control of `f` a person sees and Tab stops at, in design order.
inline QWidget *firstStop(const ui::Form &f) {
  for (const auto &c : f.controls())
    if (QWidget *w = c->widget();
        w && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && shownInFront(w))
      return w;
  return nullptr;
}

// The stops of Tab once round from `start`, `start` first.
inline std::vector<QWidget *> tabCycle(QWidget *start, int most = 200) {
  start->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  std::vector<QWidget *> stops{QApplication::focusWidget()};
  for (int i = 0; i < most; ++i) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
      break;
    QTest::keyClick(focus, Qt::Key_Tab);
    if (QApplication::focusWidget() == stops.front())
      break;
    stops.push_back(QApplication::focusWidget());
  }
  return stops;
}

inline QString nameOf(QWidget *w) {
  QAccessibleInterface *a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  return a ? a->text(QAccessible::Name) : QString();
}

inline QString valueOf(QWidget *w) {
  QAccessibleInterface *a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  return a ? a->text(QAccessible::Value) : QString();
}

inline std::string describe(QWidget *w) {
  if (!w)
    return "nothing";
  return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                    : w->objectName())
             .toStdString() +
         " \"" + nameOf(w).toStdString() + "\"";
}

} // namespace walk

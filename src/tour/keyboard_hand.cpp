// The road's keyboard hand: every step done with keys alone, sent to the
// widget a person's keys reach (the open menu, else the focused control), so
// the program has to have put the focus where the next key is wanted.
#include "app/forms.h"
#include "tour/hand_helpers.h"
#include "tour/input.h"
#include "tour/road.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tour {

namespace {

// More Tab presses than any window has stops, so a stop Tab never reaches
// ends the walk instead of going round for ever.
constexpr int kMaxTabs = 150;

QString windowName(const ui::Form &f) { return QStringLiteral("\"%1\"").arg(f.name()); }

// What a key goes to: the open menu, else the widget with the focus.
QWidget *keyTarget() {
  if (QWidget *popup = QApplication::activePopupWidget())
    return popup;
  return QApplication::focusWidget();
}

QString pressKey(Pace &pace, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (pace.interrupted())
    return interruptedError();
  if (!keyTarget())
    return QStringLiteral("no window has the keyboard focus");
  Sending sending;
  sendKey(key, mods);
  return {};
}

bool focusIn(const QWidget *w) {
  const QWidget *focus = QApplication::focusWidget();
  return focus && (focus == w || w->focusProxy() == focus);
}

// Tab, as a person does, until the focus is on `w` of the window `f`.
QString tabTo(Pace &pace, const ui::Form &f, QWidget *w, const QString &what) {
  for (int presses = 0; presses <= kMaxTabs; ++presses) {
    if (focusIn(w))
      return {};
    QWidget *focus = QApplication::focusWidget();
    // In the frame, Tab goes on from a hosted window through the frame's bars.
    const QWidget *round = f.window() ? f.window()->window() : nullptr;
    if (!focus || !round || (focus != round && !round->isAncestorOf(focus)))
      return QStringLiteral("the keyboard focus is not in the window %1 (it is on %2)")
          .arg(windowName(f), focus ? focus->objectName() : QStringLiteral("nothing"));
    if (QString e = pressKey(pace, Qt::Key_Tab); !e.isEmpty())
      return e;
  }
  return QStringLiteral("Tab does not reach %1").arg(what);
}

// Moves with `key` until `current()` is `wanted`, at most `limit` times.
QString moveTo(Pace &pace, Qt::Key key, int limit, const std::function<QAction *()> &current,
               const QAction *wanted, const QString &sofar) {
  for (int i = 0; i <= limit; ++i) {
    if (current() == wanted)
      return {};
    if (QString e = pressKey(pace, key); !e.isEmpty())
      return e;
  }
  return QStringLiteral("the arrows do not reach the menu item \"%1\"").arg(sofar);
}

class KeyboardHand : public Hand {
public:
  // Tab to the control; a button takes the space bar, a box is entered.
  QString press(Pace &pace, const Target &control) override {
    ui::Control *c = control.control();
    const QString what = control.name();
    if (!c)
      return what + QStringLiteral(" is not there");
    QWidget *w = c->widget();
    if (!w)
      return what + QStringLiteral(" takes no keyboard focus");
    if (!w->isVisible() || !w->isEnabled())
      return what + QStringLiteral(" cannot be reached");
    if (QString e = tabTo(pace, c->form(), w, what); !e.isEmpty())
      return e;
    return qobject_cast<QAbstractButton *>(w) ? pressKey(pace, Qt::Key_Space) : QString();
  }

  // Tab to the list, the arrows to the row, the space bar where the arrows
  // only made it current; Enter for a double-click.
  QString pick(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text,
               bool twice) override {
    ui::ListBox *box = list.get();
    const QString what = Target(list).name();
    if (!box)
      return what + QStringLiteral(" is not there");
    QListWidget *w = box->list();
    const int row = rowOf(w, text);
    if (row < 0)
      return QStringLiteral("%1 has no row \"%2\"").arg(what, text);
    if (QString e = tabTo(pace, box->form(), w, what); !e.isEmpty())
      return e;
    for (int i = 0; i <= w->count() && w->currentRow() != row; ++i)
      if (QString e = pressKey(pace, w->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
          !e.isEmpty())
        return e;
    if (w->currentRow() != row)
      return QStringLiteral("the arrows do not reach the row \"%1\" of %2").arg(text, what);
    if (!w->item(row)->isSelected())
      if (QString e = pressKey(pace, Qt::Key_Space); !e.isEmpty())
        return e;
    return twice ? pressKey(pace, Qt::Key_Return) : QString();
  }

  // F10 opens the first menu; Right goes along the titles, Down along the
  // items, Right into a submenu and Enter chooses.
  QString choose(Pace &pace, const QString &path) override {
    QMenuBar *bar = app::forms().MDIForm1.menuBar();
    if (!bar || !bar->isVisible())
      return QStringLiteral("the menu bar is not shown");
    if (QApplication::activePopupWidget())
      return QStringLiteral("a menu is open already");
    const QStringList levels = path.split(QStringLiteral(" > "));
    QAction *title = item(bar->actions(), levels[0]);
    if (!title || !title->isVisible() || !title->isEnabled())
      return QStringLiteral("the menu \"%1\" cannot be chosen").arg(levels[0]);
    if (QString e = pressKey(pace, Qt::Key_F10); !e.isEmpty())
      return e;
    if (!bar->activeAction())
      return QStringLiteral("F10 opens no menu");
    // A menu opens on its first item; where that opens a submenu, Right
    // goes into it first and then on to the next title.
    if (QString e = moveTo(
            pace, Qt::Key_Right, 3 * static_cast<int>(bar->actions().size()),
            [bar] { return bar->activeAction(); }, title, levels[0]);
        !e.isEmpty())
      return e;
    QMenu *menu = title->menu();
    for (int level = 1; level < levels.size(); ++level) {
      const QString sofar = levels.mid(0, level + 1).join(QStringLiteral(" > "));
      if (QString e = waitForMenu(pace, menu, levels.mid(0, level).join(QStringLiteral(" > ")));
          !e.isEmpty())
        return e;
      QAction *a = item(menu->actions(), levels[level]);
      if (!a)
        return QStringLiteral("the menu item \"%1\" is not there").arg(sofar);
      if (!a->isEnabled() || !a->isVisible())
        return QStringLiteral("the menu item \"%1\" cannot be chosen").arg(sofar);
      if (QString e = moveTo(
              pace, Qt::Key_Down, static_cast<int>(menu->actions().size()),
              [menu = QPointer<QMenu>(menu)] { return menu ? menu->activeAction() : nullptr; }, a,
              sofar);
          !e.isEmpty())
        return e;
      const bool last = level + 1 == levels.size();
      if (QString e = pressKey(pace, last ? Qt::Key_Return : Qt::Key_Right); !e.isEmpty())
        return e;
      menu = a->menu();
    }
    return {};
  }

  // A hosted window closes by Ctrl+F4. A top-level window closes by Alt+F4,
  // which the window manager answers by closing the active window: here the
  // hand does as the window manager does, once the window is the active one.
  QString close(Pace &pace, ui::Form &f) override {
    if (!shown(f))
      return {};
    QWidget *focus = QApplication::focusWidget();
    if (f.mdiParent()) {
      if (!focus || !f.window()->isAncestorOf(focus))
        return QStringLiteral("the keyboard focus is not in the window %1").arg(windowName(f));
      if (QString e = pressKey(pace, Qt::Key_F4, Qt::ControlModifier); !e.isEmpty())
        return e;
    } else {
      if (QApplication::activeWindow() != f.window())
        return QStringLiteral("the window %1 is not the active window: Alt+F4 would close another")
            .arg(windowName(f));
      if (pace.interrupted())
        return interruptedError();
      Sending sending;
      f.window()->close();
    }
    // The window beneath takes the keyboard back once the closing is done.
    pace.settle();
    return f.isLoaded() ? QStringLiteral("the window %1 did not close").arg(windowName(f))
                        : QString();
  }
};

} // namespace

Hand &keyboard() {
  static KeyboardHand hand;
  return hand;
}

} // namespace tour

// The road's mouse hand: clicks, double-clicks, menus opened by their
// titles, windows closed by their close boxes.
#include "app/forms.h"
#include "tour/hand_helpers.h"
#include "tour/input.h"
#include "tour/road.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

namespace tour {

namespace {

app::Forms &forms() { return app::forms(); }

QString missing(const Target &control) { return control.name() + QStringLiteral(" is not there"); }

// The hand goes to `pos` of `w` before it acts there; what went wrong if it
// cannot: the walk was interrupted, or the widget went meanwhile (`gone`).
QString approach(Pace &pace, const QPointer<QWidget> &w, QPoint pos, const QString &gone) {
  if (!pace.reach(w, pos))
    return pace.interrupted() ? interruptedError() : gone;
  if (!w || !w->isVisible())
    return gone;
  return {};
}

// A click as the user makes it: the hand goes to the middle of the control,
// then presses and releases there.
QString click(Pace &pace, const Target &control) {
  ui::Control *c = control.control();
  if (!c)
    return missing(control);
  QWidget *w = c->widget();
  QPoint pos;
  if (w) {
    if (!w->isVisible() || !w->isEnabled())
      return missing(control).replace(QStringLiteral("is not there"),
                                      QStringLiteral("cannot be clicked"));
    pos = w->rect().center();
  } else {
    // A windowless control: its container's surface takes the click.
    w = c->container()->surface();
    pos = c->pixelRect().center();
  }
  if (QString e = approach(pace, w, pos, missing(control)); !e.isEmpty())
    return e;
  Sending sending;
  sendClick(w, pos);
  return {};
}

// A click (or double-click) on the row of a list box that reads `text`.
QString clickRow(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text, bool twice) {
  ui::ListBox *box = list.get();
  if (!box)
    return missing(list);
  QListWidget *w = box->list();
  QListWidgetItem *row = w->item(rowOf(w, text));
  if (!row)
    return QStringLiteral("%1 has no row \"%2\"").arg(Target(list).name(), text);
  w->scrollToItem(row);
  const QPoint pos = w->visualItemRect(row).center();
  QPointer<QWidget> viewport = w->viewport();
  if (QString e = approach(pace, viewport, pos, missing(list)); !e.isEmpty())
    return e;
  Sending sending;
  sendClick(viewport, pos, twice);
  return {};
}

// A menu item chosen as a user chooses it: a click on the menu's title in
// the frame's menu bar (which shows the patient window's menus) opens the
// menu, a click on the item chooses it. Levels are separated by " > "
// (captions may hold a slash: "Holidays/UnAvailable Dates"). A greyed item
// cannot be chosen.
QString choose(Pace &pace, const QString &path) {
  QMenuBar *bar = forms().MDIForm1.menuBar();
  if (!bar || !bar->isVisible())
    return QStringLiteral("the menu bar is not shown");
  const QStringList levels = path.split(QStringLiteral(" > "));
  QPointer<QWidget> in = bar;
  QList<QAction *> actions = bar->actions();
  for (int level = 0; level < levels.size(); ++level) {
    const QString sofar = levels.mid(0, level + 1).join(QStringLiteral(" > "));
    QAction *a = item(actions, levels[level]);
    if (!a)
      return QStringLiteral("the menu item \"%1\" is not there").arg(sofar);
    if (!a->isEnabled() || !a->isVisible())
      return QStringLiteral("the menu item \"%1\" cannot be chosen").arg(sofar);
    const QRect r =
        level == 0 ? bar->actionGeometry(a) : static_cast<QMenu *>(in.data())->actionGeometry(a);
    if (r.isEmpty())
      return QStringLiteral("the menu item \"%1\" is not shown").arg(sofar);
    if (QString e = approach(pace, in, r.center(),
                             QStringLiteral("the menu holding \"%1\" closed").arg(sofar));
        !e.isEmpty())
      return e;
    {
      Sending sending;
      sendClick(in, r.center());
    }
    if (level + 1 == levels.size())
      break;
    QMenu *menu = a->menu();
    if (QString e = waitForMenu(pace, menu, sofar); !e.isEmpty())
      return e;
    in = menu;
    actions = menu->actions();
  }
  return {};
}

// Where the close box of a top-level window is, in its coordinates: at the
// right of the title bar the window manager draws; without one (no window
// manager, offscreen), in the window's top right corner.
QPoint closeBox(QWidget *window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  const int title = inner.top() - frame.top();
  if (title > 4)
    return window->mapFromGlobal(
        QPoint(frame.right() - std::max(8, title * 2 / 3), frame.top() + title / 2));
  return {std::max(0, window->width() - 10), std::min(8, window->height() / 2)};
}

// Closes a top-level window as its close box does: the hand goes there and
// the window is asked to close, as the window manager asks.
QString closeWindow(Pace &pace, ui::Form &f) {
  if (!shown(f))
    return {};
  QPointer<QWidget> window = f.window();
  if (QString e = approach(pace, window, closeBox(window),
                           QStringLiteral("the window \"%1\" went").arg(f.name()));
      !e.isEmpty())
    return f.isLoaded() ? e : QString();
  {
    Sending sending;
    window->close();
  }
  return f.isLoaded() ? QStringLiteral("the window \"%1\" did not close").arg(f.name()) : QString();
}

class MouseHand : public Hand {
public:
  QString press(Pace &pace, const Target &control) override { return click(pace, control); }
  QString pick(Pace &pace, const ui::Ref<ui::ListBox> &list, const QString &text,
               bool twice) override {
    return clickRow(pace, list, text, twice);
  }
  QString choose(Pace &pace, const QString &path) override { return tour::choose(pace, path); }
  QString close(Pace &pace, ui::Form &f) override { return closeWindow(pace, f); }
};

} // namespace

Hand &mouse() {
  static MouseHand hand;
  return hand;
}

bool backToPatientWindow(Pace &pace) {
  for (int menus = 0; menus < 8 && QApplication::activePopupWidget(); ++menus) {
    Sending sending;
    QApplication::activePopupWidget()->close();
  }
  const std::vector<ui::Form *> all = app::allForms();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    ui::Form *f = *it;
    if (f == &forms().MDIForm1 || f == &forms().Form1 || f == &forms().Form3)
      continue;
    if (closeWindow(pace, *f) == interruptedError())
      return false;
  }
  return !pace.interrupted();
}

} // namespace tour

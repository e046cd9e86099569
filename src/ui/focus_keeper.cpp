#include "ui/focus_keeper.h"

#include "ui/focus_tab.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QMdiArea>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// Keeps the focus where the person (or the program on purpose) put it. Qt
// moves it by itself: a hosted window passes it on to its next control
// after a change of state (a stale Tab of its own), a window coming back
// gives it to whatever its focus drifted to while it was hidden, a window
// closing leaves no window active where no window manager picks the next.
// Each program window remembers its control, and a focus that arrives by
// itself goes back to it, at once or once its window's change is done; a
// window that closes hands the activation back to the window active before.
class FocusKeeper : public QObject {
public:
  explicit FocusKeeper(QObject *parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
      if (!now && old && !restoring_)
        focusLost(old);
    });
  }

  void give(QWidget *w, Qt::FocusReason reason) {
    const QScopedValueRollback<bool> onPurpose(onPurpose_, true);
    w->setFocus(reason);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
    case QEvent::FocusIn:
      return focusIn(qobject_cast<QWidget *>(watched), static_cast<QFocusEvent *>(e)->reason());
    case QEvent::WindowActivate:
      if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow()) {
        if (!w->isVisible()) {
          // Activated as it went (a menu, where the platform is late).
          giveBackActivation();
        } else if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) {
          activated_.removeAll(nullptr);
          activated_.removeAll(w);
          activated_.append(w);
          QTimer::singleShot(0, this, [w = QPointer<QWidget>(w)] { uncoverFocus(w); });
        }
      }
      return false;
    case QEvent::Hide:
      if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && !restoring_)
        windowGone(w);
      return false;
    default:
      return false;
    }
  }

private:
  // Whether the focus came by itself: a Tab no person pressed (a hosted
  // window passing it on, a hidden control's window passing it along) or a
  // window coming back to the control its focus drifted to.
  bool byItself(Qt::FocusReason reason, const QWidget *kept) const {
    if (onPurpose_)
      return false;
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    return (tab && !canTake(kept)) || reason == Qt::ActiveWindowFocusReason;
  }

  static bool canTake(const QWidget *w) {
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  }

  bool focusIn(QWidget *w, Qt::FocusReason reason) {
    if (!w || restoring_ || w->isWindow() || w->windowType() == Qt::SubWindow ||
        !inProgramWindow(w))
      return false;
    QWidget *root = tabRoot(w);
    if (w->isVisible() && !canBeSeen(w) && shownNow(root)) {
      // Given back to a control hidden meanwhile (a section switched from a
      // menu, a window covered): it goes to the control the window keeps,
      // or the next one a person sees.
      QWidget *to = kept_.value(root);
      if (!to || to == w || !canTake(to) || !canBeSeen(to))
        to = nextSeenControl(w, true);
      if (to) {
        const QScopedValueRollback<bool> guard(restoring_, true);
        to->setFocus(Qt::OtherFocusReason);
        kept_[tabRoot(to)] = to;
        showInItsArea(to);
        return true;
      }
    }
    // The keyboard brings a control into view; a click is on one in view.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      showInItsArea(w);
    if (reason == Qt::PopupFocusReason)
      return false;
    QPointer<QWidget> &kept = kept_[root];
    if (!kept || kept == w || tabRoot(kept) != root || !byItself(reason, kept)) {
      kept = w;
      return heldBack(w);
    }
    if (canTake(kept)) {
      // Back where it was; the control it drifted to never takes it (a text
      // box would select its text for a focus that came by Tab).
      const QScopedValueRollback<bool> guard(restoring_, true);
      kept->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // Hidden for the moment (its window changing state): back to it once
    // the change is done.
    QTimer::singleShot(0, this, [this, root = QPointer<QWidget>(root)] { restoreLater(root); });
    return heldBack(w);
  }

  // A control hidden for the moment (its window changing state, where Qt
  // hands the focus on) hears of the focus, and so does a screen reader,
  // only once it shows again; if it does not, the focus goes to one that does.
  bool heldBack(QWidget *w) {
    if (w->isVisible())
      return false;
    QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
      if (!w || QApplication::focusWidget() != w)
        return;
      if (w->isVisible() && canBeSeen(w)) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &in);
        QAccessibleEvent told(w.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&told);
      } else if (QWidget *next = nextSeenControl(w, true); next && shownNow(tabRoot(w))) {
        const QScopedValueRollback<bool> guard(restoring_, true);
        next->setFocus(Qt::OtherFocusReason);
        kept_[tabRoot(next)] = next;
      }
    });
    return true;
  }

  // The shown windows the desktop keeps above `window` (those it owns) that
  // wholly cover `w`.
  static QWidget *coveredBy(const QWidget *w, const QWidget *window) {
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top != window && top->isVisible() && !top->isMinimized() && top->windowHandle() &&
          top->windowHandle()->transientParent() == window->windowHandle() &&
          top->frameGeometry().contains(r))
        return top;
    return nullptr;
  }

  // A window that comes back with its focus under a window it owns (the
  // desktop keeps that one above): the focus goes to the next control a
  // person sees, or, with none left uncovered, the keyboard goes to the
  // window on top.
  static void uncoverFocus(QWidget *window) {
    QWidget *focus = QApplication::focusWidget();
    if (!window || !focus || focus->window() != window || QApplication::activeWindow() != window)
      return;
    QWidget *cover = coveredBy(focus, window);
    if (!cover)
      return;
    // Once round the window at most (a window holds far fewer controls).
    QWidget *w = focus;
    for (int i = 0; i < 1000; ++i) {
      w = nextSeenControl(w, true);
      if (!w || w == focus)
        break;
      if (!coveredBy(w, window)) {
        setFocusOnPurpose(w);
        return;
      }
    }
    cover->activateWindow();
  }

  static bool shownNow(const QWidget *root) {
    return root && root->isVisible() && !(root->windowState() & Qt::WindowMinimized) &&
           !(root->window()->windowState() & Qt::WindowMinimized);
  }

  // Scrolls every area the control lies in so that it shows: a window too
  // large for the screen, the frame's area that hosts windows.
  static void showInItsArea(QWidget *w) {
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
      if (auto *scroller = qobject_cast<QScrollArea *>(p)) {
        scroller->ensureWidgetVisible(w, 0, 0);
      } else if (auto *area = qobject_cast<QMdiArea *>(p)) {
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        const QRect view = area->viewport()->rect();
        scrollBy(area->horizontalScrollBar(), r.left(), r.right(), view.left(), view.right());
        scrollBy(area->verticalScrollBar(), r.top(), r.bottom(), view.top(), view.bottom());
      }
      if (p->isWindow())
        break;
    }
  }

  // Moves `bar` so that [from, to] lies within [low, high], its start first.
  static void scrollBy(QScrollBar *bar, int from, int to, int low, int high) {
    if (!bar || bar->maximum() == bar->minimum())
      return;
    int by = 0;
    if (to > high)
      by = to - high;
    if (from - by < low)
      by = from - low;
    bar->setValue(bar->value() + by);
  }

  void restoreLater(QWidget *root) {
    if (!root)
      return;
    QPointer<QWidget> &kept = kept_[root];
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus == kept || tabRoot(focus) != root)
      return;
    if (canTake(kept)) {
      const QScopedValueRollback<bool> guard(restoring_, true);
      kept->setFocus(Qt::OtherFocusReason);
    } else if (root->isVisible() && !(root->windowState() & Qt::WindowMinimized)) {
      // The control went for good (hidden in a window still shown): the
      // focus stays where Qt put it. Hidden with its window, it is kept.
      kept = focus;
    }
  }

  // The control with the focus was hidden and Qt found no other: the next
  // control round the window that a person can see takes it, as Tab would.
  void focusLost(QWidget *old) {
    QWidget *window = old->window();
    if (!inProgramWindow(old) || QApplication::activeWindow() != window ||
        QApplication::activePopupWidget())
      return;
    if (QWidget *next = nextSeenControl(old, true)) {
      const QScopedValueRollback<bool> guard(restoring_, true);
      next->setFocus(Qt::OtherFocusReason);
      kept_[tabRoot(next)] = next;
    }
  }

  void windowGone(QWidget *window) {
    activated_.removeAll(window);
    kept_.remove(window);
    giveBackActivation();
  }

  // Where no shown window is active once the events in hand are done, the
  // window active before takes the keyboard back, its control with it.
  void giveBackActivation() {
    activated_.removeAll(nullptr);
    if (activated_.isEmpty())
      return;
    QTimer::singleShot(0, this, [beneath = activated_.last()] {
      QWidget *active = QApplication::activeWindow();
      if (beneath && beneath->isVisible() && (!active || !active->isVisible()))
        beneath->activateWindow();
    });
  }

  bool restoring_ = false;
  // While the person or code moves the focus on purpose.
  bool onPurpose_ = false;
  // Each window's (or hosted window's) control, by the window.
  QHash<QWidget *, QPointer<QWidget>> kept_;
  QList<QPointer<QWidget>> activated_;
};

QPointer<FocusKeeper> &keeper() {
  static QPointer<FocusKeeper> k;
  return k;
}

} // namespace

void installFocusKeeper() {
  if (keeper() || !qApp)
    return;
  keeper() = new FocusKeeper(qApp);
  qApp->installEventFilter(keeper());
}

void setFocusOnPurpose(QWidget *w, Qt::FocusReason reason) {
  if (keeper())
    keeper()->give(w, reason);
  else
    w->setFocus(reason);
}

} // namespace ui

#include "ui/menu_keyboard.h"

#include "ui/form.h"
#include "ui/surface.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace ui {

namespace {

// The program's window that holds `w`, if any.
Form *formOf(QWidget *w) {
  for (; w; w = w->parentWidget())
    if (SurfaceHooks *hooks = surfaceHooks(w))
      if (auto *f = dynamic_cast<Form *>(hooks->owner))
        return f;
  return nullptr;
}

// The menu bar of the frame that hosts the focused window.
QMenuBar *menuBarFor(QWidget *focus) {
  auto *main = qobject_cast<QMainWindow *>(focus ? focus->window() : nullptr);
  if (!main || !formOf(focus))
    return nullptr;
  QMenuBar *bar = main->menuBar();
  return bar && bar->isVisible() ? bar : nullptr;
}

// The frame's bar whose own menu `menu` is (not a submenu), if any.
QMenuBar *barOf(QMenu *menu) {
  for (QWidget *w = menu ? menu->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto *main = qobject_cast<QMainWindow *>(w)) {
      QMenuBar *bar = main->menuBar();
      return bar && bar->actions().contains(menu->menuAction()) ? bar : nullptr;
    }
  return nullptr;
}

// The hosted window the focused control lies in.
QMdiSubWindow *hostedWindowOf(QWidget *w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
      return sub;
  return nullptr;
}

bool openFirstMenu(QMenuBar *bar) {
  for (QAction *a : bar->actions())
    if (a->isVisible() && a->isEnabled() && a->menu()) {
      bar->setActiveAction(a);
      return true;
    }
  return false;
}

class MenuKeyboard : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
    case QEvent::KeyPress: {
      auto *k = static_cast<QKeyEvent *>(e);
      // The widget the key goes to (the first this filter sees it at).
      auto *focus = qobject_cast<QWidget *>(watched);
      const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
      if (auto *menu = qobject_cast<QMenu *>(watched);
          menu && k->key() == Qt::Key_Escape && mods == Qt::NoModifier && !leaving_)
        return leaveMenus(menu, k);
      if (!focus || QApplication::activePopupWidget())
        return false;
      // Ctrl+F4 closes the hosted window, as its close box does.
      if (k->key() == Qt::Key_F4 && mods == Qt::ControlModifier &&
          focus == QApplication::focusWidget() && formOf(focus))
        if (QMdiSubWindow *sub = hostedWindowOf(focus)) {
          sub->close();
          return true;
        }
      if (k->key() == Qt::Key_Alt) {
        // The bar is found now, at the first widget the key comes to: the
        // style may give the bar itself the focus when Alt is let go.
        if (mods & ~Qt::AltModifier)
          altBar_ = nullptr;
        else if (QMenuBar *bar = menuBarFor(focus))
          altBar_ = bar;
        return false;
      }
      altBar_ = nullptr;
      if (k->key() == Qt::Key_F10 && mods == Qt::NoModifier)
        if (QMenuBar *bar = menuBarFor(focus))
          return openFirstMenu(bar);
      // Alt with a character: no access key answers it, and it is no typing.
      if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
          !k->text().isEmpty() && formOf(focus))
        return true;
      return false;
    }
    case QEvent::KeyRelease: {
      auto *k = static_cast<QKeyEvent *>(e);
      if (k->key() != Qt::Key_Alt || !altBar_ || k->isAutoRepeat())
        return false;
      QMenuBar *bar = altBar_;
      altBar_ = nullptr;
      return !QApplication::activePopupWidget() && bar->isVisible() && openFirstMenu(bar);
    }
    case QEvent::MouseButtonPress:
      altBar_ = nullptr;
      return false;
    default:
      return false;
    }
  }

private:
  // Escape out of a menu of the bar: the menu closes as usual, which leaves
  // the bar holding the keyboard with nothing shown; the bar then lets go,
  // giving the focus back to the control that had it.
  bool leaveMenus(QMenu *menu, QKeyEvent *k) {
    QPointer<QMenuBar> bar = barOf(menu);
    if (!bar)
      return false;
    leaving_ = true;
    QApplication::sendEvent(menu, k);
    leaving_ = false;
    if (bar && bar->hasFocus() && !QApplication::activePopupWidget()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(bar, &escape);
    }
    return true;
  }

  bool leaving_ = false;
  // The bar a lone Alt opens: Alt is down and no other key or click came since.
  QPointer<QMenuBar> altBar_;
};

} // namespace

void installMenuKeyboard() {
  static QPointer<MenuKeyboard> filter;
  if (filter || !qApp)
    return;
  filter = new MenuKeyboard(qApp);
  qApp->installEventFilter(filter);
}

} // namespace ui

#include "tour/input.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <utility>

// Qt's entry points for input that a window system delivers, exported by Qt
// GUI for input that does not come through the platform plugin. Input sent
// there takes a person's way: Qt makes the pointer's move to the click, tells
// a double-click by the time between presses, finds the widget under the
// pointer (or the open menu), gives it the focus and tries the shortcuts
// before the focused widget has the key. Events sent straight to a widget
// would skip all that and would not be spontaneous: the focus would stay
// where it was, and the tour could not tell them from Qt's own.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString &text, bool autorep,
                                    ushort count);
QT_END_NAMESPACE

namespace tour {

namespace {

// The clicks' own clock, in milliseconds. Qt takes a press for the second of
// a double-click by the time since the press before: the road's separate
// clicks lie further apart than that, however fast its pace, and the two
// clicks of a double-click close together.
int clickClock = 0;

void mouse(QWindow *window, QPointF local, QPointF global, QEvent::Type type) {
  const Qt::MouseButtons state =
      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::MouseButtons(Qt::NoButton);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  // A window the press closed takes no release: the window system then
  // reports it with no window, as it does over the desktop.
  qt_handleMouseEvent(window, local, global, state, button, type, Qt::NoModifier, ++clickClock);
}

// Where the keyboard's input goes: the open menu, else the focused widget.
QWindow *keyWindow() {
  QWidget *to = QApplication::activePopupWidget();
  if (!to)
    to = QApplication::focusWidget();
  return to ? to->window()->windowHandle() : nullptr;
}

// The text a key types, as the keyboard reports it with the key.
QString typed(Qt::Key key, Qt::KeyboardModifiers mods) {
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return {};
  switch (key) {
  case Qt::Key_Space:
    return QStringLiteral(" ");
  case Qt::Key_Tab:
    return QStringLiteral("\t");
  case Qt::Key_Return:
    return QStringLiteral("\r");
  default:
    return {};
  }
}

void key(QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers mods) {
  if (QWindow *window = keyWindow())
    qt_handleKeyEvent(window, type, k, mods, typed(k, mods), false, 1);
}

} // namespace

void sendClick(QWidget *w, QPoint pos, bool twice) {
  QWidget *top = w->window();
  QPointer<QWindow> window = top->windowHandle();
  if (!window)
    return;
  const QPointF local = w->mapTo(top, QPointF(pos));
  const QPointF global = top->mapToGlobal(local);
  clickClock += QGuiApplication::styleHints()->mouseDoubleClickInterval();
  // Where the window system has the pointer: the tour moved the real one to
  // the click, a walk that moves none left it where it was.
  const QPointF rest = QCursor::pos(top->screen());
  for (int click = 0; click < (twice ? 2 : 1); ++click) {
    mouse(window, local, global, QEvent::MouseButtonPress);
    mouse(window, local, global, QEvent::MouseButtonRelease);
  }
  // Qt keeps the pointer where the click left it until the window system
  // reports it again; it is told at once where the pointer is, so no control
  // stays lit as under a pointer that never came. A menu the click opened
  // keeps it: the pointer goes on to one of its items, and leaving for
  // another title of the bar would open that one instead.
  if (rest != global && !QApplication::activePopupWidget()) {
    QWindow *under = QGuiApplication::topLevelAt(rest.toPoint());
    if (!under)
      under = window;
    mouse(under, under ? under->mapFromGlobal(rest) : rest, rest, QEvent::MouseMove);
  }
}

void sendKey(Qt::Key k, Qt::KeyboardModifiers mods) {
  // The modifiers go down before the key and come up after it.
  static const std::pair<Qt::KeyboardModifier, Qt::Key> kModifiers[] = {
      {Qt::ShiftModifier, Qt::Key_Shift},
      {Qt::ControlModifier, Qt::Key_Control},
      {Qt::AltModifier, Qt::Key_Alt},
      {Qt::MetaModifier, Qt::Key_Meta}};
  Qt::KeyboardModifiers held;
  for (const auto &[modifier, modifierKey] : kModifiers)
    if (mods & modifier) {
      held |= modifier;
      key(QEvent::KeyPress, modifierKey, held);
    }
  key(QEvent::KeyPress, k, mods);
  key(QEvent::KeyRelease, k, mods);
  for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it)
    if (mods & it->first) {
      held &= ~it->first;
      key(QEvent::KeyRelease, it->second, held);
    }
}

} // namespace tour

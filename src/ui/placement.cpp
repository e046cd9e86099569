/*
 * Keeps top-level windows reachable on their screen. keepOnScreen takes the window's outer
 * rectangle from outerRect, which adds frame margins from decorations (the window's own, another
 * shown framed window's, or an estimate), then onto pulls that rectangle into availableArea. The
 * window moves only when the corner changes. fittingInnerSize subtracts the same margins from the
 * available size to cap an inner size.
 */
#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

// Frame minus inner geometry on each side; a null result, when the two rectangles coincide, is
// read by callers as no known frame.
QMargins framing(const QWidget *w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Only normal windows and dialogs with a frame count as models, since their margins match a main
// window's.
bool framed(const QWidget *w) {
  return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
         !(w->windowFlags() & Qt::FramelessWindowHint);
}

} // namespace

QRect availableArea(const QWidget *window) {
  const QScreen *s =
      window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

QMargins decorations(const QWidget *window) {
  if (window->isVisible())
    if (const QMargins m = framing(window); !m.isNull())
      return m;
  for (const QWidget *other : QApplication::topLevelWidgets())
    if (other != window && other->isVisible() && framed(other))
      if (const QMargins m = framing(other); !m.isNull())
        return m;
  // Last resort: a 4-pixel border plus the style's title height, e.g. a title of 20 gives {4, 24,
  // 4, 4}.
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {4, title + 4, 4, 4};
}

QRect outerRect(const QWidget *window) {
  if (window->isVisible() && !framing(window).isNull())
    return window->frameGeometry();
  const QMargins m = decorations(window);
  const QSize outer = window->size().grownBy(m);
  // Before it is shown, a window's position is where its frame will go.
  if (!window->isVisible())
    return {window->pos(), outer};
  // Shown but without a known frame: geometry is the inner area, so the margins are stepped back
  // out.
  return {window->geometry().topLeft() - QPoint(m.left(), m.top()), outer};
}

QPoint onto(const QRect &outer, const QRect &available) {
  QPoint p = outer.topLeft();
  // Shifting left and up first and clamping to the left and top after means the top left wins for
  // a rectangle larger than the area; e.g. x 500..1499 on 0..1279 moves by 220 to x 280.
  if (outer.right() > available.right())
    p.rx() -= outer.right() - available.right();
  if (outer.bottom() > available.bottom())
    p.ry() -= outer.bottom() - available.bottom();
  p.rx() = std::max(p.x(), available.left());
  p.ry() = std::max(p.y(), available.top());
  return p;
}

void keepOnScreen(QWidget *window) {
  if (!window || !window->isWindow() ||
      (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  // Hidden and never moved: the desktop chooses the place, so nothing is moved yet.
  if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved))
    return;
  const QRect outer = outerRect(window);
  const QPoint to = onto(outer, availableArea(window));
  if (to != outer.topLeft())
    window->move(to);
}

QSize fittingInnerSize(const QWidget *window, QSize wanted) {
  // E.g. an available 1280x1000 with margins {4, 24, 4, 4} leaves room for 1272x972.
  const QSize room = availableArea(window).size().shrunkBy(decorations(window));
  return wanted.boundedTo(room);
}

} // namespace ui

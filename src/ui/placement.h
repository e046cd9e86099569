#pragma once
// Where windows go on the screen. A designed place or a centring made for one
// screen can put part of a window off another (a small screen, a dense one
// that shows fewer logical pixels): a person must still reach its title bar
// and its close button.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The available area (the screen less the desktop's panels) of the screen
// that holds the window, or of the primary screen.
QRect availableArea(const QWidget *window = nullptr);

// The window frame's title bar and borders around the inner area. Once the
// window is on the screen, its own; before, as another shown window of the
// program has them; before any, a typical title bar.
QMargins decorations(const QWidget *window);

// The window's outer rectangle on the screen: where it is, or, before it is
// shown, where it will be.
QRect outerRect(const QWidget *window);

// The top left corner that puts `outer` on `available` with the least move;
// a rectangle larger than the area keeps its top left corner (and so its
// title bar and, as far as it fits, its close button) on it.
QPoint onto(const QRect &outer, const QRect &available);

// Moves a top-level window the least distance that keeps its title bar and
// its close button on the available screen. A window that has never been
// placed, left to the desktop, is placed by the desktop and moved only once
// it is shown.
void keepOnScreen(QWidget *window);

// The largest inner size up to `wanted` whose outer size fits the available
// screen.
QSize fittingInnerSize(const QWidget *window, QSize wanted);

} // namespace ui

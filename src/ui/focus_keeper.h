#pragma once
// The focus stays where the person, or the program on purpose, put it.

#include <Qt>

class QWidget;

namespace ui {

// Changes of window state, windows shown and hidden, never move the focus,
// and a window that closes gives the keyboard back to the one active before
// it. Installed once for the application; later calls do nothing.
void installFocusKeeper();

// Code or a keypress that gives `w` the focus on purpose (a window opening
// on its first control, a handler, Tab): the control the window keeps from
// now on.
void setFocusOnPurpose(QWidget *w, Qt::FocusReason reason = Qt::OtherFocusReason);

} // namespace ui

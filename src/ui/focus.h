#pragma once
// Where the keyboard focus goes and how a person sees it.

class QWidget;

namespace ui {

// Whether a person can see some of the widget: it is shown, and neither it
// nor a container it lies in is wholly covered by siblings in front of it,
// within its window (or hosted window).
bool canBeSeen(const QWidget *w);

// Tab and Shift+Tab in the program's windows go only to controls a person
// can see, round the window (or hosted window) that has the focus. The focus
// stays where the person or the program on purpose put it: changes of window
// state, windows shown and hidden, never move it, and a window that closes
// gives the keyboard back to the one active before it. Installed once for
// the application; later calls do nothing.
void installFocusRules();

// Code that gives `w` the focus on purpose (a window opening on its first
// control, a handler): the control the window keeps from now on.
void setFocusOnPurpose(QWidget *w);

// Every focusable control of the program shows where the keyboard focus is:
// a dotted rectangle inside it, in light and dark dots so it shows on light
// and dark faces alike. Text boxes show their caret instead.
void installFocusMark(QWidget *controlWidget);
// A widget with this property set is marked at its edge (a stand-in over a
// label's text).
inline constexpr char kMarkAtEdge[] = "markAtEdge";

} // namespace ui

#pragma once
// Where the keyboard focus goes and how a person sees it.

class QWidget;

namespace ui {

// Whether a person can see some of the widget: it is shown, and neither it
// nor a container it lies in is wholly covered by siblings in front of it,
// within its window (or hosted window).
bool canBeSeen(const QWidget *w);

// Tab and Shift+Tab in the program's windows go only to controls a person
// can see, round the window (or hosted window) that has the focus. Installed
// once for the application; later calls do nothing.
void installTabToSeenControls();

// Every focusable control of the program shows where the keyboard focus is:
// a dotted rectangle inside it, in light and dark dots so it shows on light
// and dark faces alike. Text boxes show their caret instead.
void installFocusMark(QWidget *controlWidget);

} // namespace ui

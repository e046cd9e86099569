#pragma once
// Tab and Shift+Tab go only to controls a person can see.

class QWidget;

namespace ui {

// Whether a person can see some of the widget: it is shown, and neither it
// nor a container it lies in is wholly covered by siblings in front of it,
// within its window (or hosted window).
bool canBeSeen(const QWidget *w);

// The widget Tab goes round: the window, or the hosted window, that holds `w`.
QWidget *tabRoot(QWidget *w);

// Whether `w` lies in one of the program's windows (not a message box or menu).
bool inProgramWindow(QWidget *w);

// The next (or previous) control round `from`'s window in its Tab order that
// a person can see and that takes Tab; null where there is none.
QWidget *nextSeenControl(QWidget *from, bool forward);

// Sets the Tab order of a window's controls as a person reads them: top to
// bottom, left to right, a group's controls together where the group stands.
// A window whose design gives its own order (marked with kOwnTabOrder on its
// client) keeps it.
void orderTabByLayout(QWidget *client);
inline constexpr char kOwnTabOrder[] = "ownTabOrder";

// Tab and Shift+Tab in the program's windows go only to controls a person
// can see, round the window (or hosted window) that has the focus. Installed
// once for the application; later calls do nothing.
void installTabToSeen();

} // namespace ui

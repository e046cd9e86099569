#pragma once
// What a person must always be able to see and reach on the screen, checked
// on the running program: after each step of the typical road and every few
// events of the input storm, on every screen shape they run on.
#include <QStringList>

namespace screen_checks {

// Every open window of the program lies on the available screen with its
// title bar and close button there, and has a non-empty inner area; the
// patient window shown in the normal state on the wide path has its design
// inner size, its front section showing; every hosted window lies in the
// frame's client area or can be scrolled to; every top-level window shown
// over the frame is the frame's own, so no click on the frame buries it; the
// frame's docked bars are painted across their width. Returns one line per fault,
// naming the window; nothing when all holds.
QStringList problems();

} // namespace screen_checks

#pragma once
// The frame's menus from the keyboard.

class QMainWindow;

namespace ui {

// F10 and a lone Alt press open the frame's first menu from any window it
// hosts; the arrows move, Enter chooses and Escape leaves the menus, the
// focus back on the control that had it. No menu has an access key, so Alt
// with a letter opens nothing and types nothing. Ctrl+F4 closes the hosted
// window that has the focus. Installed once for the application.
void installMenuKeyboard();

} // namespace ui

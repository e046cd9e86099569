#pragma once
// The frame's menus from the keyboard.

class QMainWindow;

namespace ui {

// F10 and a lone Alt press open the frame's first menu from any window it
// hosts; the arrows move, Enter chooses and Escape leaves, as the menus do.
// No menu has an access key, so Alt with a letter opens nothing and types
// nothing. Installed once for the application.
void installMenuKeyboard();

} // namespace ui

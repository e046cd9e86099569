#pragma once

namespace app {

// Settings the windowing system reads as the application starts: call before
// the QApplication is made.
void prepareDisplay();

// What every run of the program's windows starts with: the desktop entry it
// belongs to, the style, the font stand-ins, the screen-reader bridge and where the keyboard
// focus may go.
void installLook();

} // namespace app

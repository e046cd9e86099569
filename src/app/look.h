#pragma once

class QPalette;

namespace app {

// Settings the windowing system reads as the application starts: call before
// the QApplication is made.
void prepareDisplay();

// What every run of the program's windows starts with: the desktop entry it
// belongs to, the style, the palette, the font stand-ins, the screen-reader
// bridge and where the keyboard focus may go.
void installLook();

// The light palette the windows were drawn against: every fixed text colour
// of the designs was chosen to stand on its button face, window and box
// colours.
QPalette designPalette();

// Gives the program that palette whatever the desktop's, now and whenever the
// desktop's palette changes. Installed once; later calls only apply it again.
void keepDesignPalette();

} // namespace app

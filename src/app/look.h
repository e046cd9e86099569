#pragma once

namespace app {

// What every run of the program's windows starts with: the desktop entry it
// belongs to, the style, the font stand-ins and the screen-reader bridge.
void installLook();

} // namespace app

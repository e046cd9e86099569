#pragma once
// Ending the program.

#include <functional>

namespace ui {

// Ends the program at once: no unload handlers run.
void endProgram();
void setEndProgramHandler(std::function<void()> handler);

} // namespace ui

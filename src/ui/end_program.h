#pragma once
// Ending the program.

#include <functional>

namespace ui {

// Ends the program at once: no unload handlers run.
void endProgram();
void setEndProgramHandler(std::function<void()> handler);
// How often the program was asked to end (tests install a handler that counts).
inline int endProgramRequests = 0;

} // namespace ui

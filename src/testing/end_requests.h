#pragma once
// Tests and benchmarks run many programs' worth of windows in one process:
// there, ending the program only counts that it was asked for.
#include "ui/end_program.h"

namespace ui {

inline int endProgramRequests = 0;

inline void countEndProgramRequests() {
  setEndProgramHandler([] { ++endProgramRequests; });
}

} // namespace ui

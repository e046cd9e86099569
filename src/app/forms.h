#pragma once
// One object per window class for the life of the program.

#include "app/frame_window.h"
#include "app/splash_window.h"
#include "patient/patient_window.h"

namespace app {

struct Forms {
  ::MDIForm1 MDIForm1;
  ::Form1 Form1;
  ::Form3 Form3;
};

Forms &forms();
// Tests start from fresh window objects; main releases them before Qt goes.
void resetForms();
void releaseForms();

} // namespace app

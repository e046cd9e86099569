#pragma once
#include <vector>
// One object per window class for the life of the program.

#include "app/frame_window.h"
#include "app/splash_window.h"
#include "clinical/examination_window.h"
#include "clinical/history_window.h"
#include "clinical/operations_window.h"
#include "clinical/prescription_window.h"
#include "lists/expenses_window.h"
#include "lists/find_window.h"
#include "lists/list_window.h"
#include "patient/patient_window.h"
#include "promo/features_window.h"
#include "promo/promotion_window.h"
#include "scheduling/appointments_window.h"
#include "scheduling/holidays_window.h"

#include <vector>

namespace app {

struct Forms {
  ::MDIForm1 MDIForm1;
  ::Form1 Form1;
  ::Form3 Form3;
  ::Form4 Form4;
  ::Form5 Form5;
  ::Form7 Form7;
  ::Form8 Form8;
  ::Form10 Form10;
  ::Form16 Form16;
  ::Form21 Form21;
  ::Form26 Form26;
  ::Form29 Form29;
  ::Form32 Form32;
  ::Form33 Form33;
  ::Form38 Form38;
};

Forms &forms();
// Every window object, the frame first: for code that treats all windows alike.
std::vector<ui::Form *> allForms();
// Tests start from fresh window objects; main releases them before Qt goes.
void resetForms();
void releaseForms();

} // namespace app

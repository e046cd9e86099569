#pragma once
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

// Every window class, the frame first: the one list that Forms and allForms()
// are made from, so a window added here is in both (and so in the tests that
// go through every window).
#define CLINOVA_WINDOWS(X)                                                                         \
  X(MDIForm1)                                                                                      \
  X(Form1)                                                                                         \
  X(Form3)                                                                                         \
  X(Form4)                                                                                         \
  X(Form5)                                                                                         \
  X(Form7)                                                                                         \
  X(Form8)                                                                                         \
  X(Form10)                                                                                        \
  X(Form16)                                                                                        \
  X(Form21)                                                                                        \
  X(Form26)                                                                                        \
  X(Form29)                                                                                        \
  X(Form32)                                                                                        \
  X(Form33)                                                                                        \
  X(Form38)

struct Forms {
#define CLINOVA_WINDOW_MEMBER(name) ::name name;
  CLINOVA_WINDOWS(CLINOVA_WINDOW_MEMBER)
#undef CLINOVA_WINDOW_MEMBER
};

Forms &forms();
// Every window object, the frame first: for code that treats all windows alike.
std::vector<ui::Form *> allForms();
// Tests start from fresh window objects; main releases them before Qt goes.
void resetForms();
void releaseForms();

} // namespace app

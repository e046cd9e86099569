#include "lists/expenses_window.h"

ui::WindowProps Form4::windowProps() const {
  return {.caption = QStringLiteral("Expenses"), .clientWidth = 8205, .clientHeight = 4200};
}

void Form4::design() {}

#include "scheduling/holidays_window.h"

ui::WindowProps Form21::windowProps() const {
  return {.caption = QStringLiteral("Holidays and UnAvailable Dates"),
          .clientWidth = 8835,
          .clientHeight = 5145};
}

void Form21::design() {}

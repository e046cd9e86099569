#include "clinical/examination_window.h"

ui::WindowProps Form10::windowProps() const {
  return {.caption = QStringLiteral("Examination and Treatments"),
          .clientWidth = 10995,
          .clientHeight = 7110};
}

void Form10::design() {}

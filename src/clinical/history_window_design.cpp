#include "clinical/history_window.h"

ui::WindowProps Form29::windowProps() const {
  return {.caption = QStringLiteral("Patient Personal and Medical History"),
          .clientWidth = 11250,
          .clientHeight = 7185};
}

void Form29::design() {}

#include "scheduling/appointments_window.h"

ui::WindowProps Form5::windowProps() const {
  return {.caption = QStringLiteral("Appointments"), .clientWidth = 9840, .clientHeight = 5850};
}

void Form5::design() {}

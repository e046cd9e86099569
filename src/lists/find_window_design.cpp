#include "lists/find_window.h"

ui::WindowProps Form7::windowProps() const {
  return {.caption = QStringLiteral("Find Patients"), .clientWidth = 5340, .clientHeight = 2415};
}

void Form7::design() {}

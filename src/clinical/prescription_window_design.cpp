#include "clinical/prescription_window.h"

ui::WindowProps Form26::windowProps() const {
  return {.caption = QStringLiteral("Print Rx"), .clientWidth = 9165, .clientHeight = 8280};
}

void Form26::design() {}

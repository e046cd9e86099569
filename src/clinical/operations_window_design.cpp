#include "clinical/operations_window.h"

ui::WindowProps Form8::windowProps() const {
  return {.caption = QStringLiteral("Operations / Hospitalizations"),
          .clientWidth = 5760,
          .clientHeight = 7035};
}

void Form8::design() {}

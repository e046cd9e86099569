#include "promo/promotion_window.h"

ui::WindowProps Form38::windowProps() const {
  return {
      .caption = QStringLiteral("Tessaly Works 2000+"), .clientWidth = 4815, .clientHeight = 6075};
}

void Form38::design() {}

#include "promo/features_window.h"

ui::WindowProps Form16::windowProps() const {
  return {
      .caption = QStringLiteral(" Clinova Features"), .clientWidth = 8310, .clientHeight = 8100};
}

void Form16::design() {}

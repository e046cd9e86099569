#include "scheduling/appointments_window.h"

#include "platform/clock.h"
#include "ui/gradient.h"

void Form5::Form_Load() {
  // The second toolbar first; each strip starts its shades afresh.
  ui::PaintStripGradient(PictureButtonsBack(2));
  ui::PaintStripGradient(PictureButtonsBack(0));
  Combo1->setText(platform::clock().shortDate());
  Combo2->setText(platform::clock().shortDate());
}

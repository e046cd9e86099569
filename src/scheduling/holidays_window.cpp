#include "scheduling/holidays_window.h"

#include "platform/clock.h"
#include "ui/gradient.h"

void Form21::bind() {
  Timer1->onTimer = [this] { Timer1_Timer(); };
}

void Form21::Form_Load() {
  ui::PaintStripGradient(PictureButtonsBack(2));
  StartTime = platform::clock().secondsSinceMidnight();
}

void Form21::Timer1_Timer() {
  // One clock reading serves the test and the new start: a reading costs a
  // system call, and this runs some sixty times a second.
  const float reading = platform::clock().secondsSinceMidnight();
  const float start = StartTime;
  // The clock starts again from 0 at midnight: count the wrap, so the block
  // goes on sliding instead of standing still until the same time tomorrow.
  // A clock set back by hand reads as a long wait and the block steps at once.
  const float now = reading < start ? reading + 86400.0f : reading;
  if (now >= start + 0.01f) {
    Shape1->setLeft(Shape1->left() + 200);
    if (Shape1->left() >= 9000)
      Shape1->setLeft(10);
    StartTime = reading;
  }
}

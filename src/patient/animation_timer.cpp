// The patient window's 100 ms tick: the side bar's changing shade, and the
// music stage while its section is the one shown.
#include "patient/patient_window.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "ui/gradient.h"

void Form1::Timer1_Timer() {
  const float now = platform::clock().secondsSinceMidnight();
  // A clock that passed midnight since the last repaint counts the wrap.
  if (platform::waitedSince(LastGradientTime, now) >= 3.0f) {
    const float r = platform::random().next();
    const int a = static_cast<int>(r * 50 + 1);
    ui::PaintBarGradient(*PictureVerticalMenu, a, 0.02);
    LastGradientTime = platform::clock().secondsSinceMidnight();
  }

  if (ActiveFrameName != Section::FrameSecretaries)
    return;
  stage.animate();
}

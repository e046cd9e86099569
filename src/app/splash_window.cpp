#include "app/splash_window.h"

#include "app/forms.h"
#include "platform/clock.h"
#include "ui/gradient.h"

void Form3::bind() {
  Timer1->onTimer = [this] { Timer1_Timer(); };
}

void Form3::Form_Load() {
  LoadTime = platform::clock().secondsSinceMidnight();
  ui::PaintStripGradient(*PictureButtonsBack);
}

void Form3::Timer1_Timer() {
  // A wait that spans midnight counts the wrap rather than stalling.
  const float waited = platform::waitedSince(LoadTime, platform::clock().secondsSinceMidnight());
  if (waited >= 3.0f) {
    Form1 &patient = app::forms().Form1;
    patient.load();
    patient.show();
    // Showing the patient window may already have closed this one.
    if (isLoaded())
      Timer1->setEnabled(false);
  }
}

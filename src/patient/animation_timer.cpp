// The patient window's 100 ms tick: the side bar's changing shade, and the
// music stage while the tune plays.
#include "patient/patient_window.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "ui/color.h"
#include "ui/gradient.h"
#include "ui/media_player_control.h"

void Form1::Timer1_Timer() {
  const float now = platform::clock().secondsSinceMidnight();
  // A clock that passed midnight since the last repaint counts the wrap.
  if (platform::elapsedSince(LastGradientTime, now) >= 3.0f) {
    const float r = platform::random().next();
    const int a = static_cast<int>(r * 50 + 1);
    ui::PaintBarGradient(*PictureVerticalMenu, a, 0.02);
    LastGradientTime = platform::clock().secondsSinceMidnight();
  }

  if (ActiveFrameName.toString() != QLatin1String("FrameSecretaries"))
    return;
  if (MediaPlayer1->playState() == 0)
    return;
  if (MediaPlayer1->currentPosition() > 5) {
    if (ShapeMusicCurtin->height() > 50) {
      ShapeMusicCurtin->setHeight(ShapeMusicCurtin->height() - 50);
    } else {
      ShapeMusicCurtin->setVisible(false);
      if (!PictureGradient->visible())
        PictureGradient->setVisible(true);
    }
  }
  if (MediaPlayer1->currentPosition() > 10) {
    const int c = static_cast<int>(platform::random().next() * 5 + 1);
    const int k = static_cast<int>(platform::random().next() * 7);
    ShapeMusic(k).setFillColor(ui::qbColor(c));
    ui::Image &butterfly = Image7(k);
    butterfly.refresh();
    const double left = butterfly.left();
    const double stageWidth = Picture10->scaleWidth();
    const float r1 = platform::random().next();
    const double top = butterfly.top();
    const double stageHeight = Picture10->scaleHeight();
    const float r2 = platform::random().next();
    butterfly.move(left + (r1 - 0.5) * stageWidth / 30, top + (r2 - 0.5) * stageHeight / 30,
                   butterfly.width(), butterfly.height());
  }
}

// The waiting-time music: the command that plays the tune, the tempo bar,
// the stop rule and the painted logo.
#include "patient/patient_window.h"

#include "platform/resources.h"
#include "platform/windows_dir.h"
#include "ui/color.h"
#include "ui/media_player_control.h"
#include "ui/msgbox.h"

#include <cmath>

// Starts the waiting-time music from the menu. It hides the password box and marks the section as
// the one the timer animates. The player is stopped and emptied before the tune file is rewritten.
// Only when the write succeeds is the player laid out, started at 7 s and the frame and logo
// brought up.
void Form1::PSecretariesPassTime_Click() {
  hidePasswordBox();
  ActiveFrameName = QStringLiteral("FrameSecretaries");
  MediaPlayer1->stop();
  MediaPlayer1->setFileName(QString());

  // The tune is written beside any older copy and renamed over it. A folder
  // that cannot take it is reported, and the command stops there.
  const QString path = platform::windowsPath(QStringLiteral("mm.mid"));
  const platform::WriteResult written =
      platform::writeFileAtomically(path, platform::loadResData(platform::ResTune));
  if (!written.ok) {
    ui::MsgBox(written.error);
    return;
  }
  MediaPlayer1->setFileName(path);

  MediaPlayer1->setDisplaySize(0);
  MediaPlayer1->setWidth(4275);
  MediaPlayer1->setHeight(390);
  MediaPlayer1->setTop(195);
  MediaPlayer1->setLeft(120);
  MediaPlayer1->setShowAudioControls(false);
  MediaPlayer1->setShowStatusBar(false);
  MediaPlayer1->setShowDisplay(false);
  // Playback begins 7 seconds in, the same point the state-0 handler below returns to.
  MediaPlayer1->setCurrentPosition(QStringLiteral("7").toDouble());

  FrameSecretaries->zOrder();
  // The frame takes the rectangle Form_Load gives every section frame: 870 left, 650 top, 10970
  // wide and 6500 high.
  FrameSecretaries->setWidth(SectionWidth.toInt());
  FrameSecretaries->setHeight(SectionHeight.toInt());
  FrameSecretaries->setLeft(SectionLeft.toInt());
  FrameSecretaries->setTop(SectionTop.toInt());

  PictureGradient->setVisible(true);
  PaintLogoPicture();
}

// The rate is the bar value over ten. With the bar's 1 to 20 range, 1 gives 0.1, the starting 10
// gives 1.0 and 20 gives 2.0.
void Form1::HScroll1_Change() { MediaPlayer1->setRate(HScroll1->value() / 10.0); }

// In state 0, the state in which the stage stops animating, the position is put back to 7 s.
void Form1::MediaPlayer1_PlayStateChange(int, int) {
  if (MediaPlayer1->playState() == 0)
    MediaPlayer1->setCurrentPosition(QStringLiteral("7").toDouble());
}

// Half the window height split into 255 steps, rounded to the nearest whole. For example, 9000
// gives 17.65, so the pen is 18.
int Form1::logoPenWidth(double windowHeight) {
  const float step = static_cast<float>(windowHeight / 2 / 255);
  return static_cast<int>(std::nearbyint(step));
}

std::vector<Form1::RampLine> Form1::logoRamp(double windowHeight, double pictureHeight) {
  const float step = static_cast<float>(windowHeight / 2 / 255);
  std::vector<RampLine> lines;
  // A zero or negative step would never move y forward, so the loop is skipped.
  if (step <= 0)
    return lines;
  double v = 50;
  for (float y = 0; y <= pictureHeight; y += step) {
    v += 2.5;
    lines.push_back({y, v});
  }
  return lines;
}

// Clears the picture and paints the ramp with the wide pen. It then repaints the lower half one
// row at a time with a value that climbs from 51 and wraps to 0 after 255. Finally it prints the
// name.
void Form1::PaintLogoPicture() {
  ui::PictureBox &logo = *PictureGradient;
  logo.cls();
  logo.setDrawWidth(logoPenWidth(height()));
  for (const RampLine &l : logoRamp(height(), logo.height()))
    logo.line(0, l.y, logo.width(), l.y, ui::vbColor(l.v, l.v / 2, l.v / 2));

  double v = 50;
  logo.setDrawWidth(1);
  for (int y = static_cast<int>(logo.height() / 2); y <= logo.height(); ++y) {
    v += 1;
    if (v > 255)
      v = 0;
    logo.line(0, y, logo.width(), y, ui::vbColor(v, v / 2, v / 2));
  }

  double x = 300, y = 400;
  // 51 dark copies step up and left from (299, 399) to (249, 349), and the bright copy printed
  // last lands exactly on the final one.
  for (int copy = 0; copy <= 50; ++copy) {
    logo.setForeColor(ui::vbRGB(50, 0, 0));
    x -= 1;
    y -= 1;
    logo.setCurrentX(x);
    logo.setCurrentY(y);
    logo.print(QStringLiteral("Clinova"));
  }
  logo.setForeColor(ui::vbRGB(250, 0, 0));
  logo.setCurrentX(249);
  logo.setCurrentY(349);
  logo.print(QStringLiteral("Clinova"));
}

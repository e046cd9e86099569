// The music stage's behaviour: playing the tune, the tempo bar, the stop
// rule, the painted logo, and the curtain, lights and butterflies on each tick.
#include "patient/music_stage.h"

#include "platform/random.h"
#include "platform/resources.h"
#include "platform/windows_dir.h"
#include "ui/color.h"
#include "ui/form.h"
#include "ui/media_player_control.h"
#include "ui/msgbox.h"

#include <cmath>

// The stage keeps a reference to its window and reads that window's height when painting the logo,
// so the window must outlive it.
MusicStage::MusicStage(ui::Form &window) : window_(window) {}

MusicStage::~MusicStage() = default;

// Needs design() to have run first, because MediaPlayer1 is created there. The player is also the
// connection's context object, so the connection ends when the player is destroyed.
void MusicStage::bind() {
  HScroll1->onChange = [this] { HScroll1_Change(); };
  QObject::connect(
      &MediaPlayer1->player(), &platform::MediaPlayer::playStateChange, &MediaPlayer1->player(),
      [this](int oldState, int newState) { MediaPlayer1_PlayStateChange(oldState, newState); });
}

// Stops and empties the player before the tune file is rewritten. On a failed write the message is
// shown and the player stays empty.
bool MusicStage::play() {
  MediaPlayer1->player().stop();
  MediaPlayer1->player().setFileName(QString());

  // The tune is written beside any older copy and renamed over it.
  const QString path = platform::windowsPath(QStringLiteral("mm.mid"));
  const platform::WriteResult written =
      platform::writeFileAtomically(path, platform::loadResData(platform::ResTune));
  if (!written.ok) {
    ui::MsgBox(written.error);
    return false;
  }
  MediaPlayer1->player().setFileName(path);

  // These values override the left 90 and top 240 given in design().
  MediaPlayer1->setDisplaySize(0);
  MediaPlayer1->setWidth(4275);
  MediaPlayer1->setHeight(390);
  MediaPlayer1->setTop(195);
  MediaPlayer1->setLeft(120);
  MediaPlayer1->setShowAudioControls(false);
  MediaPlayer1->setShowStatusBar(false);
  MediaPlayer1->setShowDisplay(false);
  MediaPlayer1->player().setCurrentPosition(QStringLiteral("7").toDouble());
  return true;
}

// The rate is the bar value over ten. With the bar's 1 to 20 range, the starting 10 gives 1.0, 1
// gives 0.1 and 20 gives 2.0.
void MusicStage::HScroll1_Change() { MediaPlayer1->player().setRate(HScroll1->value() / 10.0); }

void MusicStage::MediaPlayer1_PlayStateChange(int, int) {
  if (MediaPlayer1->player().playState() == 0)
    MediaPlayer1->player().setCurrentPosition(QStringLiteral("7").toDouble());
}

// Runs on each 100 ms tick only while the music section is active, and does nothing in state 0.
// Because play() starts at 7 s, the curtain check holds from the first tick.
void MusicStage::animate() {
  if (MediaPlayer1->player().playState() == 0)
    return;
  if (MediaPlayer1->player().currentPosition() > 5) {
    // The curtain loses 50 twips a tick. From its design height of 5730 it reaches 30 after 114
    // ticks, and the next tick hides it and shows the logo.
    if (ShapeMusicCurtin->height() > 50) {
      ShapeMusicCurtin->setHeight(ShapeMusicCurtin->height() - 50);
    } else {
      ShapeMusicCurtin->setVisible(false);
      if (!PictureGradient->visible())
        PictureGradient->setVisible(true);
    }
  }
  if (MediaPlayer1->player().currentPosition() > 10) {
    // For next() values in [0, 1), c runs 1 to 5 and k runs 0 to 6. The same k picks both a light
    // and a butterfly, which share an index in design().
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
    // Each offset is at most half of one thirtieth of the stage's scale size. A scale width of
    // 5445 moves the butterfly up to about 90 units either way. Its size is kept.
    butterfly.move(left + (r1 - 0.5) * stageWidth / 30, top + (r2 - 0.5) * stageHeight / 30,
                   butterfly.width(), butterfly.height());
  }
}

void MusicStage::showLogo() {
  PictureGradient->setVisible(true);
  PaintLogoPicture();
}

int MusicStage::logoPenWidth(double windowHeight) {
  const float step = static_cast<float>(windowHeight / 2 / 255);
  return static_cast<int>(std::nearbyint(step));
}

// y advances by the same step as the pen width, from 0 through pictureHeight. The colour value is
// raised before each line, so the first line has 52.5. With step 15 and a picture 2115 high, this
// gives 142 lines, the last at 405.
std::vector<MusicStage::RampLine> MusicStage::logoRamp(double windowHeight, double pictureHeight) {
  const float step = static_cast<float>(windowHeight / 2 / 255);
  std::vector<RampLine> lines;
  if (step <= 0)
    return lines;
  double v = 50;
  for (float y = 0; y <= pictureHeight; y += step) {
    v += 2.5;
    lines.push_back({y, v});
  }
  return lines;
}

// Paints in three layers: the ramp with the wide pen, one-unit rows over the lower half with a
// value wrapping after 255, then the name printed in a dark trail under a bright copy.
void MusicStage::PaintLogoPicture() {
  ui::PictureBox &logo = *PictureGradient;
  logo.cls();
  logo.setDrawWidth(logoPenWidth(window_.height()));
  for (const RampLine &l : logoRamp(window_.height(), logo.height()))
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
  // The coordinates drop by one before each print, so the 51 dark copies end at (249, 349), where
  // the bright copy covers the last one.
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

// The music stage's controls in FrameSecretaries: the tune player, its tempo
// bar and the animated stage.
#include "patient/music_stage.h"

#include "patient/sections/section_style.h"
#include "ui/media_player_control.h"

// Each lambda and call works through window_, whose helpers create each control into the given
// container. The controls on the stage are made in front-to-back order, so reordering the calls
// changes which covers which.
void MusicStage::design(ui::Frame &section, ui::ControlArray<ui::Label> &captions) {
  using namespace section_style;
  ui::Form &w = window_;
  ui::Container *in = &section;

  // Hidden at first. It is shown when the curtain has fully risen or by showLogo().
  w.picture(PictureGradient, in, {6615, 2070, 3300, 2115},
            {.font = ui::Font{QStringLiteral("Times New Roman"), 18, true},
             .backColor = ui::kDarkRed,
             .visible = false});
  // The tempo bar lies over the player's strip; it is drawn in front so it
  // can be reached.
  w.hScroll(HScroll1, in, {1215, 330, 435, 195},
            {.cursor = QStringLiteral("cursor-tempo"), .accessibleName = QStringLiteral("Tempo")});
  // With 1 to 20 and a start of 10, the rate handler's value over ten runs 0.1 to 2.0 and starts
  // at normal speed.
  HScroll1->setRange(1, 20);
  HScroll1->setValue(10);

  // The player is created here rather than through a window helper, so it is parented, placed and
  // shown by hand. It must exist before bind() connects its signal.
  MediaPlayer1 = std::make_unique<ui::MediaPlayerControl>();
  MediaPlayer1->widget()->setParent(section.widget());
  MediaPlayer1->setLeft(90);
  MediaPlayer1->setTop(240);
  MediaPlayer1->setWidth(4275);
  MediaPlayer1->setHeight(390);
  MediaPlayer1->widget()->show();
  MediaPlayer1->widget()->stackUnder(HScroll1->widget());

  w.checkBox(PPlayMusicWhileWorking, in, {4530, 285, 165, 225},
             // Too narrow to show its caption: it is read by what its tooltip says.
             {.caption = QStringLiteral("Check1"),
              .toolTip = QStringLiteral("Play Music While Working"),
              .accessibleName = QStringLiteral("Play Music While Working")});
  w.picture(PictureSongNo, in, {4770, 265, 240, 270}, {.picture = QStringLiteral("song-number")});
  w.label(LabelSongNo, in, {5030, 310, 225, 210},
          {.caption = QStringLiteral("1"), .font = ui::arialBold(), .transparent = true});
  w.vScroll(VScroll2, in, {5280, 255, 210, 315}, {.accessibleName = QStringLiteral("Song Number")});
  // Both captions go into the window's shared label array at indices 78 and 79.
  w.label(captions, 78, in, {6405, 840, 3795, 465}, fieldLabel("Song Name", kCaption));
  ui::Props duration = fieldLabel("Duration", kCaption);
  duration.font = ui::Font{QStringLiteral("Times New Roman"), 12, true};
  w.label(captions, 79, in, {6795, 1350, 3030, 465}, duration);

  w.picture(Picture10, in, {90, 650, 5445, 5730}, {.picture = QStringLiteral("music-stage")});
  ui::Container *stage = Picture10.get();
  // The curtain covers the whole 5445 by 5730 stage and is first in front, so it hides everything
  // until animate() shrinks it.
  w.shape(ShapeMusicCurtin, stage, {0, 0, 5445, 5730});
  ShapeMusicCurtin->setFillStyle(ui::Shape::Fill::VerticalLines);
  ShapeMusicCurtin->setFillColor(ui::kRed);
  ShapeMusicCurtin->setBackColor(ui::kDarkRed);

  struct Spot {
    ui::TRect light;
    double butterflyLeft, butterflyTop;
  };
  // Each spot pairs a light's rectangle with a butterfly's position. The index i is used for both
  // ShapeMusic(i) and Image7(i), matching the single k that animate() draws.
  static const Spot spots[7] = {
      {{1155, 1650, 375, 330}, 330, 2280},  {{3225, 885, 390, 315}, 2010, 210},
      {{4185, 4890, 375, 285}, 4275, 390},  {{1080, 3885, 375, 285}, 4560, 3600},
      {{3975, 3255, 420, 255}, 2790, 4935}, {{4785, 2295, 465, 270}, 240, 3990},
      {{2745, 3630, 225, 210}, 345, 1155},
  };
  auto light = [&](int i) {
    ui::Shape &s = w.shape(ShapeMusic, i, stage, spots[i].light);
    s.setShape(ui::Shape::Kind::Oval);
    s.setFillStyle(ui::Shape::Fill::Solid);
    s.setFillColor(ui::kRed);
    s.setMergeMode(true);
  };
  auto butterfly = [&](int i) {
    w.image(Image7, i, stage, {spots[i].butterflyLeft, spots[i].butterflyTop, 480, 480},
            {.picture = QStringLiteral("butterfly")});
  };
  // Front to back: curtain, light 6, the butterflies, lights 5 to 0.
  light(6);
  for (int i : {0, 4, 6, 3, 1, 5, 2})
    butterfly(i);
  for (int i = 5; i >= 0; --i)
    light(i);
}

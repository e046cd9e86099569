#pragma once
// The waiting-time music in the patient window's FrameSecretaries: the tune
// player with its tempo bar and song number, the painted logo, and the stage
// where a curtain rises on coloured lights and butterflies while the tune
// plays. The window holds one and hands it the section's frame to build in,
// the tick of its animation timer and the command that starts the tune.

#include "ui/controls.h"
#include "ui/media_player_control.h"

#include <vector>

namespace ui {
class Form;
} // namespace ui

class MusicStage {
public:
  explicit MusicStage(ui::Form &window);
  ~MusicStage();
  MusicStage(const MusicStage &) = delete;
  MusicStage &operator=(const MusicStage &) = delete;

  // ---- controls, named as in the window's design
  ui::Ref<ui::PictureBox> PictureGradient{"PictureGradient"};
  ui::Ref<ui::MediaPlayerControl> MediaPlayer1{"MediaPlayer1"};
  ui::Ref<ui::ScrollBar> HScroll1{"HScroll1"};
  ui::Ref<ui::CheckBox> PPlayMusicWhileWorking{"PPlayMusicWhileWorking"};
  ui::Ref<ui::PictureBox> PictureSongNo{"PictureSongNo"};
  ui::Ref<ui::Label> LabelSongNo{"LabelSongNo"};
  ui::Ref<ui::ScrollBar> VScroll2{"VScroll2"};
  ui::Ref<ui::PictureBox> Picture10{"Picture10"};
  ui::Ref<ui::Shape> ShapeMusicCurtin{"ShapeMusicCurtin"};
  ui::ControlArray<ui::Shape> ShapeMusic{"ShapeMusic"};
  ui::ControlArray<ui::Image> Image7{"Image7"};

  // Builds the controls into the section's frame; its two captions go into
  // the window's shared label array, at their design indices.
  void design(ui::Frame &section, ui::ControlArray<ui::Label> &captions);
  void bind();

  // Writes the tune into the Windows directory and plays it from 7 s. A
  // folder that cannot take it is reported, and nothing plays: false.
  bool play();
  // Shows the logo and paints it afresh.
  void showLogo();
  // The stage's share of the window's 100 ms tick while the tune plays: past
  // 5 s the curtain rises, past 10 s a light changes colour and a butterfly
  // flutters.
  void animate();

  void HScroll1_Change();
  void MediaPlayer1_PlayStateChange(int oldState, int newState);

  // One line of the logo's first ramp: its twip row and colour value.
  struct RampLine {
    float y;
    double v;
  };
  // The first ramp of the logo for a window of the given outer height: the
  // pen width in pixels and the lines, top to bottom.
  static int logoPenWidth(double windowHeight);
  static std::vector<RampLine> logoRamp(double windowHeight, double pictureHeight);

private:
  void PaintLogoPicture();

  ui::Form &window_;
};

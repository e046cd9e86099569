#pragma once
#include "platform/media_player.h"
#include "ui/control.h"

#include <memory>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace ui {

class PositionBar;

// The tune player's strip on a window: play, pause and stop buttons, a
// position bar and, as display options allow, a volume bar, a display line and
// a status line. It owns the player it shows (or is given one) and follows its
// changed(); the window places it in twips like any control and frees it with
// the others when it unloads, which stops the tune.
class MediaPlayerControl : public WindowedControl {
public:
  // Without a player of its own it makes one on the tune's engine.
  MediaPlayerControl(Form &form, Container *container, QString name, int index, const Props &p,
                     std::unique_ptr<platform::MediaPlayer> player = nullptr);
  ~MediaPlayerControl() override;
  QString kindName() const override { return QStringLiteral("media player"); }

  platform::MediaPlayer &player() const { return *player_; }

  // Display options: a line with the tune's name and time, a status line, and
  // the volume bar. The display size 0 keeps the strip at its placement; the
  // other sizes are accepted and kept but change nothing.
  bool showDisplay() const { return showDisplay_; }
  bool showStatusBar() const { return showStatusBar_; }
  bool showAudioControls() const { return showAudioControls_; }
  int displaySize() const { return displaySize_; }
  void setShowDisplay(bool on);
  void setShowStatusBar(bool on);
  void setShowAudioControls(bool on);
  void setDisplaySize(int size);

  // The strip's parts, for tests and accessibility checks.
  QToolButton *playButton() const { return playButton_; }
  QToolButton *pauseButton() const { return pauseButton_; }
  QToolButton *stopButton() const { return stopButton_; }
  QSlider *positionBar() const;

private:
  void buildStrip();
  void refreshStrip();
  int msUntilTheStripChanges(double position, double length) const;
  void applyOptions();

  // The context of every connection into this control, and the refresh
  // timer's parent: they end with the control, not with the strip.
  std::unique_ptr<QObject> life_ = std::make_unique<QObject>();
  std::unique_ptr<platform::MediaPlayer> player_;
  bool showDisplay_ = true, showStatusBar_ = true, showAudioControls_ = true;
  int displaySize_ = 0;

  QToolButton *playButton_ = nullptr;
  QToolButton *pauseButton_ = nullptr;
  QToolButton *stopButton_ = nullptr;
  PositionBar *positionBar_ = nullptr;
  QSlider *volumeBar_ = nullptr;
  QLabel *displayLine_ = nullptr;
  QLabel *statusLine_ = nullptr;
  QTimer *refreshTimer_ = nullptr;
};

} // namespace ui

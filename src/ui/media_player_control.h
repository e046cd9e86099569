#pragma once
#include "platform/media_player.h"

#include <QPointer>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class QWidget;

namespace ui {

class PositionBar;

// The tune player as a control of a window: the player itself (play, pause,
// stop, position, rate) with its visible part, a strip (widget()) of play,
// pause and stop buttons, a position bar and, as display options allow, a
// volume bar, a display line and a status line. The caller puts the strip
// into a parent widget; its placement is kept in twips.
class MediaPlayerControl : public platform::MediaPlayer {
  Q_OBJECT
public:
  explicit MediaPlayerControl(QObject *parent = nullptr,
                              platform::AudioEngine &engine = platform::tuneEngine());
  ~MediaPlayerControl() override;

  // Placement of the strip in its parent, in twips.
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);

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

  QWidget *widget() const;

  // The strip's parts, for tests and accessibility checks.
  QToolButton *playButton() const { return playButton_; }
  QToolButton *pauseButton() const { return pauseButton_; }
  QToolButton *stopButton() const { return stopButton_; }
  QSlider *positionBar() const;

private:
  void buildStrip();
  void placeStrip();
  void refreshStrip();
  int msUntilTheStripChanges(double position, double length) const;
  void applyOptions();

  double left_ = 0, top_ = 0, width_ = 4275, height_ = 390;
  bool showDisplay_ = true, showStatusBar_ = true, showAudioControls_ = true;
  int displaySize_ = 0;

  QPointer<QWidget> strip_;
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

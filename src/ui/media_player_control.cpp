#include "ui/media_player_control.h"

#include "ui/controls.h"
#include "ui/position_bar.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

QString clockText(double seconds) {
  const int s = static_cast<int>(seconds);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

MediaPlayerControl::MediaPlayerControl(QObject *parent, platform::AudioEngine &engine)
    : platform::MediaPlayer(parent, engine) {
  connect(this, &platform::MediaPlayer::changed, this, &MediaPlayerControl::refreshStrip);
  buildStrip();
}

MediaPlayerControl::~MediaPlayerControl() { delete strip_.data(); }

void MediaPlayerControl::setLeft(double twips) {
  left_ = twips;
  placeStrip();
}
void MediaPlayerControl::setTop(double twips) {
  top_ = twips;
  placeStrip();
}
void MediaPlayerControl::setWidth(double twips) {
  width_ = twips;
  placeStrip();
}
void MediaPlayerControl::setHeight(double twips) {
  height_ = twips;
  placeStrip();
}

void MediaPlayerControl::setShowDisplay(bool on) {
  showDisplay_ = on;
  applyOptions();
}
void MediaPlayerControl::setShowStatusBar(bool on) {
  showStatusBar_ = on;
  applyOptions();
}
void MediaPlayerControl::setShowAudioControls(bool on) {
  showAudioControls_ = on;
  applyOptions();
}
void MediaPlayerControl::setDisplaySize(int size) { displaySize_ = size; }

QWidget *MediaPlayerControl::widget() const { return strip_.data(); }

QSlider *MediaPlayerControl::positionBar() const { return positionBar_; }

void MediaPlayerControl::buildStrip() {
  auto *strip = new QWidget;
  strip->setObjectName(QStringLiteral("MediaPlayerStrip"));
  strip->setAccessibleName(tr("Media player"));
  // Opaque, in the face colour it inherits from where it is placed: the
  // position bar and the clock line change while the tune plays, and a
  // see-through strip would have every such change repaint the frame beneath.
  strip->setAutoFillBackground(true);
  strip_ = strip;

  auto button = [strip](QStyle::StandardPixmap icon, const QString &name) {
    auto *b = new QToolButton(strip);
    b->setIcon(strip->style()->standardIcon(icon));
    b->setToolTip(name);
    b->setAccessibleName(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  playButton_ = button(QStyle::SP_MediaPlay, tr("Play"));
  pauseButton_ = button(QStyle::SP_MediaPause, tr("Pause"));
  stopButton_ = button(QStyle::SP_MediaStop, tr("Stop"));
  connect(playButton_, &QToolButton::clicked, this, &MediaPlayerControl::play);
  connect(pauseButton_, &QToolButton::clicked, this, &MediaPlayerControl::pause);
  connect(stopButton_, &QToolButton::clicked, this, &MediaPlayerControl::stop);

  positionBar_ = new PositionBar(Qt::Horizontal, strip);
  positionBar_->setRange(0, 1000);
  positionBar_->setAccessibleName(tr("Position"));
  auto seekToBar = [this] {
    setCurrentPosition(duration() * positionBar_->sliderPosition() / positionBar_->maximum());
  };
  connect(positionBar_, &QSlider::sliderReleased, this, seekToBar);
  connect(positionBar_, &QSlider::actionTriggered, this, [this, seekToBar](int action) {
    if (action != QAbstractSlider::SliderMove)
      QTimer::singleShot(0, this, seekToBar); // the slider moves after this signal
  });

  volumeBar_ = new QSlider(Qt::Horizontal, strip);
  volumeBar_->setRange(0, 100);
  volumeBar_->setValue(100);
  volumeBar_->setMaximumWidth(60);
  volumeBar_->setAccessibleName(tr("Volume"));
  connect(volumeBar_, &QSlider::valueChanged, this, [this](int v) { setVolume(v / 100.0); });

  displayLine_ = new QLabel(strip);
  statusLine_ = new QLabel(strip);

  auto *controls = new QHBoxLayout;
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setSpacing(1);
  controls->addWidget(playButton_);
  controls->addWidget(pauseButton_);
  controls->addWidget(stopButton_);
  controls->addWidget(positionBar_, 1);
  controls->addWidget(volumeBar_);
  auto *column = new QVBoxLayout(strip);
  column->setContentsMargins(2, 1, 2, 1);
  column->setSpacing(0);
  column->addLayout(controls);
  column->addWidget(displayLine_);
  column->addWidget(statusLine_);

  refreshTimer_ = new QTimer(this);
  refreshTimer_->setSingleShot(true);
  connect(refreshTimer_, &QTimer::timeout, this, &MediaPlayerControl::refreshStrip);

  applyOptions();
  placeStrip();
  refreshStrip();
}

void MediaPlayerControl::placeStrip() {
  if (strip_)
    strip_->setGeometry(px(left_), px(top_), px(width_), px(height_));
}

void MediaPlayerControl::applyOptions() {
  if (!strip_)
    return;
  displayLine_->setVisible(showDisplay_);
  statusLine_->setVisible(showStatusBar_);
  volumeBar_->setVisible(showAudioControls_);
  if (refreshTimer_)
    refreshStrip(); // a line that appears shows what it says now
}

void MediaPlayerControl::refreshStrip() {
  const int state = playState();
  const double position = currentPosition();
  const double length = duration();
  if (strip_) {
    playButton_->setEnabled(length > 0 && state != Playing);
    pauseButton_->setEnabled(state == Playing);
    stopButton_->setEnabled(state != Stopped);
    if (!positionBar_->isSliderDown())
      positionBar_->setValue(length > 0 ? static_cast<int>(position / length * 1000) : 0);
    // The two lines are written while they show (applyOptions() writes them
    // when they appear).
    if (displayLine_->isVisibleTo(strip_))
      displayLine_->setText(
          fileName().isEmpty()
              ? QString()
              : QStringLiteral("%1  %2 / %3")
                    .arg(QFileInfo(fileName()).fileName(), clockText(position), clockText(length)));
    if (statusLine_->isVisibleTo(strip_))
      statusLine_->setText(state == Playing  ? tr("Playing")
                           : state == Paused ? tr("Paused")
                                             : tr("Stopped"));
  }
  if (state == Playing)
    refreshTimer_->start(msUntilTheStripChanges(position, length));
  else
    refreshTimer_->stop();
}

int MediaPlayerControl::msUntilTheStripChanges(double position, double length) const {
  // While the tune plays, the strip changes when the position bar's handle
  // moves a pixel (every half second or so at normal speed) and, when the
  // display line shows, when its clock turns a second. The strip is refreshed
  // then, rather than four times a second whether anything moved or not; never
  // more often than that, and at least once a second.
  double seconds = 1.0; // of the tune
  if (strip_ && positionBar_->isVisible() && length > 0 && !positionBar_->isSliderDown()) {
    const int next = positionBar_->nextValueThatMovesTheHandle();
    if (next <= positionBar_->maximum())
      seconds = std::min(seconds, next * length / positionBar_->maximum() - position);
  }
  if (strip_ && displayLine_->isVisible())
    seconds = std::min(seconds, std::floor(position) + 1 - position);
  // The engine moves the position a device block at a time: wait one more
  // block, so the refresh finds the mark passed.
  const double blockMs = 1000.0 * engine().deviceFrames() / platform::AudioEngine::kSampleRate;
  const double ms = 1000.0 * std::max(seconds, 0.0) / rate() + blockMs;
  return static_cast<int>(std::clamp(std::ceil(ms), 250.0, 1000.0));
}

} // namespace ui

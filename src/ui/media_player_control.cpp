#include "ui/media_player_control.h"

#include "ui/control_parts.h"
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

MediaPlayerControl::MediaPlayerControl(Form &form, Container *container, QString name, int index,
                                       const Props &p,
                                       std::unique_ptr<platform::MediaPlayer> player)
    : WindowedControl(form, container, std::move(name), index,
                      new QWidget(parentWidget(container))),
      player_(player ? std::move(player) : std::make_unique<platform::MediaPlayer>()) {
  QObject::connect(player_.get(), &platform::MediaPlayer::changed, life_.get(),
                   [this] { refreshStrip(); });
  buildStrip();
  applyProps(p);
}

// The player goes first, then every connection into this control: the strip
// itself goes later, with its window.
MediaPlayerControl::~MediaPlayerControl() {
  player_.reset();
  life_.reset();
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

QSlider *MediaPlayerControl::positionBar() const { return positionBar_; }

void MediaPlayerControl::buildStrip() {
  QWidget *strip = widget_;
  strip->setAccessibleName(QObject::tr("Media player"));
  // Opaque, in the face colour it inherits from where it is placed: the
  // position bar and the clock line change while the tune plays, and a
  // see-through strip would have every such change repaint the frame beneath.
  strip->setAutoFillBackground(true);

  auto button = [strip](QStyle::StandardPixmap icon, const QString &name) {
    auto *b = new QToolButton(strip);
    b->setIcon(strip->style()->standardIcon(icon));
    b->setToolTip(name);
    b->setAccessibleName(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  playButton_ = button(QStyle::SP_MediaPlay, QObject::tr("Play"));
  pauseButton_ = button(QStyle::SP_MediaPause, QObject::tr("Pause"));
  stopButton_ = button(QStyle::SP_MediaStop, QObject::tr("Stop"));
  platform::MediaPlayer *player = player_.get();
  QObject::connect(playButton_, &QToolButton::clicked, player, &platform::MediaPlayer::play);
  QObject::connect(pauseButton_, &QToolButton::clicked, player, &platform::MediaPlayer::pause);
  QObject::connect(stopButton_, &QToolButton::clicked, player, &platform::MediaPlayer::stop);

  positionBar_ = new PositionBar(Qt::Horizontal, strip);
  positionBar_->setRange(0, 1000);
  positionBar_->setAccessibleName(QObject::tr("Position"));
  auto seekToBar = [this, player] {
    player->setCurrentPosition(player->duration() * positionBar_->sliderPosition() /
                               positionBar_->maximum());
  };
  QObject *life = life_.get();
  QObject::connect(positionBar_, &QSlider::sliderReleased, life, seekToBar);
  QObject::connect(positionBar_, &QSlider::actionTriggered, life, [life, seekToBar](int action) {
    if (action != QAbstractSlider::SliderMove)
      QTimer::singleShot(0, life, seekToBar); // the slider moves after this signal
  });

  volumeBar_ = new QSlider(Qt::Horizontal, strip);
  volumeBar_->setRange(0, 100);
  volumeBar_->setValue(100);
  volumeBar_->setMaximumWidth(60);
  volumeBar_->setAccessibleName(QObject::tr("Volume"));
  QObject::connect(volumeBar_, &QSlider::valueChanged, life,
                   [player](int v) { player->setVolume(v / 100.0); });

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

  refreshTimer_ = new QTimer(life);
  refreshTimer_->setSingleShot(true);
  QObject::connect(refreshTimer_, &QTimer::timeout, life, [this] { refreshStrip(); });

  applyOptions();
  refreshStrip();
}

void MediaPlayerControl::applyOptions() {
  if (!widget_)
    return;
  displayLine_->setVisible(showDisplay_);
  statusLine_->setVisible(showStatusBar_);
  volumeBar_->setVisible(showAudioControls_);
  if (refreshTimer_)
    refreshStrip(); // a line that appears shows what it says now
}

void MediaPlayerControl::refreshStrip() {
  using platform::MediaPlayer;
  const platform::MediaPlayer &player = *player_;
  const int state = player.playState();
  const double position = player.currentPosition();
  const double length = player.duration();
  if (QWidget *strip = widget_) {
    playButton_->setEnabled(length > 0 && state != MediaPlayer::Playing);
    pauseButton_->setEnabled(state == MediaPlayer::Playing);
    stopButton_->setEnabled(state != MediaPlayer::Stopped);
    if (!positionBar_->isSliderDown())
      positionBar_->setValue(length > 0 ? static_cast<int>(position / length * 1000) : 0);
    // The two lines are written while they show (applyOptions() writes them
    // when they appear).
    if (displayLine_->isVisibleTo(strip))
      displayLine_->setText(player.fileName().isEmpty()
                                ? QString()
                                : QStringLiteral("%1  %2 / %3")
                                      .arg(QFileInfo(player.fileName()).fileName(),
                                           clockText(position), clockText(length)));
    if (statusLine_->isVisibleTo(strip))
      statusLine_->setText(state == MediaPlayer::Playing  ? QObject::tr("Playing")
                           : state == MediaPlayer::Paused ? QObject::tr("Paused")
                                                          : QObject::tr("Stopped"));
  }
  if (!refreshTimer_)
    return;
  if (state == MediaPlayer::Playing)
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
  if (widget_ && positionBar_->isVisible() && length > 0 && !positionBar_->isSliderDown()) {
    const int next = positionBar_->nextValueThatMovesTheHandle();
    if (next <= positionBar_->maximum())
      seconds = std::min(seconds, next * length / positionBar_->maximum() - position);
  }
  if (widget_ && displayLine_->isVisible())
    seconds = std::min(seconds, std::floor(position) + 1 - position);
  // The engine moves the position a device block at a time: wait one more
  // block, so the refresh finds the mark passed.
  const double blockMs =
      1000.0 * player_->engine().deviceFrames() / platform::AudioEngine::kSampleRate;
  const double ms = 1000.0 * std::max(seconds, 0.0) / player_->rate() + blockMs;
  return static_cast<int>(std::clamp(std::ceil(ms), 250.0, 1000.0));
}

} // namespace ui

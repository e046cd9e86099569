#include "platform/media_player.h"
#include "platform/audio_libraries.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kMinRate = 0.001; // the synthesizer's smallest tempo multiplier
constexpr double kMaxRate = 1000.0;

// A tune that cannot sound is no error for the user: keep the synthesizer's
// complaints (missing presets, no soundfont) off the terminal.
void silenceSynthLog(const audio::FluidApi &fluid) {
  static const bool done = [&fluid] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid.fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)done;
}

QString clockText(double seconds) {
  const int s = static_cast<int>(seconds);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

int toPixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

} // namespace

MediaPlayer::MediaPlayer(QObject *parent, AudioEngine &engine)
    : QObject(parent), engine_(engine), soundFontPath_(defaultSoundFontPath()) {
  buildStrip();
  engine_.addChannel(this);
}

MediaPlayer::~MediaPlayer() {
  engine_.removeChannel(this); // from here on the audio thread never calls us
  closeSynth();
  delete strip_.data();
}

QString MediaPlayer::defaultSoundFontPath() {
  return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

void MediaPlayer::setSoundFontPath(const QString &path) { soundFontPath_ = path; }

QString MediaPlayer::fileName() const { return fileName_; }

void MediaPlayer::setFileName(const QString &path) {
  deliverPending();
  {
    std::optional<std::pair<int, int>> closed;
    {
      std::lock_guard lock(mutex_);
      closed = setStateLocked(Stopped);
      dropFluidPlayer();
      tune_.reset();
      seconds_ = 0;
    }
    fileName_ = path;
    announce(closed);
  }
  if (path.isEmpty())
    return;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return;
  QByteArray bytes = file.readAll();
  std::optional<MidiTiming> timing = parseMidiTiming(bytes);
  if (!timing)
    return;
  openSynth(); // the soundfont loads with the first tune, not before
  std::optional<std::pair<int, int>> started;
  {
    std::lock_guard lock(mutex_);
    tune_ = Tune{std::move(bytes), std::move(*timing)};
    seconds_ = 0;
    started = setStateLocked(Playing);
    restartFluid_ = true;
  }
  engine_.ensureRunning();
  announce(started);
}

void MediaPlayer::play() {
  deliverPending();
  std::optional<std::pair<int, int>> change;
  {
    std::lock_guard lock(mutex_);
    if (!tune_)
      return;
    change = setStateLocked(Playing);
    if (change)
      restartFluid_ = true;
  }
  engine_.ensureRunning();
  announce(change);
}

void MediaPlayer::pause() {
  deliverPending();
  std::optional<std::pair<int, int>> change;
  {
    std::lock_guard lock(mutex_);
    if (state_ != Playing)
      return;
    change = setStateLocked(Paused);
    dropFluidPlayer();
  }
  announce(change);
}

void MediaPlayer::stop() {
  deliverPending();
  std::optional<std::pair<int, int>> change;
  {
    std::lock_guard lock(mutex_);
    change = setStateLocked(Stopped);
    if (change) {
      seconds_ = 0;
      dropFluidPlayer();
    }
  }
  announce(change);
}

double MediaPlayer::currentPosition() const {
  std::lock_guard lock(mutex_);
  return tune_ ? seconds_ : 0.0;
}

void MediaPlayer::setCurrentPosition(double seconds) {
  {
    std::lock_guard lock(mutex_);
    if (!tune_ || !std::isfinite(seconds))
      return;
    seconds_ = std::clamp(seconds, 0.0, tune_->timing.durationSeconds());
    if (state_ == Playing)
      restartFluid_ = true; // the synthesizer follows at the next render
  }
  refreshStrip();
}

double MediaPlayer::duration() const {
  std::lock_guard lock(mutex_);
  return tune_ ? tune_->timing.durationSeconds() : 0.0;
}

int MediaPlayer::playState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void MediaPlayer::setRate(double rate) {
  std::lock_guard lock(mutex_);
  rate_ = std::isfinite(rate) ? std::clamp(rate, kMinRate, kMaxRate) : 1.0;
  if (fluidPlayer_)
    fluid_->fluid_player_set_tempo(fluidPlayer_, FLUID_PLAYER_TEMPO_INTERNAL, rate_);
}

double MediaPlayer::rate() const {
  std::lock_guard lock(mutex_);
  return rate_;
}

bool MediaPlayer::audible() const {
  std::lock_guard lock(mutex_);
  return synth_ != nullptr;
}

void MediaPlayer::setLeft(double twips) {
  left_ = twips;
  placeStrip();
}
void MediaPlayer::setTop(double twips) {
  top_ = twips;
  placeStrip();
}
void MediaPlayer::setWidth(double twips) {
  width_ = twips;
  placeStrip();
}
void MediaPlayer::setHeight(double twips) {
  height_ = twips;
  placeStrip();
}

void MediaPlayer::setShowDisplay(bool on) {
  showDisplay_ = on;
  applyOptions();
}
void MediaPlayer::setShowStatusBar(bool on) {
  showStatusBar_ = on;
  applyOptions();
}
void MediaPlayer::setShowAudioControls(bool on) {
  showAudioControls_ = on;
  applyOptions();
}
void MediaPlayer::setDisplaySize(int size) { displaySize_ = size; }

QWidget *MediaPlayer::widget() const { return strip_.data(); }

// --- audio thread ---------------------------------------------------------

bool MediaPlayer::active() const {
  std::lock_guard lock(mutex_);
  return state_ == Playing;
}

void MediaPlayer::render(float *stereo, int frames) {
  std::lock_guard lock(mutex_);
  if (state_ != Playing || !tune_ || frames <= 0)
    return;
  if (restartFluid_) {
    startFluidPlayer();
    restartFluid_ = false;
  }
  if (fluidPlayer_) {
    leftOut_.resize(static_cast<size_t>(frames));
    rightOut_.resize(static_cast<size_t>(frames));
    fluid_->fluid_synth_write_float(synth_, frames, leftOut_.data(), 0, 1, rightOut_.data(), 0, 1);
    for (int i = 0; i < frames; ++i) {
      stereo[2 * i] += leftOut_[static_cast<size_t>(i)] * volume_;
      stereo[2 * i + 1] += rightOut_[static_cast<size_t>(i)] * volume_;
    }
  }
  // Our own clock, so time moves the same with or without a synthesizer.
  seconds_ += static_cast<double>(frames) / AudioEngine::kSampleRate * rate_;
  if (seconds_ < tune_->timing.durationSeconds())
    return;
  // The synthesizer reports the end seconds late; the tick count is what counts.
  pending_.push_back(*setStateLocked(Stopped));
  seconds_ = 0;
  dropFluidPlayer();
  if (QThread::currentThread() != thread())
    QMetaObject::invokeMethod(this, &MediaPlayer::deliverPending, Qt::QueuedConnection);
}

void MediaPlayer::afterRender() {
  if (QThread::currentThread() == thread())
    deliverPending();
}

void MediaPlayer::startFluidPlayer() {
  dropFluidPlayer();
  if (!synth_ || !tune_)
    return;
  // A fresh player per start: a seek on a running player is refused while
  // another is still pending, and a finished one does not restart reliably.
  const audio::FluidApi &fluid = *fluid_;
  fluidPlayer_ = fluid.new_fluid_player(synth_);
  if (!fluidPlayer_)
    return;
  if (fluid.fluid_player_add_mem(fluidPlayer_, tune_->bytes.constData(),
                                 static_cast<size_t>(tune_->bytes.size())) != FLUID_OK) {
    fluid.delete_fluid_player(fluidPlayer_);
    fluidPlayer_ = nullptr;
    return;
  }
  fluid.fluid_player_set_tempo(fluidPlayer_, FLUID_PLAYER_TEMPO_INTERNAL, rate_);
  fluid.fluid_player_seek(fluidPlayer_,
                          static_cast<int>(std::lround(tune_->timing.tickAt(seconds_))));
  fluid.fluid_player_play(fluidPlayer_);
}

void MediaPlayer::dropFluidPlayer() {
  if (fluidPlayer_) {
    fluid_->delete_fluid_player(fluidPlayer_);
    fluidPlayer_ = nullptr;
  }
  if (synth_)
    fluid_->fluid_synth_system_reset(synth_); // no hanging notes, programs start afresh
}

std::optional<std::pair<int, int>> MediaPlayer::setStateLocked(int state) {
  if (state == state_)
    return std::nullopt;
  const int old = state_;
  state_ = state;
  return std::make_pair(old, state);
}

// --- UI thread ------------------------------------------------------------

void MediaPlayer::announce(std::optional<std::pair<int, int>> change) {
  refreshStrip();
  if (change)
    emit playStateChange(change->first, change->second);
}

void MediaPlayer::deliverPending() {
  std::vector<std::pair<int, int>> changes;
  {
    std::lock_guard lock(mutex_);
    changes.swap(pending_);
  }
  for (const auto &c : changes)
    announce(c);
}

bool MediaPlayer::openSynth() {
  if (synthTried_)
    return audible();
  synthTried_ = true;
  // The synthesizer library is loaded with the first tune; without it the
  // tune is silent, like one without a soundfont.
  const audio::FluidApi *fluid = audio::fluid();
  if (!fluid)
    return false;
  silenceSynthLog(*fluid);
  fluid_settings_t *settings = fluid->new_fluid_settings();
  if (!settings)
    return false;
  // Time comes from the rendered samples only: no driver, no timer thread.
  fluid->fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid->fluid_settings_setnum(settings, "synth.sample-rate", AudioEngine::kSampleRate);
  fluid->fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t *synth = fluid->new_fluid_synth(settings);
  if (!synth || soundFontPath_.isEmpty() || !QFileInfo(soundFontPath_).isFile() ||
      fluid->fluid_synth_sfload(synth, QFile::encodeName(soundFontPath_).constData(), 1) ==
          FLUID_FAILED) {
    if (synth)
      fluid->delete_fluid_synth(synth);
    fluid->delete_fluid_settings(settings);
    return false;
  }
  std::lock_guard lock(mutex_);
  fluid_ = fluid;
  settings_ = settings;
  synth_ = synth;
  return true;
}

void MediaPlayer::closeSynth() {
  std::lock_guard lock(mutex_);
  if (!fluid_)
    return; // nothing was ever created
  if (fluidPlayer_)
    fluid_->delete_fluid_player(fluidPlayer_);
  fluidPlayer_ = nullptr;
  if (synth_)
    fluid_->delete_fluid_synth(synth_);
  synth_ = nullptr;
  if (settings_)
    fluid_->delete_fluid_settings(settings_);
  settings_ = nullptr;
}

void MediaPlayer::buildStrip() {
  auto *strip = new QWidget;
  strip->setObjectName(QStringLiteral("MediaPlayerStrip"));
  strip->setAccessibleName(tr("Media player"));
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
  connect(playButton_, &QToolButton::clicked, this, &MediaPlayer::play);
  connect(pauseButton_, &QToolButton::clicked, this, &MediaPlayer::pause);
  connect(stopButton_, &QToolButton::clicked, this, &MediaPlayer::stop);

  positionBar_ = new QSlider(Qt::Horizontal, strip);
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
  connect(volumeBar_, &QSlider::valueChanged, this, [this](int v) {
    std::lock_guard lock(mutex_);
    volume_ = static_cast<float>(v) / 100.0f;
  });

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
  refreshTimer_->setInterval(250);
  connect(refreshTimer_, &QTimer::timeout, this, &MediaPlayer::refreshStrip);

  applyOptions();
  placeStrip();
  refreshStrip();
}

void MediaPlayer::placeStrip() {
  if (strip_)
    strip_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void MediaPlayer::applyOptions() {
  if (!strip_)
    return;
  displayLine_->setVisible(showDisplay_);
  statusLine_->setVisible(showStatusBar_);
  volumeBar_->setVisible(showAudioControls_);
}

void MediaPlayer::refreshStrip() {
  const int state = playState();
  const double position = currentPosition();
  const double length = duration();
  if (state == Playing)
    refreshTimer_->start();
  else
    refreshTimer_->stop();
  if (!strip_)
    return;
  playButton_->setEnabled(length > 0 && state != Playing);
  pauseButton_->setEnabled(state == Playing);
  stopButton_->setEnabled(state != Stopped);
  if (!positionBar_->isSliderDown())
    positionBar_->setValue(length > 0 ? static_cast<int>(position / length * 1000) : 0);
  displayLine_->setText(fileName_.isEmpty() ? QString()
                                            : QStringLiteral("%1  %2 / %3")
                                                  .arg(QFileInfo(fileName_).fileName(),
                                                       clockText(position), clockText(length)));
  statusLine_->setText(state == Playing  ? tr("Playing")
                       : state == Paused ? tr("Paused")
                                         : tr("Stopped"));
}

} // namespace platform

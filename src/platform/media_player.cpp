#include "platform/media_player.h"
#include "platform/audio_libraries.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The position bar's value follows the tune at every refresh, but its handle
// moves a pixel only every half second or so. Repainting the whole bar each
// time also repainted the frame and the tempo bar around it (the bar is not
// opaque); it now repaints only from where the handle was to where it is, and
// nothing while the handle stays where it is.
class PositionBar : public QSlider {
public:
  using QSlider::QSlider;

  // The first value above the present one at which the handle stands on
  // another pixel; maximum() + 1 when there is none.
  int nextValueThatMovesTheHandle() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto handleAt = [&](int v) { return partAt(option, QStyle::SC_SliderHandle, v).left(); };
    const int at = handleAt(value());
    int next = value() + 1;
    while (next <= maximum() && handleAt(next) == at)
      ++next;
    return next;
  }

protected:
  void sliderChange(SliderChange change) override {
    if (change != SliderValueChange || shown_.isNull()) {
      QSlider::sliderChange(change);
      return;
    }
    const Parts now = parts();
    if (now.handle == shown_.handle && now.groove == shown_.groove)
      return;
    // The groove is coloured up to the handle: what changes lies between the
    // two places of the handle, offset by the groove's own start.
    const int left = std::min(shown_.handle.left(), now.handle.left());
    const int right =
        std::max({shown_.handle.right(), now.handle.right(),
                  now.groove.left() + std::max(shown_.handle.left(), now.handle.left()) + 1});
    update(QRect(QPoint(left - 1, 0), QPoint(right + 1, height() - 1)));
  }
  void paintEvent(QPaintEvent *e) override {
    if (!paintFromLayers())
      QSlider::paintEvent(e);
    shown_ = parts();
  }
  void resizeEvent(QResizeEvent *e) override {
    shown_ = {};
    QSlider::resizeEvent(e);
  }
  void changeEvent(QEvent *e) override {
    shown_ = {}; // style, palette, state: the next change repaints all of the bar
    QSlider::changeEvent(e);
  }

private:
  struct Parts {
    QRect handle, groove;
    bool isNull() const { return handle.isNull(); }
  };
  Parts parts() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {partAt(option, QStyle::SC_SliderHandle, sliderPosition()),
            partAt(option, QStyle::SC_SliderGroove, sliderPosition())};
  }
  // Where the style puts a part of the bar with its handle at `value`.
  QRect partAt(QStyleOptionSlider option, QStyle::SubControl part, int value) const {
    option.sliderPosition = option.sliderValue = value;
    return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
  }
  Parts shown_;

  // The style draws the bar afresh at every paint (its own cache of pictures
  // is off in this program): a groove, the groove coloured up to the handle,
  // the handle; anti-aliased rounded shapes that cost a millisecond where the
  // handle moved a pixel. The three are drawn once per look instead and put
  // together at each paint: the empty groove from the handle on, the full one
  // before it, the handle where it stands. Only for the plain bar of the
  // program's style; pressed, focused or other bars are drawn by the style.
  bool paintFromLayers() {
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        orientation() != Qt::Horizontal || invertedAppearance() || tickPosition() != NoTicks ||
        isSliderDown() || (option.state & QStyle::State_HasFocus) ||
        option.activeSubControls != QStyle::SC_None)
      return false;
    const Look look{size(),       devicePixelRatioF(), palette().cacheKey(),
                    option.state, minimum(),           maximum()};
    if (look != look_) {
      look_ = look;
      emptyGroove_ = layer(option, QStyle::SC_SliderGroove, minimum());
      fullGroove_ = layer(option, QStyle::SC_SliderGroove, maximum());
      handle_ = layer(option, QStyle::SC_SliderHandle, minimum());
    }
    const Parts now = parts();
    const int handleLeft = now.handle.left();
    const int shift = handleLeft - partAt(option, QStyle::SC_SliderHandle, minimum()).left();
    // The style colours the groove up to and including the handle's first column.
    const int split = now.groove.left() + handleLeft + 1;
    QPainter p(this);
    p.setClipRect(QRect(0, 0, split, height()));
    p.drawPixmap(0, 0, fullGroove_);
    p.setClipRect(QRect(split, 0, width() - split, height()));
    p.drawPixmap(0, 0, emptyGroove_);
    p.setClipping(false);
    p.drawPixmap(shift, 0, handle_);
    return true;
  }
  QPixmap layer(QStyleOptionSlider option, QStyle::SubControls part, int value) const {
    const qreal ratio = devicePixelRatioF();
    QPixmap pm(size() * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    option.subControls = part;
    option.sliderPosition = option.sliderValue = value;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &p, this);
    return pm;
  }
  struct Look {
    QSize size;
    qreal ratio = 0;
    qint64 palette = 0;
    QStyle::State state;
    int minimum = 0, maximum = 0;
    bool operator==(const Look &) const = default;
  };
  Look look_;
  QPixmap emptyGroove_, fullGroove_, handle_;
};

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
  {
    std::lock_guard lock(mutex_);
    if (!tune_)
      return;
  }
  openSynth(); // a soundfont that failed is tried again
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
  {
    std::lock_guard lock(mutex_);
    rate_ = std::isfinite(rate) ? std::clamp(rate, kMinRate, kMaxRate) : 1.0;
    if (fluidPlayer_)
      fluid_->fluid_player_set_tempo(fluidPlayer_, FLUID_PLAYER_TEMPO_INTERNAL, rate_);
  }
  refreshStrip(); // the strip's next change comes sooner or later now
}

double MediaPlayer::rate() const {
  std::lock_guard lock(mutex_);
  return rate_;
}

void MediaPlayer::setVolume(double volume) {
  std::lock_guard lock(mutex_);
  volume_ = std::isfinite(volume) ? static_cast<float>(std::clamp(volume, 0.0, 1.0)) : 1.0f;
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
  if (!fluidPlayer_) {
    // Our own clock, so time moves the same with or without a synthesizer.
    seconds_ += static_cast<double>(frames) / AudioEngine::kSampleRate * rate_;
  } else {
    // The tune is rendered ahead of the device, kAheadFrames (0.37 s) at a
    // time, and mixed from there a device block at a time. Each time the
    // synthesizer wakes it starts on cold caches: rendering 4,096 frames at
    // a time cost a third more than rendering the same music in one go,
    // 16,384 a fifth (bench/README.md). The samples are the same however
    // the rendering is cut. Stopping, pausing and seeking throw away what is
    // ahead, so they are heard with the next device block, as is the volume;
    // a new rate is heard once what is ahead has played, within 0.37 s.
    for (int done = 0; done < frames;) {
      if (aheadAt_ == aheadEnd_) {
        fluid_->fluid_synth_write_float(synth_, kAheadFrames, leftOut_.data(), 0, 1,
                                        rightOut_.data(), 0, 1);
        aheadAt_ = 0;
        aheadEnd_ = kAheadFrames;
        aheadRate_ = rate_;
      }
      const int n = std::min(frames - done, aheadEnd_ - aheadAt_);
      const float *left = leftOut_.data() + aheadAt_;
      const float *right = rightOut_.data() + aheadAt_;
      float *out = stereo + 2 * done;
      for (int i = 0; i < n; ++i) {
        out[2 * i] += left[i] * volume_;
        out[2 * i + 1] += right[i] * volume_;
      }
      aheadAt_ += n;
      done += n;
      // The tune's time moves at the rate these frames were rendered at.
      seconds_ += static_cast<double>(n) / AudioEngine::kSampleRate * aheadRate_;
    }
  }
  if (seconds_ < tune_->timing.durationSeconds())
    return;
  // The synthesizer reports the end seconds late; the tick count is what counts.
  pending_.push_back(*setStateLocked(Stopped));
  seconds_ = 0;
  dropFluidPlayer();
  tellUiThread();
}

void MediaPlayer::afterRender() { deliverPending(); }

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
  aheadAt_ = aheadEnd_ = 0; // what was rendered ahead is never heard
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

namespace {

// Why the file at `path` cannot be a soundfont, or an empty string when it
// may be one: it exists, reads, and begins as a soundfont does.
QString soundFontProblem(const QString &path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    return QStringLiteral("does not exist");
  if (!info.isFile())
    return QStringLiteral("is not a file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("cannot be read (%1)").arg(file.errorString());
  char head[12];
  const qint64 got = file.read(head, sizeof head);
  if (got < 0)
    return QStringLiteral("cannot be read (%1)").arg(file.errorString());
  if (got < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0)
    return QStringLiteral("is not a soundfont");
  // A copy cut short would go on to the synthesizer's second loader, whose
  // complaints reach the terminal whatever its log is set to.
  const auto byte = [&head](int i) { return static_cast<quint32>(static_cast<uchar>(head[i])); };
  const qint64 riffEnd = 8 + (byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24);
  if (info.size() < riffEnd)
    return QStringLiteral("is cut short");
  return {};
}

} // namespace

bool MediaPlayer::openSynth() {
  if (audible())
    return true;
  // The synthesizer library is loaded with the first tune; without it the
  // tune is silent, like one without a soundfont (the library's loader says
  // why, once).
  const audio::FluidApi *fluid = audio::fluid();
  if (!fluid)
    return false;
  // Each play tries a soundfont that failed again; the same failure is
  // reported once.
  auto fail = [this](const QString &why) {
    const QString line =
        QStringLiteral(
            "audio: the soundfont \"%1\" %2: the tune plays silently until the next play "
            "tries it again")
            .arg(soundFontPath_, why);
    if (line != lastProblem_)
      qWarning("%s", qPrintable(line));
    lastProblem_ = line;
    return false;
  };
  if (const QString problem = soundFontProblem(soundFontPath_); !problem.isEmpty())
    return fail(problem);
  silenceSynthLog(*fluid);
  fluid_settings_t *settings = fluid->new_fluid_settings();
  if (!settings)
    return fail(QStringLiteral("could not be loaded (no synthesizer)"));
  // Time comes from the rendered samples only: no driver, no timer thread.
  fluid->fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid->fluid_settings_setnum(settings, "synth.sample-rate", AudioEngine::kSampleRate);
  fluid->fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t *synth = fluid->new_fluid_synth(settings);
  if (!synth || fluid->fluid_synth_sfload(synth, QFile::encodeName(soundFontPath_).constData(),
                                          1) == FLUID_FAILED) {
    if (synth)
      fluid->delete_fluid_synth(synth);
    fluid->delete_fluid_settings(settings);
    return fail(synth ? QStringLiteral("could not be loaded (damaged)")
                      : QStringLiteral("could not be loaded (no synthesizer)"));
  }
  lastProblem_.clear();
  std::lock_guard lock(mutex_);
  fluid_ = fluid;
  settings_ = settings;
  synth_ = synth;
  leftOut_.assign(kAheadFrames, 0.0f);
  rightOut_.assign(kAheadFrames, 0.0f);
  // A tune playing silently is heard from where it is.
  restartFluid_ = state_ == Playing;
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
  connect(playButton_, &QToolButton::clicked, this, &MediaPlayer::play);
  connect(pauseButton_, &QToolButton::clicked, this, &MediaPlayer::pause);
  connect(stopButton_, &QToolButton::clicked, this, &MediaPlayer::stop);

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
  refreshTimer_->setSingleShot(true);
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
  if (refreshTimer_)
    refreshStrip(); // a line that appears shows what it says now
}

void MediaPlayer::refreshStrip() {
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
      displayLine_->setText(fileName_.isEmpty() ? QString()
                                                : QStringLiteral("%1  %2 / %3")
                                                      .arg(QFileInfo(fileName_).fileName(),
                                                           clockText(position), clockText(length)));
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

int MediaPlayer::msUntilTheStripChanges(double position, double length) const {
  // While the tune plays, the strip changes when the position bar's handle
  // moves a pixel (every half second or so at normal speed) and, when the
  // display line shows, when its clock turns a second. The strip is refreshed
  // then, rather than four times a second whether anything moved or not; never
  // more often than that, and at least once a second.
  double seconds = 1.0; // of the tune
  if (strip_ && positionBar_->isVisible() && length > 0 && !positionBar_->isSliderDown()) {
    const auto *bar = static_cast<const PositionBar *>(positionBar_);
    const int next = bar->nextValueThatMovesTheHandle();
    if (next <= bar->maximum())
      seconds = std::min(seconds, next * length / bar->maximum() - position);
  }
  if (strip_ && displayLine_->isVisible())
    seconds = std::min(seconds, std::floor(position) + 1 - position);
  // The engine moves the position a device block at a time: wait one more
  // block, so the refresh finds the mark passed.
  const double blockMs = 1000.0 * engine_.deviceFrames() / AudioEngine::kSampleRate;
  const double ms = 1000.0 * std::max(seconds, 0.0) / rate() + blockMs;
  return static_cast<int>(std::clamp(std::ceil(ms), 250.0, 1000.0));
}

} // namespace platform

#include "platform/media_player.h"
#include "platform/audio_libraries.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

MediaPlayer::MediaPlayer(QObject *parent, AudioEngine &engine)
    : QObject(parent), engine_(engine), soundFontPath_(defaultSoundFontPath()) {
  engine_.addChannel(this);
}

MediaPlayer::~MediaPlayer() {
  engine_.removeChannel(this); // from here on the audio thread never calls us
  closeSynth();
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
      float *out = stereo + 2 * static_cast<std::ptrdiff_t>(done);
      for (int i = 0; i < n; ++i, out += 2) {
        out[0] += left[i] * volume_;
        out[1] += right[i] * volume_;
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

void MediaPlayer::refreshStrip() { emit changed(); }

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

} // namespace platform

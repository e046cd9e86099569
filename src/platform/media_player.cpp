#include "platform/media_player.h"
#include "platform/audio_libraries.h"
#include "platform/handover.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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

// A synthesizer with the soundfont loaded.
struct Synth {
  const audio::FluidApi *fluid = nullptr;
  fluid_settings_t *settings = nullptr;
  fluid_synth_t *synth = nullptr;
  Synth() = default;
  Synth(const Synth &) = delete;
  Synth &operator=(const Synth &) = delete;
  ~Synth() {
    if (synth)
      fluid->delete_fluid_synth(synth);
    if (settings)
      fluid->delete_fluid_settings(settings);
  }
};

// Loads the soundfont at `path` into a new synthesizer; nullptr and why not.
std::unique_ptr<Synth> loadSynth(const audio::FluidApi &fluid, const QString &path, QString *why) {
  if (const QString problem = soundFontProblem(path); !problem.isEmpty()) {
    *why = problem;
    return nullptr;
  }
  silenceSynthLog(fluid);
  auto s = std::make_unique<Synth>();
  s->fluid = &fluid;
  s->settings = fluid.new_fluid_settings();
  if (!s->settings) {
    *why = QStringLiteral("could not be loaded (no synthesizer)");
    return nullptr;
  }
  // Time comes from the rendered samples only: no driver, no timer thread.
  fluid.fluid_settings_setstr(s->settings, "player.timing-source", "sample");
  fluid.fluid_settings_setnum(s->settings, "synth.sample-rate", AudioEngine::kSampleRate);
  fluid.fluid_settings_setint(s->settings, "synth.lock-memory", 0);
  // One thread at a time calls a synthesizer (see MediaPlayer): its own
  // lock would only be taken on the audio thread for nothing.
  fluid.fluid_settings_setint(s->settings, "synth.threadsafe-api", 0);
  s->synth = fluid.new_fluid_synth(s->settings);
  if (!s->synth) {
    *why = QStringLiteral("could not be loaded (no synthesizer)");
    return nullptr;
  }
  if (fluid.fluid_synth_sfload(s->synth, QFile::encodeName(path).constData(), 1) == FLUID_FAILED) {
    *why = QStringLiteral("could not be loaded (damaged)");
    return nullptr;
  }
  return s;
}

// A synthesizer with a fresh FluidSynth player of one tune on it, made on the
// UI thread, started and played on the audio thread, and reset on the UI
// thread again. Whichever thread holds it is the only one to call it.
struct Take {
  Synth *synth;
  fluid_player_t *player;
  std::shared_ptr<const void> keep; // the tune's bytes and timing
  const MidiTiming *timing;
  std::uint32_t tune;
};

} // namespace

struct MediaPlayer::Tune {
  QByteArray bytes;
  MidiTiming timing;
};

// What the UI thread asks for, all of it in one value.
struct MediaPlayer::Request {
  std::uint64_t serial = 0;
  std::uint32_t tune = 0; // serial of the open tune; 0 for none
  double duration = 0;
  int state = Stopped;
  std::uint32_t restarts = 0; // play, pause and stop start the synthesizer afresh
  std::uint32_t seeks = 0;    // a new count: the tune goes to seekTo
  double seekTo = 0;          // else where the UI thread saw it when sending
  double rate = 1.0;
  float volume = 1.0f;
  bool audible = false;
};

// The player's part the engine mixes, with what the UI thread and the audio
// thread hand each other. Freed by the engine once no render uses it.
class MediaPlayer::Channel : public AudioChannel {
public:
  Channel() : left_(kAheadFrames), right_(kAheadFrames) {}
  ~Channel() override {
    // On the UI thread, with nothing rendering: every take is back here.
    if (live_)
      release(live_);
    release(fresh_.take());
    Take *spent = nullptr;
    while (spent_.pop(spent))
      release(spent);
  }

  // --- UI thread -----------------------------------------------------------
  MediaPlayer *owner = nullptr;
  Request sent; // the last request
  std::uint32_t endsSeen = 0;
  std::vector<std::unique_ptr<Synth>> synths; // one, and a second while a tune plays
  QString soundFont;                          // what they load

  bool caughtUp() const { return taken_.load(std::memory_order_acquire) == sent.serial; }
  int viewState() const {
    return caughtUp() ? publishedState_.load(std::memory_order_relaxed) : sent.state;
  }
  double viewSeconds() const {
    return caughtUp() ? publishedSeconds_.load(std::memory_order_relaxed) : sent.seekTo;
  }
  std::uint32_t ends() const { return ends_.load(std::memory_order_acquire); }
  void send(const Request &request) {
    sent = request;
    sent.serial = request.serial + 1;
    requests_.write(sent);
  }

  // Resets what the audio thread handed back, and leaves a fresh take of the
  // tune for its next start.
  void stock(const std::shared_ptr<const Tune> &tune, std::uint32_t serial) {
    Take *spent = nullptr;
    while (spent_.pop(spent))
      reuse(spent);
    if (!tune || synths.empty())
      return;
    if (const Take *waiting = fresh_.peek(); waiting && waiting->tune == serial)
      return;
    reuse(fresh_.take()); // one of an older tune
    Synth *synth = spareSynth();
    if (!synth)
      return;
    const audio::FluidApi &fluid = *synth->fluid;
    // The synthesizer starts afresh: no hanging notes, programs anew.
    fluid.fluid_synth_system_reset(synth->synth);
    // A fresh FluidSynth player per start: a seek on a running one is refused
    // while another is pending, and a finished one does not restart reliably.
    fluid_player_t *player = fluid.new_fluid_player(synth->synth);
    if (player && fluid.fluid_player_add_mem(player, tune->bytes.constData(),
                                             static_cast<size_t>(tune->bytes.size())) != FLUID_OK) {
      fluid.delete_fluid_player(player);
      player = nullptr;
    }
    if (!player) {
      spare_.push_back(synth);
      return;
    }
    fluid.fluid_player_set_tempo(player, FLUID_PLAYER_TEMPO_INTERNAL, sent.rate);
    reuse(fresh_.put(new Take{synth, player, tune, &tune->timing, serial}));
  }

  void addSynth(std::unique_ptr<Synth> synth) {
    spare_.push_back(synth.get());
    synths.push_back(std::move(synth));
  }

  // --- audio thread --------------------------------------------------------
  void render(float *stereo, int frames) CLINOVA_NONBLOCKING override {
    Request request;
    if (requests_.read(request))
      apply(request);
    if (state_ == Playing && applied_.tune != 0 && frames > 0) {
      play(stereo, frames);
      if (at_ >= applied_.duration) {
        // The synthesizer reports the end seconds late; the tick count is
        // what counts.
        state_ = Stopped;
        at_ = 0;
        drop();
        ends_.fetch_add(1, std::memory_order_release);
        tellUiThread();
      }
    }
    publish();
  }
  bool active() const CLINOVA_NONBLOCKING override { return state_ == Playing; }
  void afterRender() override {
    if (owner)
      owner->deliverPending();
  }

private:
  // The tune rendered ahead of the device (see play()): frames aheadAt_ to
  // aheadEnd_ of left_/right_ are still to be mixed, and were rendered at
  // aheadRate_.
  static constexpr int kAheadFrames = 4 * AudioEngine::kTuneDeviceFrames;
  static_assert(kAheadFrames * 5 <= 2 * AudioEngine::kSampleRate,
                "a new rate is heard within 0.4 s");

  // UI thread: the take's FluidSynth player goes, its synthesizer is spare.
  void reuse(Take *take) {
    if (!take)
      return;
    take->synth->fluid->delete_fluid_player(take->player);
    spare_.push_back(take->synth);
    delete take;
  }
  void release(Take *take) {
    if (take)
      take->synth->fluid->delete_fluid_player(take->player);
    delete take;
  }
  // A synthesizer no thread plays: a spare one, or a second one loaded now
  // if it failed with the first.
  Synth *spareSynth() {
    if (!spare_.empty()) {
      Synth *s = spare_.back();
      spare_.pop_back();
      return s;
    }
    if (synths.size() >= 2 || synths.empty())
      return nullptr;
    QString why;
    std::unique_ptr<Synth> second = loadSynth(*synths.front()->fluid, soundFont, &why);
    if (!second)
      return nullptr; // the tune goes on with the first alone, silent between starts
    synths.push_back(std::move(second));
    return synths.back().get();
  }

  // Audio thread: takes the UI thread's latest request.
  void apply(const Request &r) CLINOVA_NONBLOCKING {
    bool restart = r.audible != applied_.audible || r.tune != applied_.tune;
    if (r.seeks != applied_.seeks) {
      at_ = r.seekTo;
      restart = true;
    }
    // The end of the tune stops it here; only a new state from the UI
    // thread changes that.
    if (r.restarts != applied_.restarts || r.state != applied_.state) {
      state_ = r.state;
      restart = true;
    }
    const bool newRate = r.rate != rate_;
    rate_ = r.rate;
    volume_ = r.volume;
    applied_ = r;
    if (restart)
      drop();
    else if (newRate && live_)
      fromAudioThread(live_->synth->fluid->fluid_player_set_tempo)(
          live_->player, FLUID_PLAYER_TEMPO_INTERNAL, rate_);
  }

  // What was rendered ahead is never heard; the take goes back.
  void drop() CLINOVA_NONBLOCKING {
    aheadAt_ = aheadEnd_ = 0;
    if (!live_)
      return;
    if (!spent_.push(live_)) {
      // Never full: at most two takes exist. Kept rather than freed here.
    }
    live_ = nullptr;
    tellUiThread();
  }

  // Starts the UI thread's fresh take where the tune is now.
  void adopt() CLINOVA_NONBLOCKING {
    Take *take = fresh_.take();
    if (take && take->tune != applied_.tune) {
      spent_.push(take); // one of an older tune
      take = nullptr;
    }
    tellUiThread(); // a fresh one for the next start, or any at all
    if (!take)
      return; // silent, keeping time, until one comes
    live_ = take;
    const audio::FluidApi &fluid = *take->synth->fluid;
    fromAudioThread(fluid.fluid_player_set_tempo)(take->player, FLUID_PLAYER_TEMPO_INTERNAL, rate_);
    const double tick = take->timing->tickAt(at_);
    fromAudioThread(fluid.fluid_player_seek)(take->player, static_cast<int>(tick + 0.5));
    fromAudioThread(fluid.fluid_player_play)(take->player);
  }

  void play(float *stereo, int frames) CLINOVA_NONBLOCKING {
    if (!live_ && applied_.audible)
      adopt();
    if (!live_) {
      // Our own clock, so time moves the same with or without a synthesizer.
      at_ += static_cast<double>(frames) / AudioEngine::kSampleRate * rate_;
      return;
    }
    // The tune is rendered ahead of the device, kAheadFrames (0.37 s) at a
    // time, and mixed from there a device block at a time. Each time the
    // synthesizer wakes it starts on cold caches: rendering 4,096 frames at
    // a time cost a third more than rendering the same music in one go,
    // 16,384 a fifth (bench/README.md). The samples are the same however
    // the rendering is cut. Stopping, pausing and seeking throw away what is
    // ahead, so they are heard with the next device block, as is the volume;
    // a new rate is heard once what is ahead has played, within 0.37 s.
    const auto write = fromAudioThread(live_->synth->fluid->fluid_synth_write_float);
    for (int done = 0; done < frames;) {
      if (aheadAt_ == aheadEnd_) {
        write(live_->synth->synth, kAheadFrames, left_.data(), 0, 1, right_.data(), 0, 1);
        aheadAt_ = 0;
        aheadEnd_ = kAheadFrames;
        aheadRate_ = rate_;
      }
      const int n = std::min(frames - done, aheadEnd_ - aheadAt_);
      const float *left = left_.data() + aheadAt_;
      const float *right = right_.data() + aheadAt_;
      float *out = stereo + 2 * static_cast<std::ptrdiff_t>(done);
      for (int i = 0; i < n; ++i, out += 2) {
        out[0] += left[i] * volume_;
        out[1] += right[i] * volume_;
      }
      aheadAt_ += n;
      done += n;
      // The tune's time moves at the rate these frames were rendered at.
      at_ += static_cast<double>(n) / AudioEngine::kSampleRate * aheadRate_;
    }
  }

  void publish() CLINOVA_NONBLOCKING {
    publishedState_.store(state_, std::memory_order_relaxed);
    publishedSeconds_.store(at_, std::memory_order_relaxed);
    taken_.store(applied_.serial, std::memory_order_release);
  }

  // --- handed over ---------------------------------------------------------
  LatestValue<Request> requests_;            // UI thread to audio thread
  Mailbox<Take> fresh_;                      // UI thread to audio thread
  SpscQueue<Take *, 8> spent_;               // audio thread to UI thread
  std::atomic<std::uint64_t> taken_{0};      // the last request the audio thread took
  std::atomic<int> publishedState_{Stopped}; // where it was after that
  std::atomic<double> publishedSeconds_{0};
  std::atomic<std::uint32_t> ends_{0};
  std::vector<Synth *> spare_; // the UI thread's: synthesizers no thread plays

  // --- the audio thread's ----------------------------------------------------
  Request applied_;
  int state_ = Stopped;
  double at_ = 0;
  double rate_ = 1.0;
  float volume_ = 1.0f;
  Take *live_ = nullptr;
  std::vector<float> left_, right_;
  int aheadAt_ = 0, aheadEnd_ = 0;
  double aheadRate_ = 1.0;
};

// --- UI thread ----------------------------------------------------------------

MediaPlayer::MediaPlayer(QObject *parent, AudioEngine &engine)
    : QObject(parent), engine_(engine), soundFontPath_(defaultSoundFontPath()),
      channel_(std::make_unique<Channel>()) {
  channel_->owner = this;
  engine_.addChannel(channel_.get());
}

MediaPlayer::~MediaPlayer() {
  channel_->owner = nullptr;
  engine_.retire(std::move(channel_)); // from here on the audio thread never calls us
}

QString MediaPlayer::defaultSoundFontPath() {
  return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

void MediaPlayer::setSoundFontPath(const QString &path) { soundFontPath_ = path; }

QString MediaPlayer::fileName() const { return fileName_; }

MediaPlayer::Request MediaPlayer::now() const {
  Request r = channel_->sent;
  r.state = channel_->viewState();
  r.seekTo = channel_->viewSeconds();
  return r;
}

void MediaPlayer::send(const Request &request) {
  channel_->send(request);
  channel_->stock(tune_, tunes_);
}

void MediaPlayer::setFileName(const QString &path) {
  deliverPending();
  Request closed = now();
  const int old = closed.state;
  closed.state = Stopped;
  closed.tune = 0;
  closed.duration = 0;
  ++closed.restarts;
  ++closed.seeks;
  closed.seekTo = 0;
  tune_.reset();
  send(closed);
  fileName_ = path;
  announce(old, Stopped);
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
  tune_ = std::make_shared<const Tune>(Tune{std::move(bytes), std::move(*timing)});
  Request started = now();
  started.tune = ++tunes_;
  started.duration = tune_->timing.durationSeconds();
  started.state = Playing;
  ++started.restarts;
  ++started.seeks;
  started.seekTo = 0;
  send(started);
  engine_.ensureRunning();
  announce(Stopped, Playing);
}

void MediaPlayer::play() {
  deliverPending();
  if (!tune_)
    return;
  openSynth(); // a soundfont that failed is tried again
  Request r = now();
  const int old = r.state;
  if (old != Playing) {
    r.state = Playing;
    ++r.restarts;
    send(r);
  }
  engine_.ensureRunning();
  announce(old, Playing);
}

void MediaPlayer::pause() {
  deliverPending();
  Request r = now();
  if (r.state != Playing)
    return;
  r.state = Paused;
  ++r.restarts;
  send(r);
  announce(Playing, Paused);
}

void MediaPlayer::stop() {
  deliverPending();
  Request r = now();
  const int old = r.state;
  if (old != Stopped) {
    r.state = Stopped;
    ++r.restarts;
    ++r.seeks;
    r.seekTo = 0;
    send(r);
  }
  announce(old, Stopped);
}

double MediaPlayer::currentPosition() const { return tune_ ? channel_->viewSeconds() : 0.0; }

void MediaPlayer::setCurrentPosition(double seconds) {
  if (!tune_ || !std::isfinite(seconds))
    return;
  Request r = now();
  ++r.seeks;
  r.seekTo = std::clamp(seconds, 0.0, tune_->timing.durationSeconds());
  send(r); // the synthesizer follows at the next render
  refreshStrip();
}

double MediaPlayer::duration() const { return tune_ ? tune_->timing.durationSeconds() : 0.0; }

int MediaPlayer::playState() const { return channel_->viewState(); }

void MediaPlayer::setRate(double rate) {
  Request r = now();
  r.rate = std::isfinite(rate) ? std::clamp(rate, kMinRate, kMaxRate) : 1.0;
  send(r);
  refreshStrip(); // the strip's next change comes sooner or later now
}

double MediaPlayer::rate() const { return channel_->sent.rate; }

void MediaPlayer::setVolume(double volume) {
  Request r = now();
  r.volume = std::isfinite(volume) ? static_cast<float>(std::clamp(volume, 0.0, 1.0)) : 1.0f;
  send(r);
}

bool MediaPlayer::audible() const { return !channel_->synths.empty(); }

void MediaPlayer::announce(int oldState, int newState) {
  refreshStrip();
  if (oldState != newState)
    emit playStateChange(oldState, newState);
}

void MediaPlayer::deliverPending() {
  Channel &c = *channel_;
  c.stock(tune_, tunes_);
  // Only a playing tune ends by itself.
  for (const std::uint32_t ends = c.ends(); c.endsSeen != ends; ++c.endsSeen) {
    c.sent.state = Stopped;
    announce(Playing, Stopped);
  }
}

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
  QString why;
  std::unique_ptr<Synth> synth = loadSynth(*fluid, soundFontPath_, &why);
  if (!synth) {
    const QString line =
        QStringLiteral(
            "audio: the soundfont \"%1\" %2: the tune plays silently until the next play "
            "tries it again")
            .arg(soundFontPath_, why);
    if (line != lastProblem_)
      qWarning("%s", qPrintable(line));
    lastProblem_ = line;
    return false;
  }
  lastProblem_.clear();
  channel_->soundFont = soundFontPath_;
  channel_->addSynth(std::move(synth));
  // The spare one too, now rather than in the middle of some later call.
  if (std::unique_ptr<Synth> spare = loadSynth(*fluid, soundFontPath_, &why))
    channel_->addSynth(std::move(spare));
  // A tune playing silently is heard from where it is.
  Request r = now();
  r.audible = true;
  send(r);
  return true;
}

} // namespace platform

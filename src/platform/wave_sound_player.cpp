#include "platform/wave_sound_player.h"
#include "platform/audio_libraries.h"
#include "platform/handover.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// libsndfile reads the WAVE straight from the caller's bytes.
struct MemoryFile {
  const QByteArray &bytes;
  sf_count_t pos = 0;
};

sf_count_t memLength(void *user) { return static_cast<MemoryFile *>(user)->bytes.size(); }

sf_count_t memSeek(sf_count_t offset, int whence, void *user) {
  auto *f = static_cast<MemoryFile *>(user);
  sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->bytes.size() : 0;
  const sf_count_t target = base + offset;
  if (target < 0 || target > f->bytes.size())
    return -1;
  f->pos = target;
  return f->pos;
}

sf_count_t memRead(void *dst, sf_count_t count, void *user) {
  auto *f = static_cast<MemoryFile *>(user);
  const sf_count_t n = std::clamp<sf_count_t>(f->bytes.size() - f->pos, 0, count);
  std::memcpy(dst, f->bytes.constData() + f->pos, static_cast<size_t>(n));
  f->pos += n;
  return n;
}

sf_count_t memWrite(const void *, sf_count_t, void *) { return 0; }

sf_count_t memTell(void *user) { return static_cast<MemoryFile *>(user)->pos; }

} // namespace

std::vector<float> decodeWave(const QByteArray &wave) {
  if (wave.isEmpty())
    return {};
  // libsndfile is loaded with the first sound; without it every sound is silence.
  const audio::SndfileApi *sf = audio::sndfile();
  if (!sf)
    return {};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  MemoryFile file{wave};
  SF_INFO info{};
  SNDFILE *in = sf->sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!in)
    return {};
  std::vector<float> source;
  if (info.channels > 0 && info.samplerate > 0 && info.frames > 0 &&
      info.frames < 60LL * 60 * 192000) {
    source.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf->sf_readf_float(in, source.data(), info.frames);
    source.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) *
                  static_cast<size_t>(info.channels));
  }
  sf->sf_close(in);
  if (source.empty())
    return {};

  // Mono goes to both sides; more than two channels keep the first two.
  const size_t channels = static_cast<size_t>(info.channels);
  const size_t inFrames = source.size() / channels;
  auto at = [&](size_t frame, int side) {
    return source[frame * channels + (channels > 1 ? static_cast<size_t>(side) : 0)];
  };
  // Linear interpolation to the engine's rate.
  const double step = static_cast<double>(info.samplerate) / AudioEngine::kSampleRate;
  const size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
  std::vector<float> out(outFrames * 2);
  for (size_t i = 0; i < outFrames; ++i) {
    const double x = static_cast<double>(i) * step;
    const size_t i0 = std::min(static_cast<size_t>(x), inFrames - 1);
    const size_t i1 = std::min(i0 + 1, inFrames - 1);
    const float t = static_cast<float>(x - static_cast<double>(i0));
    for (int side = 0; side < 2; ++side)
      out[i * 2 + static_cast<size_t>(side)] = at(i0, side) + (at(i1, side) - at(i0, side)) * t;
  }
  return out;
}

namespace {

struct Sound {
  std::vector<float> samples; // interleaved stereo
  std::size_t frames() const { return samples.size() / 2; }
};

} // namespace

// The audio thread's half: the sound it plays and where it is in it. A new
// sound arrives in `incoming_` (a newer one replaces one never taken); the
// one it replaces goes back through `outgoing_`.
class WaveSoundPlayer::Channel : public AudioChannel {
public:
  ~Channel() override {
    delete incoming_.take();
    freeOutgoing();
    delete playing_;
  }

  // --- UI thread
  void send(Sound *sound) {
    freeOutgoing();
    delete incoming_.put(sound); // one the audio thread never took
  }
  int remainingFrames() const {
    if (const Sound *waiting = incoming_.peek())
      return static_cast<int>(waiting->frames());
    return remaining_.load(std::memory_order_acquire);
  }
  void afterRender() override { freeOutgoing(); }

  // --- audio thread
  void render(float *stereo, int frames) CLINOVA_NONBLOCKING override {
    if (Sound *next = incoming_.take()) {
      if (playing_ && !outgoing_.push(playing_))
        playing_ = nullptr; // never full (one sound comes back per UI call): leaked, not freed here
      playing_ = next;
      nextFrame_ = 0;
      tellUiThread();
    }
    if (!playing_) {
      remaining_.store(0, std::memory_order_release);
      return;
    }
    const std::size_t total = playing_->frames();
    const std::size_t n = std::min(static_cast<std::size_t>(frames), total - nextFrame_);
    const float *src = playing_->samples.data() + nextFrame_ * 2;
    for (std::size_t i = 0; i < n * 2; ++i)
      stereo[i] += src[i];
    nextFrame_ += n;
    remaining_.store(static_cast<int>(total - nextFrame_), std::memory_order_release);
  }
  bool active() const CLINOVA_NONBLOCKING override {
    return (playing_ && nextFrame_ < playing_->frames()) || !incoming_.empty();
  }

private:
  void freeOutgoing() {
    Sound *done = nullptr;
    while (outgoing_.pop(done))
      delete done;
  }

  Mailbox<Sound> incoming_;
  SpscQueue<Sound *, 8> outgoing_;
  std::atomic<int> remaining_{0}; // published after each render
  Sound *playing_ = nullptr;      // the audio thread's
  std::size_t nextFrame_ = 0;     // the audio thread's
};

WaveSoundPlayer::WaveSoundPlayer(AudioEngine &engine)
    : engine_(engine), channel_(std::make_unique<Channel>()) {
  engine_.addChannel(channel_.get());
}

WaveSoundPlayer::~WaveSoundPlayer() { engine_.retire(std::move(channel_)); }

void WaveSoundPlayer::send(std::vector<float> samples) {
  channel_->send(new Sound{std::move(samples)});
}

void WaveSoundPlayer::play(const QByteArray &wave) {
  // Decoded here, on the UI thread: the audio thread only takes it over.
  std::vector<float> decoded = decodeWave(wave);
  const bool audible = !decoded.empty();
  send(std::move(decoded));
  if (audible)
    engine_.ensureRunning();
}

void WaveSoundPlayer::stop() { send({}); }

int WaveSoundPlayer::remainingFrames() const { return channel_->remainingFrames(); }

} // namespace platform

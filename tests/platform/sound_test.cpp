#include "platform/audio_engine.h"
#include "platform/wave_sound_player.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using platform::AudioEngine;
using platform::audioEngine;
using platform::WaveSoundPlayer;

namespace {

// Encodes `frames` frames of a constant level into WAVE bytes in memory.
QByteArray makeWave(int format, int channels, int rate, int frames, float level) {
  struct Sink {
    QByteArray bytes;
    sf_count_t pos = 0;
  } sink;
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void *u) -> sf_count_t { return static_cast<Sink *>(u)->bytes.size(); };
  io.seek = [](sf_count_t off, int whence, void *u) -> sf_count_t {
    auto *s = static_cast<Sink *>(u);
    s->pos = (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->pos : s->bytes.size()) + off;
    return s->pos;
  };
  io.read = [](void *, sf_count_t, void *) -> sf_count_t { return 0; };
  io.write = [](const void *p, sf_count_t n, void *u) -> sf_count_t {
    auto *s = static_cast<Sink *>(u);
    if (s->pos + n > s->bytes.size())
      s->bytes.resize(s->pos + n);
    std::memcpy(s->bytes.data() + s->pos, p, static_cast<size_t>(n));
    s->pos += n;
    return n;
  };
  io.tell = [](void *u) -> sf_count_t { return static_cast<Sink *>(u)->pos; };
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | format;
  SNDFILE *f = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
  EXPECT_TRUE(f) << sf_strerror(nullptr);
  std::vector<float> samples(static_cast<size_t>(frames * channels), level);
  sf_writef_float(f, samples.data(), frames);
  sf_close(f);
  return sink.bytes;
}

bool silent(const std::vector<float> &mix) {
  return std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0.0f; });
}

class Sound : public ::testing::Test {
protected:
  void SetUp() override { audioEngine().setManualRendering(true); }
  WaveSoundPlayer player;
};

} // namespace

TEST_F(Sound, DecodesPcmAndGsmToStereoAtTheEngineRate) {
  const struct {
    const char *name;
    int format, channels, rate, frames, expectedFrames;
  } cases[] = {
      {"pcm stereo 22050", SF_FORMAT_PCM_16, 2, 22050, 11025, 22050},
      {"pcm mono 44100", SF_FORMAT_PCM_16, 1, 44100, 1000, 1000},
      // GSM lengths round up to whole 320-sample blocks.
      {"gsm mono 44100", SF_FORMAT_GSM610, 1, 44100, 4410, 4480},
  };
  for (const auto &c : cases) {
    const std::vector<float> out =
        platform::decodeWave(makeWave(c.format, c.channels, c.rate, c.frames, 0.25f));
    EXPECT_NEAR(static_cast<double>(out.size()) / 2, c.expectedFrames, 2) << c.name;
    ASSERT_GT(out.size(), 200u) << c.name;
    // Both sides carry the sound (GSM is lossy, hence the wide margin).
    EXPECT_NEAR(out[200], 0.25f, 0.1f) << c.name;
    EXPECT_EQ(out[200], out[201]) << c.name;
  }
}

TEST_F(Sound, UndecodableBytesAreSilenceAndCutOffTheSoundPlaying) {
  const QByteArray wave = makeWave(SF_FORMAT_PCM_16, 1, 44100, 44100, 0.5f);
  QByteArray truncated = wave.left(30);
  QByteArray garbled = wave;
  garbled.replace(8, 4, "XXXX");
  for (const QByteArray &bad :
       {QByteArray(), QByteArray("RIFF"), truncated, garbled, QByteArray(5000, '\x7f')}) {
    player.play(wave);
    EXPECT_FALSE(silent(audioEngine().renderManual(64)));
    player.play(bad);
    EXPECT_EQ(player.remainingFrames(), 0);
    EXPECT_TRUE(silent(audioEngine().renderManual(256)));
  }
}

TEST_F(Sound, ASecondSoundCutsOffTheFirst) {
  player.play(makeWave(SF_FORMAT_PCM_16, 1, 44100, 44100, 0.5f));
  audioEngine().renderManual(1000);
  player.play(makeWave(SF_FORMAT_PCM_16, 1, 44100, 300, -0.25f));
  EXPECT_EQ(player.remainingFrames(), 300);
  const std::vector<float> mix = audioEngine().renderManual(400);
  for (size_t i = 0; i < size_t{300} * 2; ++i)
    ASSERT_NEAR(mix[i], -0.25f, 0.001f) << i;
  EXPECT_TRUE(silent(std::vector<float>(mix.begin() + 600, mix.end())));
}

TEST(AudioEngineOutput, OpensTheDummyDriverAndClosesAgain) {
  AudioEngine engine; // SDL_AUDIODRIVER=dummy in tests
  engine.ensureRunning();
  // A device, not the timer fallback: SDL was found and loaded.
  EXPECT_TRUE(engine.output() == AudioEngine::Output::Device ||
              engine.output() == AudioEngine::Output::DummyDevice);
  engine.shutdown();
  EXPECT_EQ(engine.output(), AudioEngine::Output::None);
}

namespace {

// Tells whether it was rendered on the test's own thread (renderManual) and
// how often on any thread.
class CountingChannel : public platform::AudioChannel {
public:
  void render(float *, int) override {
    ++renders;
    if (std::this_thread::get_id() == here)
      ++rendersHere;
  }
  std::atomic<int> renders{0};
  int rendersHere = 0;
  const std::thread::id here = std::this_thread::get_id();
};

} // namespace

// The tune's engine plays through a device of its own with longer blocks;
// where that device does not open it hands its channels to the sounds'
// engine, which then renders them, and removing a channel reaches it there.
TEST(AudioEngineOutput, ATuneEngineUsesItsOwnDeviceOrHandsOverToTheShared) {
  struct Case {
    const char *driver;
    bool ownDevice;
  };
  for (const Case &c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
    SCOPED_TRACE(c.driver);
    qputenv("SDL_AUDIODRIVER", c.driver);
    AudioEngine shared;
    AudioEngine tune(AudioEngine::kTuneDeviceFrames, &shared);
    CountingChannel channel;
    tune.addChannel(&channel);
    tune.ensureRunning();
    EXPECT_EQ(tune.handedOver(), !c.ownDevice);
    EXPECT_NE(tune.output(), AudioEngine::Output::Timer);
    EXPECT_EQ(tune.deviceFrames(),
              c.ownDevice ? AudioEngine::kTuneDeviceFrames : AudioEngine::kDeviceFrames);
    shared.renderManual(64);
    EXPECT_EQ(channel.rendersHere, c.ownDevice ? 0 : 1);
    tune.removeChannel(&channel); // from here on nothing renders it
    const int before = channel.renders;
    shared.renderManual(64);
    EXPECT_EQ(channel.renders, before);
    tune.shutdown();
    shared.shutdown();
  }
  qputenv("SDL_AUDIODRIVER", "dummy");
}

// With the shared engine rendering by hand, as in tests, the tune's engine
// opens nothing and its channels are rendered by hand too.
TEST(AudioEngineOutput, ATuneEngineFollowsASharedEngineRenderingByHand) {
  AudioEngine shared;
  shared.setManualRendering(true);
  AudioEngine tune(AudioEngine::kTuneDeviceFrames, &shared);
  CountingChannel channel;
  tune.addChannel(&channel);
  tune.ensureRunning();
  EXPECT_TRUE(tune.handedOver());
  EXPECT_EQ(tune.output(), AudioEngine::Output::None);
  shared.renderManual(64);
  EXPECT_EQ(channel.rendersHere, 1);
  tune.removeChannel(&channel);
}

// The engine counts the time no channel had anything to play: that is what
// lets an idle program suspend its output.
TEST_F(Sound, SilenceIsCountedOnlyOnceTheSoundHasEnded) {
  player.play(makeWave(SF_FORMAT_PCM_16, 1, 44100, 22050, 0.5f)); // half a second
  audioEngine().renderManual(11025);
  EXPECT_EQ(audioEngine().idleSeconds(), 0.0);
  for (int block = 0; block < 100; ++block) // one second in 10 ms blocks
    audioEngine().renderManual(441);
  EXPECT_NEAR(audioEngine().idleSeconds(), 0.75, 0.02);
  player.play(makeWave(SF_FORMAT_PCM_16, 1, 44100, 22050, 0.5f));
  audioEngine().renderManual(100);
  EXPECT_EQ(audioEngine().idleSeconds(), 0.0);
  EXPECT_FALSE(audioEngine().suspended()) << "a test engine renders by hand and never suspends";
}

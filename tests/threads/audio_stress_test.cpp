// The sounds and the tune play on SDL's audio threads while the UI thread
// changes everything the windows can change, thousands of times. Run under
// ThreadSanitizer by `make test-threads`, under RealtimeSanitizer by `make
// test-realtime` (and under AddressSanitizer with the other tests): a data
// race between the UI thread's setters and the renders, the hand-over of a
// tune's channel to the sounds' engine or of a synthesizer between the
// threads, a device closing as a new sound starts, or a lock, allocation or
// blocking call on an audio thread is reported there.
#include "platform/audio_engine.h"
#include "platform/audio_libraries.h"
#include "platform/media_player.h"
#include "platform/resources.h"
#include "platform/wave_sound_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace audio = platform::audio;
using platform::AudioEngine;
using platform::MediaPlayer;
using platform::WaveSoundPlayer;

namespace {

// The real SDL, counting how often a device opens and closes.
std::atomic<int> devicesOpened{0}, devicesClosed{0};
const audio::SdlApi *realSdl = nullptr;

audio::SdlApi countingSdl() {
  audio::SdlApi api = *realSdl;
  api.SDL_OpenAudioDevice = [](const char *name, int capture, const SDL_AudioSpec *want,
                               SDL_AudioSpec *have, int changes) {
    const SDL_AudioDeviceID id = realSdl->SDL_OpenAudioDevice(name, capture, want, have, changes);
    if (id)
      ++devicesOpened;
    return id;
  };
  api.SDL_CloseAudioDevice = [](SDL_AudioDeviceID id) {
    realSdl->SDL_CloseAudioDevice(id);
    ++devicesClosed;
  };
  return api;
}

// A mono 16-bit WAVE at the engine's rate of `frames` frames of a soft tone:
// short sounds that end often, so the sounds' device idles and closes.
QByteArray shortWave(int frames) {
  QByteArray pcm;
  for (int i = 0; i < frames; ++i) {
    const qint16 v = static_cast<qint16>((i / 50) % 2 ? 3000 : -3000);
    pcm.append(static_cast<char>(v & 0xff)).append(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](quint32 v) {
    QByteArray b;
    for (int k = 0; k < 4; ++k)
      b.append(static_cast<char>((v >> (8 * k)) & 0xff));
    return b;
  };
  const quint32 rate = AudioEngine::kSampleRate;
  return "RIFF" + u32(36 + static_cast<quint32>(pcm.size())) + "WAVEfmt " + u32(16) +
         QByteArray("\x01\x00\x01\x00", 4) + u32(rate) + u32(rate * 2) +
         QByteArray("\x02\x00\x10\x00", 4) + "data" + u32(static_cast<quint32>(pcm.size())) + pcm;
}

// A second tune on an engine of its own, made afresh now and then: SDL's
// dummy driver opens one device at a time, so a new tune engine gets its own
// device when no other engine has one open, and otherwise hands its channel
// over to the sounds' engine while that plays. Silent (no soundfont: loading
// one takes half a second under ThreadSanitizer), its time still moves on
// the audio thread.
struct Tune {
  Tune(AudioEngine &shared, const audio::SdlApi &sdl, const QString &path)
      : engine(AudioEngine::kTuneDeviceFrames, &shared) {
    engine.setSdl(&sdl);
    engine.setIdleLimit(AudioEngine::kTuneDeviceFrames);
    player = std::make_unique<MediaPlayer>(nullptr, engine);
    player->setSoundFontPath(QString());
    player->setFileName(path);
  }
  AudioEngine engine;
  std::unique_ptr<MediaPlayer> player;
};

} // namespace

TEST(AudioThreads, TheUiThreadChangesEverythingWhileTheDevicesPlay) {
  realSdl = audio::sdl();
  ASSERT_NE(realSdl, nullptr);
  const audio::SdlApi counting = countingSdl();
  // Hundreds of lines of "no sound device opens (Audio device already open)".
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString tunePath = dir.filePath("mm.mid");
  {
    QFile f(tunePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::loadResData(platform::ResTune));
  }
  // Short sounds: decoding the program's own, seconds long, on the UI thread
  // would take most of the run under ThreadSanitizer.
  const QByteArray sounds[] = {shortWave(AudioEngine::kSampleRate / 20),
                               shortWave(AudioEngine::kSampleRate / 4)};

  // A block of silence closes a device, so devices close and reopen often.
  AudioEngine soundEngine;
  soundEngine.setSdl(&counting);
  soundEngine.setIdleLimit(AudioEngine::kDeviceFrames);
  AudioEngine tuneEngine(AudioEngine::kTuneDeviceFrames, &soundEngine);
  tuneEngine.setSdl(&counting);
  tuneEngine.setIdleLimit(AudioEngine::kTuneDeviceFrames);
  auto tune = std::make_unique<MediaPlayer>(nullptr, tuneEngine);
  tune->setFileName(tunePath);
  ASSERT_TRUE(tune->audible());
  ASSERT_EQ(tuneEngine.output(), AudioEngine::Output::Device);
  WaveSoundPlayer sound(soundEngine);
  std::unique_ptr<Tune> second;
  int handOvers = 0;

  std::mt19937 random(27);
  auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  auto between = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  int stops = 0;
  auto watch = [&stops](MediaPlayer &player) {
    QObject::connect(&player, &MediaPlayer::playStateChange,
                     [&stops](int, int now) { stops += now == MediaPlayer::Stopped; });
  };
  watch(*tune);

  constexpr int kActions = 5000;
  for (int i = 0; i < kActions; ++i) {
    switch (std::uniform_int_distribution<int>(0, 15)(random)) {
    case 0:
      tune->setRate(between(0.1, 4.0));
      break;
    case 1:
      tune->stop();
      break;
    case 2:
      tune->pause();
      break;
    case 3:
    case 4:
      tune->play();
      break;
    case 5:
      // Near the end too, so the tune also ends by itself on the audio thread.
      tune->setCurrentPosition(chance(0.3) ? tune->duration() - between(0.0, 0.3)
                                           : between(0, tune->duration()));
      break;
    case 6:
      tune->setVolume(between(0, 1));
      break;
    case 7:
    case 8:
      sound.play(sounds[i % 2]);
      break;
    case 9:
      sound.stop();
      break;
    case 10:
    case 13:
    case 14:
      // A device closed under a playing sound or tune; the next play reopens it.
      (chance(0.7) ? soundEngine : tuneEngine).shutdown();
      (chance(0.7) ? soundEngine : tuneEngine).ensureRunning();
      break;
    case 11:
      // The second tune's channel taken from whichever engine plays it, and
      // a new one put on a new engine.
      second = std::make_unique<Tune>(soundEngine, counting, tunePath);
      handOvers += second->engine.handedOver();
      watch(*second->player);
      break;
    case 12:
      if (chance(0.1))
        tune->setFileName(tunePath);
      else
        (void)(tune->currentPosition() + tune->playState() + tune->rate() +
               sound.remainingFrames());
      break;
    default:
      break; // the devices play on
    }
    // The UI thread's part: the bells from the audio threads (ends, idle
    // devices) and the devices' watchdogs.
    QCoreApplication::processEvents();
    // Let the audio threads run between the UI thread's changes.
    // Now and then long enough for a silent device to close by itself.
    std::this_thread::sleep_for(std::chrono::microseconds(chance(0.05) ? 30000 : 300));
  }
  second.reset();
  tune.reset();
  std::printf("stress: %d actions, %d devices opened, %d closed, %d tune stops, %d tunes handed "
              "over\n",
              kActions, devicesOpened.load(), devicesClosed.load(), stops, handOvers);
  // Some 900 closes are asked for; how many devices open depends on which
  // engine holds the one device when.
  EXPECT_GE(devicesOpened.load(), 250) << "the devices should close and reopen often";
  qInstallMessageHandler(nullptr);
}

// Sound faults while the program runs: a soundfont that is missing, cannot be
// read or is no soundfont, and a sound device that fails on its first block or
// goes away while the tune or a sound plays. Each is one line on standard
// error; the tune and the sound go on silently, keeping their time, and the
// next play tries again. The faults are real: the soundfont paths point at
// such files, and SDL's disk driver plays into /dev/full or into a pipe whose
// reader goes away.
#include "../support/tune_file.h"
#include "platform/audio_engine.h"
#include "platform/media_player.h"
#include "platform/resources.h"
#include "platform/wave_sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::AudioEngine;
using platform::audioEngine;
using platform::MediaPlayer;
using platform::WaveSoundPlayer;

namespace {

constexpr int kSecond = AudioEngine::kSampleRate;

// The lines the audio code writes to standard error while it lives.
class StderrLines {
public:
  StderrLines() {
    lines().clear();
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
      if (m.startsWith(QLatin1String("audio:")))
        lines() << m;
    });
  }
  ~StderrLines() { qInstallMessageHandler(previous_); }
  static QStringList &lines() {
    static QStringList all;
    return all;
  }

private:
  QtMessageHandler previous_;
};

bool silent(const std::vector<float> &mix) {
  return std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0.0f; });
}

// Runs the event loop until `done` holds, for at most ten seconds: the audio
// threads and the engines' timers run on the wall clock.
bool waitFor(const std::function<bool()> &done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until)
      return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The tune in a file and the sounds' engine rendering by hand, as for the
// player's own tests, and what the program says on standard error.
class SoundFaults : public TuneFileTest {
protected:
  const QString &tunePath = path; // the cases name their soundfont `path`
  StderrLines stderrLines;
};

} // namespace

TEST_F(SoundFaults, ASoundfontThatCannotLoadIsOneLineAndTheTunePlaysOnSilently) {
  const QString good = MediaPlayer::defaultSoundFontPath();
  ASSERT_TRUE(QFile::exists(good));
  struct Case {
    const char *name;
    std::function<QString(const QString &dir)> arrange; // the path to give
    const char *reason;
  };
  const Case cases[] = {
      {"missing", [](const QString &d) { return d + "/font.sf2"; }, "does not exist"},
      {"a folder", [](const QString &d) { return d; }, "is not a file"},
      // Opens, but every read fails (for root too).
      {"unreadable", [](const QString &) { return QStringLiteral("/proc/self/mem"); },
       "cannot be read"},
      {"a text file",
       [](const QString &d) {
         QFile f(d + "/font.sf2");
         EXPECT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("not a soundfont at all\n");
         return f.fileName();
       },
       "is not a soundfont"},
      {"a soundfont cut short",
       [&good](const QString &d) {
         QFile in(good), out(d + "/font.sf2");
         EXPECT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
         out.write(in.read(5000));
         return out.fileName();
       },
       "is cut short"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir fonts;
    const QString path = c.arrange(fonts.path());
    StderrLines::lines().clear();
    MediaPlayer player;
    player.setSoundFontPath(path);
    player.setFileName(tunePath);
    ASSERT_EQ(StderrLines::lines().size(), 1);
    const QString line = StderrLines::lines().first();
    EXPECT_TRUE(line.contains(path) && line.contains(c.reason)) << line.toStdString();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_FALSE(player.audible());
    EXPECT_TRUE(silent(audioEngine().renderManual(kSecond)));
    EXPECT_NEAR(player.currentPosition(), 1.0, 0.01);
    // The same failure on the next play says nothing new.
    player.pause();
    player.play();
    EXPECT_EQ(StderrLines::lines().size(), 1);
    // The next play tries again: a good soundfont now sounds from where the
    // tune is.
    player.setSoundFontPath(good);
    player.pause();
    player.play();
    EXPECT_TRUE(player.audible());
    EXPECT_FALSE(silent(audioEngine().renderManual(kSecond)));
    EXPECT_NEAR(player.currentPosition(), 2.0, 0.01);
    EXPECT_EQ(StderrLines::lines().size(), 1);
  }
}

TEST_F(SoundFaults, ASoundfontThatTurnsUpIsHeardAtTheNextPlay) {
  const QString path = dir.filePath("late.sf2");
  MediaPlayer player;
  player.setSoundFontPath(path);
  player.setFileName(tunePath);
  EXPECT_FALSE(player.audible());
  ASSERT_TRUE(QFile::copy(MediaPlayer::defaultSoundFontPath(), path));
  player.stop();
  player.play();
  EXPECT_TRUE(player.audible());
  EXPECT_FALSE(silent(audioEngine().renderManual(kSecond / 2)));
  EXPECT_EQ(StderrLines::lines().size(), 1);
}

namespace {

// SDL's disk driver writing into `file`, for engines made while it lives.
// Each device plays in real time, a block at a time.
class DiskDriver {
public:
  explicit DiskDriver(const QString &file) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    // A write into a pipe with no reader fails instead of ending the process.
    previous_ = std::signal(SIGPIPE, SIG_IGN);
  }
  ~DiskDriver() {
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("SDL_DISKAUDIOFILE");
    std::signal(SIGPIPE, previous_);
  }
  static void writeInto(const QString &file) {
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
  }

private:
  void (*previous_)(int);
};

// A named pipe whose reader takes `bytes` of sound and goes away: a device
// lost while it plays.
class VanishingReader {
public:
  VanishingReader(const QString &path, qint64 bytes) : path_(path) {
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    reader_ = std::thread([this, bytes] {
      const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
      char buffer[8192];
      for (qint64 left = bytes; left > 0 && fd >= 0;) {
        const ssize_t n = ::read(fd, buffer, static_cast<size_t>(std::min<qint64>(left, 8192)));
        if (n <= 0)
          break;
        left -= n;
      }
      ::close(fd);
      gone = true;
    });
  }
  ~VanishingReader() { reader_.join(); }
  std::atomic<bool> gone{false};

private:
  QString path_;
  std::thread reader_;
};

// Polls the engine's watchdog until it has noticed its device stopped.
bool noticed(AudioEngine &engine) {
  return waitFor([&engine] {
    engine.checkDevice();
    return engine.faulted();
  });
}

constexpr qint64 kBytesPerSecond = 2 * sizeof(float) * AudioEngine::kSampleRate;

} // namespace

TEST_F(SoundFaults, ADeviceThatFailsOnItsFirstBlockOrGoesAwayLeavesTheTuneGoingOnSilently) {
  struct Case {
    const char *name;
    bool pipe; // else /dev/full: the first block fails
  };
  for (const Case c : {Case{"fails on its first block", false}, Case{"lost mid-tune", true}}) {
    SCOPED_TRACE(c.name);
    StderrLines::lines().clear();
    const QString fifo = dir.filePath("device");
    DiskDriver disk(c.pipe ? fifo : QStringLiteral("/dev/full"));
    std::unique_ptr<VanishingReader> reader;
    if (c.pipe)
      reader = std::make_unique<VanishingReader>(fifo, kBytesPerSecond / 2);
    AudioEngine sounds;
    AudioEngine tune(AudioEngine::kTuneDeviceFrames, &sounds);
    MediaPlayer player(nullptr, tune);
    player.setFileName(tunePath);
    EXPECT_TRUE(player.audible());
    ASSERT_EQ(tune.output(), AudioEngine::Output::Device);
    EXPECT_FALSE(tune.handedOver());
    ASSERT_TRUE(noticed(tune));
    if (c.pipe) {
      EXPECT_TRUE(reader->gone);
      EXPECT_GT(player.currentPosition(), 0.3) << "the tune played until the device went";
    }
    ASSERT_EQ(StderrLines::lines().size(), 1);
    EXPECT_TRUE(StderrLines::lines().first().contains("\"disk\") stopped while playing the tune"))
        << StderrLines::lines().first().toStdString();
    // The tune goes on, silently, on the engine's timer.
    EXPECT_EQ(tune.output(), AudioEngine::Output::Timer);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    const double at = player.currentPosition();
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() > at + 0.2; }));
    // The next play tries the device again, and one that works plays on
    // without a word.
    DiskDriver::writeInto("/dev/null");
    player.pause();
    player.play();
    EXPECT_EQ(tune.output(), AudioEngine::Output::Device);
    EXPECT_FALSE(tune.faulted());
    const double resumed = player.currentPosition();
    EXPECT_TRUE(waitFor([&] { return player.currentPosition() > resumed + 0.2; }));
    tune.checkDevice();
    EXPECT_FALSE(tune.faulted());
    EXPECT_EQ(StderrLines::lines().size(), 1);
    player.stop();
  }
}

TEST_F(SoundFaults, ADeviceLostMidSoundLeavesTheSoundEndingSilentlyAndTheNextOneTriesAgain) {
  const QString fifo = dir.filePath("device");
  DiskDriver disk(fifo);
  VanishingReader reader(fifo, kBytesPerSecond / 4);
  AudioEngine engine;
  WaveSoundPlayer sound(engine);
  const QByteArray about = platform::loadResData(platform::ResAboutSound); // 3.57 s
  sound.play(about);
  ASSERT_EQ(engine.output(), AudioEngine::Output::Device);
  const int length = sound.remainingFrames();
  ASSERT_TRUE(noticed(engine));
  ASSERT_EQ(StderrLines::lines().size(), 1);
  EXPECT_TRUE(StderrLines::lines().first().contains("stopped while playing sounds"))
      << StderrLines::lines().first().toStdString();
  EXPECT_EQ(engine.output(), AudioEngine::Output::Timer);
  // The sound runs out in its own time, silently.
  const int left = sound.remainingFrames();
  EXPECT_LT(left, length);
  EXPECT_TRUE(waitFor([&] { return sound.remainingFrames() < left - kSecond / 10; }));
  DiskDriver::writeInto("/dev/null");
  sound.play(about);
  EXPECT_EQ(engine.output(), AudioEngine::Output::Device);
  EXPECT_TRUE(waitFor([&] { return sound.remainingFrames() < length - kSecond / 10; }));
  engine.checkDevice();
  EXPECT_FALSE(engine.faulted());
  EXPECT_EQ(StderrLines::lines().size(), 1);
}

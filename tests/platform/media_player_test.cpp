/*
 * Tests MediaPlayer against the shared audio engine driven by hand: renderManual(frames) returns
 * that many frames of mixed samples and moves the player's clock by what it rendered.
 * playStateChange carries the old and new state, 0 for stopped and 3 for playing in these checks.
 * The fixture supplies a tune file at `path` whose length is 36 seconds, which is where the end
 * cases start from. Cases cover opening, seeking, rate, stopping, ending by itself, a missing
 * soundfont, ends found on another thread, block sizes and pausing.
 */
#include "../support/tune_file.h"
#include "platform/audio_engine.h"
#include "platform/media_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <thread>

using platform::AudioEngine;
using platform::audioEngine;
using platform::MediaPlayer;

namespace {

// One second of frames at the engine's sample rate.
constexpr int kSecond = AudioEngine::kSampleRate;

class Tune : public TuneFileTest {
protected:
  // Every sample is exactly zero; an empty mix also counts as silent.
  static bool silent(const std::vector<float> &mix) {
    return std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0.0f; });
  }
};

} // namespace

TEST_F(Tune, OpensPlaysSeeksFollowsTheRateAndStops) {
  MediaPlayer player;
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);

  // Setting a file opens it and starts it at once, giving one change from stopped to playing.
  player.setFileName(path);
  EXPECT_EQ(player.fileName(), path);
  EXPECT_EQ(player.playState(), MediaPlayer::Playing);
  EXPECT_TRUE(player.audible());
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{0, 3}));

  player.setCurrentPosition(7);
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);
  // At twice the rate, one second rendered moves the tune from 7 to 9 seconds.
  player.setRate(2.0);
  EXPECT_FALSE(silent(audioEngine().renderManual(kSecond)));
  EXPECT_NEAR(player.currentPosition(), 9.0, 0.05);

  player.stop();
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{3, 0}));
  // Stopping a stopped player sends no second notification.
  player.stop();
  EXPECT_TRUE(silent(audioEngine().renderManual(kSecond / 10)));
  EXPECT_EQ(changes.size(), 0);

  // Clearing the file resets the position to 0, and play() then has nothing to start.
  player.setFileName("");
  EXPECT_EQ(player.fileName(), "");
  EXPECT_DOUBLE_EQ(player.currentPosition(), 0.0);
  player.play(); // nothing to play
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  EXPECT_EQ(changes.size(), 0);
}

TEST_F(Tune, EndsByItselfWithOneNotificationAndPlaysAgainFromWhereItIsSet) {
  MediaPlayer player;
  player.setFileName(path);
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);
  // The window's stop rule: back to 7 seconds whenever the tune stops.
  QObject::connect(&player, &MediaPlayer::playStateChange, [&player] {
    if (player.playState() == 0)
      player.setCurrentPosition(7);
  });
  // From 35.5 s, a quarter second reaches 35.75 s, short of the 36 s end; the next half second
  // passes it, so exactly one change arrives.
  player.setCurrentPosition(35.5);
  audioEngine().renderManual(kSecond / 4);
  EXPECT_EQ(changes.size(), 0);
  audioEngine().renderManual(kSecond / 2);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{3, 0}));
  // The handler ran inside the end notification, so the position already reads 7.
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);

  player.play();
  audioEngine().renderManual(kSecond);
  // Playing again starts where the handler put it: one second later the tune is at 8.
  EXPECT_NEAR(player.currentPosition(), 8.0, 0.05);
}

TEST_F(Tune, KeepsTheRateBeforeAFileIsOpened) {
  MediaPlayer player;
  player.setRate(0.1);
  EXPECT_DOUBLE_EQ(player.rate(), 0.1);
}

// Without a soundfont the tune is silent but still plays and keeps time: 2 s at rate 0.5 moves it
// from 7 to 8, and 29 s more at rate 1 reach 37, past the 36 s end.
TEST_F(Tune, KeepsTimeAndStateWithoutASoundfont) {
  MediaPlayer player;
  player.setSoundFontPath(dir.filePath("missing.sf2"));
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);
  player.setFileName(path);
  EXPECT_FALSE(player.audible());
  EXPECT_EQ(player.playState(), MediaPlayer::Playing);
  player.setCurrentPosition(7);
  player.setRate(0.5);
  EXPECT_TRUE(silent(audioEngine().renderManual(2 * kSecond)));
  EXPECT_NEAR(player.currentPosition(), 8.0, 0.05);
  player.setRate(1.0);
  audioEngine().renderManual(29 * kSecond);
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  EXPECT_EQ(changes.size(), 2); // started, ended
}

TEST_F(Tune, AFileThatIsNoTuneStaysStopped) {
  MediaPlayer player;
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);
  for (const QString &name : {dir.filePath("absent.mid"), dir.path()}) {
    player.setFileName(name);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped) << name.toStdString();
  }
  EXPECT_EQ(changes.size(), 0);
}

TEST_F(Tune, AnEndOnTheAudioThreadIsDeliveredOnTheUiThread) {
  AudioEngine engine;
  engine.setManualRendering(true);
  // A player on its own engine, rendered by hand, so the render below can run on another thread.
  MediaPlayer player(nullptr, engine);
  player.setSoundFontPath("");
  player.setFileName(path);
  player.setCurrentPosition(35.9);
  int deliveries = 0;
  bool onUiThread = false;
  QObject::connect(&player, &MediaPlayer::playStateChange, [&] {
    ++deliveries;
    onUiThread = QThread::currentThread() == qApp->thread();
  });
  // Half a second from 35.9 s passes the end on the audio thread; the state is already stopped
  // there, but the notification waits for the event loop.
  std::thread audio([&engine] { engine.renderManual(kSecond / 2); });
  audio.join();
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  EXPECT_EQ(deliveries, 0);
  // The audio thread rang the engine's bell; the event loop answers it.
  QCoreApplication::processEvents();
  EXPECT_EQ(deliveries, 1);
  EXPECT_TRUE(onUiThread);
}

TEST_F(Tune, SoundsTheSameHoweverTheDeviceCutsItsBlocks) {
  // The tune is rendered ahead of the device in blocks of its own: what comes
  // out, and the time kept, must not depend on how the device asks for it.
  // Each run has a synthesizer of its own, fresh like the program's.
  auto play = [this](std::initializer_list<int> cuts) {
    MediaPlayer player;
    player.setFileName(path);
    player.setCurrentPosition(7);
    std::vector<float> out;
    const std::vector<int> sizes(cuts);
    for (size_t i = 0, left = kSecond; left > 0; ++i) {
      // The last piece is cut to what is left, so both runs render exactly one second, the second
      // run cycling through uneven sizes including single frames.
      const int frames = std::min<int>(static_cast<int>(left), sizes[i % sizes.size()]);
      const std::vector<float> piece = audioEngine().renderManual(frames);
      out.insert(out.end(), piece.begin(), piece.end());
      left -= static_cast<size_t>(frames);
    }
    return std::make_pair(out, player.currentPosition());
  };
  const auto [whole, wholeAt] = play({kSecond});
  const auto [pieces, piecesAt] = play({1024, 1, 1000, 2048, 4097, 333, 1024});
  EXPECT_FALSE(silent(whole));
  // Samples are compared exactly, not within a tolerance.
  EXPECT_TRUE(pieces == whole) << "the samples differ";
  EXPECT_NEAR(piecesAt, wholeAt, 1e-9);
}

TEST_F(Tune, PausingOrSeekingDropsWhatIsRenderedAheadAndKeepsThePlaceHeard) {
  MediaPlayer player;
  player.setFileName(path);
  player.setCurrentPosition(7);
  // 300 frames after 7 s put the heard position at 7 + 300/kSecond.
  audioEngine().renderManual(300); // the player has rendered further than this
  EXPECT_NEAR(player.currentPosition(), 7 + 300.0 / kSecond, 1e-9);
  // Pausing keeps that heard position rather than how far rendering ran ahead.
  player.pause();
  EXPECT_NEAR(player.currentPosition(), 7 + 300.0 / kSecond, 1e-9);
  EXPECT_TRUE(silent(audioEngine().renderManual(kSecond / 10)));
  player.play();
  const std::vector<float> resumed = audioEngine().renderManual(kSecond / 10);
  EXPECT_FALSE(silent(resumed));
  // A new rate is heard once what is ahead has played, within 0.4 s; the
  // tune's time follows what is heard: half a second of it moves the tune
  // between 0.6 s (0.4 s at the old rate) and 1 s.
  player.setRate(2.0);
  const double before = player.currentPosition();
  audioEngine().renderManual(kSecond / 2);
  const double first = player.currentPosition() - before;
  EXPECT_GT(first, 0.6);
  EXPECT_LE(first, 1.0 + 1e-9);
  // After the first half second the new rate holds throughout: one second rendered moves the tune
  // by 2.
  audioEngine().renderManual(kSecond);
  EXPECT_NEAR(player.currentPosition() - before - first, 2.0, 1e-6);
}

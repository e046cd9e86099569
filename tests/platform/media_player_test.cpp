#include "platform/audio_engine.h"
#include "platform/media_player.h"
#include "tune_bytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using platform::AudioEngine;
using platform::audioEngine;
using platform::MediaPlayer;

namespace {

constexpr int kSecond = AudioEngine::kSampleRate;

class Tune : public ::testing::Test {
protected:
  void SetUp() override {
    audioEngine().setManualRendering(true);
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("mm.mid");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testTune());
  }

  static bool silent(const std::vector<float> &mix) {
    return std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0.0f; });
  }

  QTemporaryDir dir;
  QString path;
};

} // namespace

TEST_F(Tune, OpensPlaysSeeksFollowsTheRateAndStops) {
  MediaPlayer player;
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);

  player.setFileName(path);
  EXPECT_EQ(player.fileName(), path);
  EXPECT_EQ(player.playState(), MediaPlayer::Playing);
  EXPECT_TRUE(player.audible());
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{0, 3}));

  player.setCurrentPosition(7);
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);
  player.setRate(2.0);
  EXPECT_FALSE(silent(audioEngine().renderManual(kSecond)));
  EXPECT_NEAR(player.currentPosition(), 9.0, 0.05);

  player.stop();
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{3, 0}));
  player.stop();
  EXPECT_TRUE(silent(audioEngine().renderManual(kSecond / 10)));
  EXPECT_EQ(changes.size(), 0);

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
  player.setCurrentPosition(35.5);
  audioEngine().renderManual(kSecond / 4);
  EXPECT_EQ(changes.size(), 0);
  audioEngine().renderManual(kSecond / 2);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.takeFirst(), (QList<QVariant>{3, 0}));
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);

  player.play();
  audioEngine().renderManual(kSecond);
  EXPECT_NEAR(player.currentPosition(), 8.0, 0.05);
}

TEST_F(Tune, StripButtonsGoThroughTheSamePaths) {
  MediaPlayer player;
  player.setFileName(path);
  player.setCurrentPosition(7);
  QSignalSpy changes(&player, &MediaPlayer::playStateChange);

  QTest::mouseClick(player.pauseButton(), Qt::LeftButton);
  EXPECT_EQ(player.playState(), MediaPlayer::Paused);
  audioEngine().renderManual(kSecond);
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);
  QTest::mouseClick(player.playButton(), Qt::LeftButton);
  audioEngine().renderManual(kSecond);
  EXPECT_NEAR(player.currentPosition(), 8.0, 0.05);
  QTest::mouseClick(player.stopButton(), Qt::LeftButton);
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  EXPECT_EQ(changes, (QList<QList<QVariant>>{{3, 2}, {2, 3}, {3, 0}}));
}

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
  std::thread audio([&engine] { engine.renderManual(kSecond / 2); });
  audio.join();
  EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
  EXPECT_EQ(deliveries, 0);
  QCoreApplication::sendPostedEvents(&player);
  EXPECT_EQ(deliveries, 1);
  EXPECT_TRUE(onUiThread);
}

TEST_F(Tune, PlacesTheStripInTwipsAndKeepsTheDisplayOptions) {
  MediaPlayer player;
  player.setDisplaySize(0);
  player.setWidth(4275);
  player.setHeight(390);
  player.setTop(195);
  player.setLeft(120);
  player.setShowDisplay(false);
  player.setShowStatusBar(false);
  player.setShowAudioControls(false);
  EXPECT_EQ(player.widget()->geometry(), QRect(8, 13, 285, 26));
  EXPECT_DOUBLE_EQ(player.left(), 120);
  EXPECT_FALSE(player.showDisplay() || player.showStatusBar() || player.showAudioControls());
  EXPECT_EQ(player.displaySize(), 0);
  // Rate is kept even before a file is opened.
  player.setRate(0.1);
  EXPECT_DOUBLE_EQ(player.rate(), 0.1);
}

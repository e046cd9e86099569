#include "platform/audio_engine.h"
#include "platform/media_player.h"
#include "tune_bytes.h"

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
  // The audio thread rang the engine's bell; the event loop answers it.
  QCoreApplication::processEvents();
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
  EXPECT_TRUE(pieces == whole) << "the samples differ";
  EXPECT_NEAR(piecesAt, wholeAt, 1e-9);
}

TEST_F(Tune, PausingOrSeekingDropsWhatIsRenderedAheadAndKeepsThePlaceHeard) {
  MediaPlayer player;
  player.setFileName(path);
  player.setCurrentPosition(7);
  audioEngine().renderManual(300); // the player has rendered further than this
  EXPECT_NEAR(player.currentPosition(), 7 + 300.0 / kSecond, 1e-9);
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
  audioEngine().renderManual(kSecond);
  EXPECT_NEAR(player.currentPosition() - before - first, 2.0, 1e-6);
}

namespace {

// Collects the areas a widget is asked to paint.
class PaintSpy : public QObject {
public:
  explicit PaintSpy(QWidget *w) { w->installEventFilter(this); }
  QRegion painted;
  int paints = 0;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent *>(e)->region();
      ++paints;
    }
    return false;
  }
};

} // namespace

TEST_F(Tune, ThePositionBarRepaintsOnlyWhereItsHandleMoves) {
  // The bar's value follows the tune at every refresh, but its handle moves
  // a pixel only now and then: only then is it repainted, and only from
  // where the handle was to where it is. The screen stays the bar drawn afresh.
  MediaPlayer player;
  QWidget *strip = player.widget();
  strip->show();
  player.setFileName(path);
  player.stop();
  QApplication::processEvents();
  QSlider *bar = player.positionBar();
  PaintSpy spy(bar);
  const double length = player.duration();
  player.setCurrentPosition(length * 0.0015); // value 1: the handle stays
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(spy.paints, 0);
  for (double share : {0.25, 0.2513, 0.26, 0.9}) {
    player.setCurrentPosition(length * share);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), static_cast<int>(player.currentPosition() / length * 1000));
  }
  EXPECT_GT(spy.paints, 0);
  EXPECT_LT(spy.painted.boundingRect().height() * spy.painted.boundingRect().width(),
            bar->width() * bar->height())
      << "the whole bar was repainted";
  const QImage onScreen = QGuiApplication::primaryScreen()
                              ->grabWindow(strip->winId())
                              .toImage()
                              .copy(QRect(bar->mapTo(strip, QPoint()), bar->size()))
                              .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(onScreen, bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

namespace {

// Largest difference of any channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int most = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return most;
}

} // namespace

TEST_F(Tune, ThePositionBarLooksAsTheStyleDrawsItWhereverItsHandleStands) {
  // The bar puts its groove and handle together from pictures drawn once; a
  // plain slider beside it, drawn by the style each time, is the reference.
  MediaPlayer player;
  QWidget *strip = player.widget();
  strip->resize(320, 40);
  strip->show();
  player.setFileName(path);
  player.stop();
  QApplication::processEvents();
  QSlider *bar = player.positionBar();
  QSlider plain(Qt::Horizontal, strip);
  plain.setRange(bar->minimum(), bar->maximum());
  plain.setGeometry(bar->geometry());
  plain.show();
  for (bool enabled : {true, false}) {
    bar->setEnabled(enabled);
    plain.setEnabled(enabled);
    for (int value : {0, 1, 7, 250, 500, 993, 999, 1000}) {
      bar->setValue(value);
      plain.setValue(value);
      const QImage drawn = bar->grab().toImage();
      ASSERT_EQ(drawn.size(), plain.grab().toImage().size());
      // Anti-aliased edges blended in two steps may round one level apart.
      EXPECT_LE(largestDifference(drawn, plain.grab().toImage()), 1)
          << "value " << value << (enabled ? "" : ", disabled");
    }
  }
}

TEST_F(Tune, ChangesOnTheStripDoNotRepaintWhatLiesBeneathIt) {
  // The strip is opaque in the colour of where it stands, so the moving
  // handle and the clock leave the frame beneath alone.
  QWidget beneath;
  QPalette face = beneath.palette();
  face.setColor(QPalette::Window, QColor(236, 233, 216));
  beneath.setPalette(face);
  beneath.resize(400, 80);
  MediaPlayer player;
  QWidget *strip = player.widget();
  strip->setParent(&beneath);
  strip->setGeometry(10, 20, 320, 40);
  beneath.show();
  player.setFileName(path);
  player.stop();
  QApplication::processEvents();
  PaintSpy spy(&beneath);
  const double length = player.duration();
  for (double share : {0.25, 0.5, 0.75}) {
    player.setCurrentPosition(length * share);
    QApplication::processEvents();
  }
  EXPECT_EQ(spy.paints, 0);
  EXPECT_EQ(strip->grab().toImage().pixelColor(0, 0), QColor(236, 233, 216));
}

// The tune player's strip: its buttons, placement, display options and
// position bar, over the player's own behaviour (tests/platform).
#include "../support/paint_spy.h"
#include "../support/tune_file.h"
#include "platform/audio_engine.h"
#include "ui/form.h"
#include "ui/media_player_control.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::audioEngine;
using ui::MediaPlayerControl;

namespace {

constexpr int kSecond = platform::AudioEngine::kSampleRate;

using TuneStrip = TuneFileTest;

// A window holding nothing but the strip, where the patient window has it.
class StripForm : public ui::Form {
public:
  StripForm() : Form(QStringLiteral("StripForm")) { load(); }
  ui::Ref<MediaPlayerControl> MediaPlayer1{"MediaPlayer1"};

protected:
  ui::WindowProps windowProps() const override {
    return {.caption = QStringLiteral("Strip"), .clientWidth = 6000, .clientHeight = 1500};
  }
  void design() override { mediaPlayer(MediaPlayer1, nullptr, {90, 240, 4275, 390}); }
};

} // namespace

TEST_F(TuneStrip, StripButtonsGoThroughTheSamePaths) {
  StripForm form;
  MediaPlayerControl &strip = *form.MediaPlayer1;
  platform::MediaPlayer &player = strip.player();
  player.setFileName(path);
  player.setCurrentPosition(7);
  QSignalSpy changes(&player, &platform::MediaPlayer::playStateChange);

  QTest::mouseClick(strip.pauseButton(), Qt::LeftButton);
  EXPECT_EQ(player.playState(), platform::MediaPlayer::Paused);
  audioEngine().renderManual(kSecond);
  EXPECT_DOUBLE_EQ(player.currentPosition(), 7.0);
  QTest::mouseClick(strip.playButton(), Qt::LeftButton);
  audioEngine().renderManual(kSecond);
  EXPECT_NEAR(player.currentPosition(), 8.0, 0.05);
  QTest::mouseClick(strip.stopButton(), Qt::LeftButton);
  EXPECT_EQ(player.playState(), platform::MediaPlayer::Stopped);
  EXPECT_EQ(changes, (QList<QList<QVariant>>{{3, 2}, {2, 3}, {3, 0}}));
}

TEST_F(TuneStrip, PlacesTheStripInTwipsAndKeepsTheDisplayOptions) {
  StripForm form;
  MediaPlayerControl &player = *form.MediaPlayer1;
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
}

TEST_F(TuneStrip, ThePositionBarRepaintsOnlyWhereItsHandleMoves) {
  // The bar's value follows the tune at every refresh, but its handle moves
  // a pixel only now and then: only then is it repainted, and only from
  // where the handle was to where it is. The screen stays the bar drawn afresh.
  StripForm form;
  QWidget *strip = form.MediaPlayer1->widget();
  strip->setParent(nullptr); // a window of its own, to grab from the screen
  const std::unique_ptr<QWidget> own(strip);
  strip->show();
  platform::MediaPlayer &player = form.MediaPlayer1->player();
  player.setFileName(path);
  player.stop();
  QApplication::processEvents();
  QSlider *bar = form.MediaPlayer1->positionBar();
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

TEST_F(TuneStrip, ThePositionBarLooksAsTheStyleDrawsItWhereverItsHandleStands) {
  // The bar puts its groove and handle together from pictures drawn once; a
  // plain slider beside it, drawn by the style each time, is the reference.
  StripForm form;
  QWidget *strip = form.MediaPlayer1->widget();
  strip->setParent(nullptr);
  const std::unique_ptr<QWidget> own(strip);
  strip->resize(320, 40);
  strip->show();
  platform::MediaPlayer &player = form.MediaPlayer1->player();
  player.setFileName(path);
  player.stop();
  QApplication::processEvents();
  QSlider *bar = form.MediaPlayer1->positionBar();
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

TEST_F(TuneStrip, ChangesOnTheStripDoNotRepaintWhatLiesBeneathIt) {
  // The strip is opaque in the colour of where it stands, so the moving
  // handle and the clock leave the frame beneath alone.
  QWidget beneath;
  QPalette face = beneath.palette();
  face.setColor(QPalette::Window, QColor(236, 233, 216));
  beneath.setPalette(face);
  beneath.resize(400, 80);
  StripForm form;
  QWidget *strip = form.MediaPlayer1->widget();
  platform::MediaPlayer &player = form.MediaPlayer1->player();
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

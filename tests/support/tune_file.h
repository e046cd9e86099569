#pragma once
// A fixture with the test tune written to a file of its own, and the sounds'
// engine rendering by hand: for the player's and its strip's tests.
#include "platform/audio_engine.h"
#include "tune_bytes.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TuneFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::audioEngine().setManualRendering(true);
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("mm.mid");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testTune());
  }

  QTemporaryDir dir;
  QString path;
};

#pragma once
// Stand-ins for what the program takes from its surroundings, for the tests
// and the benchmarks: each replaces one platform interface through its
// setter (platform::setClock, setRandom, ...). Linked into tests and
// benchmarks only, never into the program.
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "platform/windows_dir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace platform {

// Time moves only when told to.
class ManualClock : public Clock {
public:
  float secondsSinceMidnight() const override { return seconds_; }
  QString shortDate() const override { return date_; }
  void set(float seconds) { seconds_ = seconds; }
  void advance(float seconds);
  void setDate(const QString &date) { date_ = date; }

private:
  float seconds_ = 36000.0f;
  QString date_ = QStringLiteral("03/04/2004");
};

// Hands out scripted values, then 0.5.
class ScriptedRandom : public Random {
public:
  void push(float v) { values_.push_back(v); }
  float next() override;

private:
  std::deque<float> values_;
};

// A screen of a given size in twips.
class FixedScreen : public Screen {
public:
  FixedScreen(double w, double h) : w_(w), h_(h) {}
  double widthTwips() const override { return w_; }
  double heightTwips() const override { return h_; }
  void setWidth(double w) { w_ = w; }

private:
  double w_, h_;
};

// Remembers every request and answers with `outcome`.
class RecordingShell : public Shell {
public:
  ShellOutcome execute(const ShellRequest &request) override {
    requests.push_back(request);
    opened.append(request.file);
    return outcome;
  }
  std::vector<ShellRequest> requests;
  QStringList opened;
  ShellOutcome outcome = ShellOutcome::Started;
};

// Plays nothing (the idle benchmarks measure the windows, not the sound).
class SilentSoundPlayer : public SoundPlayer {
public:
  void play(const QByteArray &) override {}
  void stop() override {}
};

// Remembers what it was asked to play.
class RecordingSoundPlayer : public SoundPlayer {
public:
  void play(const QByteArray &wave) override {
    last = wave;
    ++plays;
  }
  void stop() override { last.clear(); }
  QByteArray last;
  int plays = 0;
};

// Writes the first `room` bytes of each file, then reports the disk full.
class FullDiskWriter : public FileWriter {
public:
  explicit FullDiskWriter(qint64 room) : room_(room) {}
  bool write(QFileDevice &file, const QByteArray &bytes, QString &reason) override;
  int attempts = 0;

private:
  qint64 room_;
};

} // namespace platform

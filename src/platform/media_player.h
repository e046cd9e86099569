#pragma once
#include "platform/audio_engine.h"
#include "platform/midi_timing.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

// The tune player: opens a MIDI file by name and plays it through the audio
// engine with a General MIDI synthesizer. Time moves only as the engine
// renders, so positions are exact under manual rendering. Without a soundfont
// or an audio device it is silent but keeps time and state all the same.
//
// It draws nothing: a view of it (ui::MediaPlayerControl) follows changed().
//
// Threads: its member functions are the UI thread's and never wait for the
// audio thread. They publish what they ask for (state, position, rate,
// volume) as one value the audio thread takes at its next render; state and
// position are read back from what the audio thread publishes once it has
// taken the latest request. The synthesizer is called by one thread at a
// time: the UI thread loads it and makes each new FluidSynth player on it
// (for a start, a seek or a new tune) while the audio thread plays another
// synthesizer; the audio thread takes the prepared pair over, seeks, plays and
// renders it, and hands the pair it was playing back to be reset on the UI
// thread. So two synthesizers are loaded while a tune plays.
class MediaPlayer : public QObject {
  Q_OBJECT
public:
  enum State { Stopped = 0, Paused = 2, Playing = 3 };

  explicit MediaPlayer(QObject *parent = nullptr, AudioEngine &engine = tuneEngine());
  ~MediaPlayer() override;

  static QString defaultSoundFontPath();
  // Takes effect when the next tune opens the synthesizer for the first time.
  void setSoundFontPath(const QString &path);

  // A path opens the file and starts playing it; "" closes the current file.
  void setFileName(const QString &path);
  QString fileName() const;

  void play();
  void pause();
  void stop();

  // Seconds of the tune's own time, whatever the rate.
  double currentPosition() const;
  void setCurrentPosition(double seconds);
  double duration() const;

  int playState() const;

  // 1.0 is normal speed; kept even while no file is open.
  void setRate(double rate);
  double rate() const;

  // 0 (silent) to 1 (as rendered); heard with the next device block.
  void setVolume(double volume);

  // Whether the synthesizer has a soundfont, i.e. whether the tune is audible.
  bool audible() const;

  const AudioEngine &engine() const { return engine_; }

signals:
  void playStateChange(int oldState, int newState);
  // What a view of the player shows (state, position, rate) may have
  // changed.
  void changed();

private:
  class Channel;
  struct Tune;
  struct Request;

  // The request as it stands now: the last one sent, with the state and
  // position as the audio thread has them once it has taken that one.
  Request now() const;
  void send(const Request &request);
  // Tells the strip that what it shows may have changed: emits changed().
  void refreshStrip();
  bool openSynth();
  void announce(int oldState, int newState);
  // On the UI thread: ends noticed by the audio thread are announced, spent
  // synthesizers reset and a fresh one prepared.
  void deliverPending();

  AudioEngine &engine_;
  QString soundFontPath_;
  QString fileName_;
  std::shared_ptr<const Tune> tune_;
  std::uint32_t tunes_ = 0;          // serial of the last tune opened
  std::unique_ptr<Channel> channel_; // the engine frees it once no render uses it
  QString lastProblem_;              // the soundfont's failure last reported
};

} // namespace platform

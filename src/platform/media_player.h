#pragma once
#include "platform/audio_engine.h"
#include "platform/midi_timing.h"

#include <QObject>
#include <QString>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace platform {

namespace audio {
struct FluidApi;
}

// The tune player: opens a MIDI file by name and plays it through the audio
// engine with a General MIDI synthesizer. Time moves only as the engine
// renders, so positions are exact under manual rendering. Without a soundfont
// or an audio device it is silent but keeps time and state all the same.
//
// It draws nothing: its strip of buttons and bars is a control of the forms
// layer (ui::MediaPlayerControl), which follows changed().
class MediaPlayer : public QObject, private AudioChannel {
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
  struct Tune {
    QByteArray bytes;
    MidiTiming timing;
  };

  void render(float *stereo, int frames) override;
  bool active() const override;
  void afterRender() override;

  // Tells the strip that what it shows may have changed: emits changed().
  void refreshStrip();
  bool openSynth();
  void closeSynth();
  // Both with mutex_ held.
  void startFluidPlayer();
  void dropFluidPlayer();
  // Changes the state with mutex_ held; returns the transition to announce.
  std::optional<std::pair<int, int>> setStateLocked(int state);
  void announce(std::optional<std::pair<int, int>> change);
  void deliverPending();

  AudioEngine &engine_;
  QString soundFontPath_;
  QString fileName_;

  mutable std::mutex mutex_; // shared with the audio thread: everything below up to pending_
  std::optional<Tune> tune_;
  int state_ = Stopped;
  double seconds_ = 0;
  double rate_ = 1.0;
  float volume_ = 1.0f;
  bool restartFluid_ = false;
  const audio::FluidApi *fluid_ = nullptr; // set with synth_, so never null beside it
  fluid_settings_t *settings_ = nullptr;
  fluid_synth_t *synth_ = nullptr;
  fluid_player_t *fluidPlayer_ = nullptr;
  // The tune rendered ahead of the device (see render()): frames aheadAt_ to
  // aheadEnd_ of leftOut_/rightOut_ are still to be mixed, and were rendered
  // at aheadRate_.
  static constexpr int kAheadFrames = 4 * AudioEngine::kTuneDeviceFrames;
  static_assert(kAheadFrames * 5 <= 2 * AudioEngine::kSampleRate,
                "a new rate is heard within 0.4 s");
  std::vector<float> leftOut_, rightOut_;
  int aheadAt_ = 0, aheadEnd_ = 0;
  double aheadRate_ = 1.0;
  std::vector<std::pair<int, int>> pending_;

  QString lastProblem_; // the soundfont's failure last reported
};

} // namespace platform

#pragma once
#include "platform/audio_engine.h"
#include "platform/sound_player.h"

#include <memory>
#include <vector>

namespace platform {

// Interleaved stereo float samples at the engine's rate, decoded from WAVE
// bytes (PCM, GSM 6.10, ADPCM: whatever libsndfile reads). Empty when the bytes
// cannot be decoded.
std::vector<float> decodeWave(const QByteArray &wave);

// Plays WAVE bytes through the engine's sound channel. The UI thread decodes
// a sound and hands it to the audio thread, which hands the one it was
// playing back to be freed on the UI thread; neither waits for the other.
class WaveSoundPlayer : public SoundPlayer {
public:
  explicit WaveSoundPlayer(AudioEngine &engine = audioEngine());
  ~WaveSoundPlayer() override;

  void play(const QByteArray &wave) override;
  void stop() override;

  // Frames of the current sound not played yet (0 when silent).
  int remainingFrames() const;

private:
  class Channel;
  void send(std::vector<float> samples);

  AudioEngine &engine_;
  std::unique_ptr<Channel> channel_; // the engine frees it once no render uses it
};

} // namespace platform

#pragma once
#include "platform/audio_engine.h"
#include "platform/sound_player.h"

#include <mutex>
#include <vector>

namespace platform {

// Interleaved stereo float samples at the engine's rate, decoded from WAVE
// bytes (PCM, GSM 6.10, ADPCM: whatever libsndfile reads). Empty when the bytes
// cannot be decoded.
std::vector<float> decodeWave(const QByteArray &wave);

// Plays WAVE bytes through the engine's sound channel.
class WaveSoundPlayer : public SoundPlayer, private AudioChannel {
public:
  explicit WaveSoundPlayer(AudioEngine &engine = audioEngine());
  ~WaveSoundPlayer() override;

  void play(const QByteArray &wave) override;
  void stop() override;

  // Frames of the current sound not played yet (0 when silent).
  int remainingFrames() const;

private:
  void render(float *stereo, int frames) override;
  bool active() const override;

  AudioEngine &engine_;
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  size_t nextFrame_ = 0;
};

} // namespace platform

#include "platform/sound_player.h"

#include "platform/wave_sound_player.h"

namespace platform {

namespace {
std::unique_ptr<SoundPlayer> &current() {
  static std::unique_ptr<SoundPlayer> p = std::make_unique<WaveSoundPlayer>();
  return p;
}
} // namespace

SoundPlayer &soundPlayer() { return *current(); }
void setSoundPlayer(std::unique_ptr<SoundPlayer> p) { current() = std::move(p); }

} // namespace platform

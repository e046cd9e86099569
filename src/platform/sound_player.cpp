/*
 * Gives out the program's sound player through a seam: a WaveSoundPlayer unless setSoundPlayer has
 * handed in another one.
 */
#include "platform/sound_player.h"
#include "platform/seam.h"

#include "platform/wave_sound_player.h"

namespace platform {

using SoundPlayerSeam = Seam<SoundPlayer, WaveSoundPlayer>;

SoundPlayer &soundPlayer() { return SoundPlayerSeam::get(); }
void setSoundPlayer(std::unique_ptr<SoundPlayer> p) { SoundPlayerSeam::set(std::move(p)); }

} // namespace platform

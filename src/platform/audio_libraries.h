#pragma once
// The audio libraries are opened on first use, not at process start: linking
// them would load some forty shared libraries before the splash can paint.
// Their headers still give the types and prototypes; each table holds the
// functions this program calls, resolved once from the loaded library.
#include <SDL.h>
#include <fluidsynth.h>
#include <sndfile.h>

namespace platform::audio {

// X(name) for every function called through a table.
#define CLINOVA_FLUID_FUNCTIONS(X)                                                                 \
  X(fluid_set_log_function)                                                                        \
  X(new_fluid_settings)                                                                            \
  X(delete_fluid_settings)                                                                         \
  X(fluid_settings_setstr)                                                                         \
  X(fluid_settings_setnum)                                                                         \
  X(fluid_settings_setint)                                                                         \
  X(new_fluid_synth)                                                                               \
  X(delete_fluid_synth)                                                                            \
  X(fluid_synth_sfload)                                                                            \
  X(fluid_synth_write_float)                                                                       \
  X(fluid_synth_system_reset)                                                                      \
  X(new_fluid_player)                                                                              \
  X(delete_fluid_player)                                                                           \
  X(fluid_player_add_mem)                                                                          \
  X(fluid_player_set_tempo)                                                                        \
  X(fluid_player_seek)                                                                             \
  X(fluid_player_play)

#define CLINOVA_SDL_FUNCTIONS(X)                                                                   \
  X(SDL_SetHint)                                                                                   \
  X(SDL_SetHintWithPriority)                                                                       \
  X(SDL_InitSubSystem)                                                                             \
  X(SDL_QuitSubSystem)                                                                             \
  X(SDL_OpenAudioDevice)                                                                           \
  X(SDL_PauseAudioDevice)                                                                          \
  X(SDL_CloseAudioDevice)                                                                          \
  X(SDL_GetAudioDeviceStatus)                                                                      \
  X(SDL_GetCurrentAudioDriver)                                                                     \
  X(SDL_GetError)                                                                                  \
  X(SDL_ResetHint)

#define CLINOVA_SNDFILE_FUNCTIONS(X)                                                               \
  X(sf_open_virtual)                                                                               \
  X(sf_readf_float)                                                                                \
  X(sf_close)

// `name` is a declarator here, where parentheses cannot go.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define CLINOVA_AUDIO_MEMBER(name) decltype(&::name) name = nullptr;

struct FluidApi {
  CLINOVA_FLUID_FUNCTIONS(CLINOVA_AUDIO_MEMBER)
};
struct SdlApi {
  CLINOVA_SDL_FUNCTIONS(CLINOVA_AUDIO_MEMBER)
};
struct SndfileApi {
  CLINOVA_SNDFILE_FUNCTIONS(CLINOVA_AUDIO_MEMBER)
};

#undef CLINOVA_AUDIO_MEMBER

// Each loads its library on the first call (thread-safe) and keeps it loaded
// for the life of the process. nullptr when the library or one of its
// functions is missing; callers then stay silent as without a device.
const FluidApi *fluid();
const SdlApi *sdl();
const SndfileApi *sndfile();

// The file names the libraries are opened by.
inline constexpr const char *kFluidLibrary = "libfluidsynth.so.3";
inline constexpr const char *kSdlLibrary = "libSDL2-2.0.so.0";
inline constexpr const char *kSndfileLibrary = "libsndfile.so.1";

} // namespace platform::audio

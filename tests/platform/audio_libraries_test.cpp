#include "platform/audio_libraries.h"

#include <gtest/gtest.h>

namespace audio = platform::audio;

// The program no longer links the audio libraries; a wrong file name or a
// renamed function would only show as silence, so check they load here.
TEST(AudioLibraries, LoadWithEveryFunctionTheProgramCalls) {
  const audio::FluidApi *fluid = audio::fluid();
  const audio::SdlApi *sdl = audio::sdl();
  const audio::SndfileApi *sndfile = audio::sndfile();
  ASSERT_NE(fluid, nullptr) << audio::kFluidLibrary;
  ASSERT_NE(sdl, nullptr) << audio::kSdlLibrary;
  ASSERT_NE(sndfile, nullptr) << audio::kSndfileLibrary;
  // Loaded once: later calls hand out the same table.
  EXPECT_EQ(audio::fluid(), fluid);
  EXPECT_EQ(audio::sdl(), sdl);
  EXPECT_EQ(audio::sndfile(), sndfile);
}

#include "platform/audio_libraries.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <utility>
#include <vector>

namespace audio = platform::audio;

namespace {

// The file a loaded library was found at, or "" when it is not loaded.
std::string loadedPath(const char *library) {
  void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (!handle)
    return {};
  link_map *map = nullptr;
  const bool found = dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map;
  std::string path = found ? map->l_name : "";
  dlclose(handle); // only drops the reference RTLD_NOLOAD took
  return path;
}

// The file the code at `fn` belongs to, or "" when no loaded library holds it.
template <class Fn> std::string fileOf(Fn fn) {
  Dl_info info{};
  if (!fn || !dladdr(reinterpret_cast<const void *>(fn), &info) || !info.dli_fname)
    return {};
  return info.dli_fname;
}

} // namespace

// The program does not link the audio libraries; a wrong file name or a
// renamed function would only show as silence, so check each table here: every
// function the program calls is there, taken from the library named, and that
// library stays loaded while the pointers are in use.
TEST(AudioLibraries, EveryFunctionTheProgramCallsComesFromItsLoadedLibrary) {
  const audio::FluidApi *fluid = audio::fluid();
  const audio::SdlApi *sdl = audio::sdl();
  const audio::SndfileApi *sndfile = audio::sndfile();
  ASSERT_NE(fluid, nullptr) << audio::kFluidLibrary;
  ASSERT_NE(sdl, nullptr) << audio::kSdlLibrary;
  ASSERT_NE(sndfile, nullptr) << audio::kSndfileLibrary;

  const std::string fluidFile = loadedPath(audio::kFluidLibrary);
  const std::string sdlFile = loadedPath(audio::kSdlLibrary);
  const std::string sndfileFile = loadedPath(audio::kSndfileLibrary);
  ASSERT_FALSE(fluidFile.empty()) << audio::kFluidLibrary << " was closed";
  ASSERT_FALSE(sdlFile.empty()) << audio::kSdlLibrary << " was closed";
  ASSERT_FALSE(sndfileFile.empty()) << audio::kSndfileLibrary << " was closed";

  std::vector<std::pair<std::string, std::string>> found; // name, file
#define CLINOVA_FOUND_IN(table, name) found.emplace_back(#name, fileOf(table->name));
#define CLINOVA_FLUID(name) CLINOVA_FOUND_IN(fluid, name)
#define CLINOVA_SDL(name) CLINOVA_FOUND_IN(sdl, name)
#define CLINOVA_SNDFILE(name) CLINOVA_FOUND_IN(sndfile, name)
  CLINOVA_FLUID_FUNCTIONS(CLINOVA_FLUID)
  const size_t fluidCount = found.size();
  CLINOVA_SDL_FUNCTIONS(CLINOVA_SDL)
  const size_t sdlEnd = found.size();
  CLINOVA_SNDFILE_FUNCTIONS(CLINOVA_SNDFILE)
#undef CLINOVA_SNDFILE
#undef CLINOVA_SDL
#undef CLINOVA_FLUID
#undef CLINOVA_FOUND_IN

  for (size_t i = 0; i < found.size(); ++i) {
    const std::string &expected = i < fluidCount ? fluidFile : i < sdlEnd ? sdlFile : sndfileFile;
    EXPECT_EQ(found[i].second, expected) << found[i].first;
  }
}

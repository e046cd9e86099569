#include "platform/audio_libraries.h"

#include <QtGlobal>
#include <dlfcn.h>

namespace platform::audio {

namespace {

// Opens `file` and fills `api` through `resolve`; nullptr if anything is missing.
// The handle is never closed: threads and callbacks of the library may outlive
// any owner we could give it.
template <class Api, class Resolve> const Api *load(const char *file, Api &api, Resolve resolve) {
  void *handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    qWarning("audio: %s", dlerror());
    return nullptr;
  }
  if (!resolve(handle, api))
    return nullptr;
  return &api;
}

// dlsym into a typed pointer; logs the first missing name.
template <class Fn> bool symbol(void *handle, const char *name, Fn &out) {
  out = reinterpret_cast<Fn>(dlsym(handle, name));
  if (!out)
    qWarning("audio: %s", dlerror());
  return out != nullptr;
}

#define CLINOVA_AUDIO_RESOLVE(name) ok = ok && symbol(handle, #name, api.name);

} // namespace

const FluidApi *fluid() {
  static FluidApi api;
  static const FluidApi *loaded = load(kFluidLibrary, api, [](void *handle, FluidApi &api) {
    bool ok = true;
    CLINOVA_FLUID_FUNCTIONS(CLINOVA_AUDIO_RESOLVE)
    return ok;
  });
  return loaded;
}

const SdlApi *sdl() {
  static SdlApi api;
  static const SdlApi *loaded = load(kSdlLibrary, api, [](void *handle, SdlApi &api) {
    bool ok = true;
    CLINOVA_SDL_FUNCTIONS(CLINOVA_AUDIO_RESOLVE)
    return ok;
  });
  return loaded;
}

const SndfileApi *sndfile() {
  static SndfileApi api;
  static const SndfileApi *loaded = load(kSndfileLibrary, api, [](void *handle, SndfileApi &api) {
    bool ok = true;
    CLINOVA_SNDFILE_FUNCTIONS(CLINOVA_AUDIO_RESOLVE)
    return ok;
  });
  return loaded;
}

#undef CLINOVA_AUDIO_RESOLVE

} // namespace platform::audio

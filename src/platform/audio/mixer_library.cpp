#include "platform/audio/mixer_library.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <optional>

namespace slugger {
namespace {

#ifdef __EMSCRIPTEN__
std::optional<MixerLibrary> Load(std::string& /*error*/) {
  return MixerLibrary{&Mix_OpenAudio,     &Mix_QuerySpec, &Mix_CloseAudio,  &Mix_AllocateChannels,
                      &Mix_QuickLoad_RAW, &Mix_FreeChunk, &Mix_PlayChannel, &Mix_Volume,
                      &Mix_HaltChannel,   &Mix_Pause,     &Mix_Resume,      &Mix_Playing};
}
#else
// Points `function` at the library's symbol `name`; false, with `error` set, when it has none.
template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr && error.empty()) error = std::string(MixerLibrary::SONAME) + " has no " + name;
  return function != nullptr;
}

std::optional<MixerLibrary> Load(std::string& error) {
  // Never closed: chunks and the device may be let go at any time up to the program's exit.
  void* handle = dlopen(MixerLibrary::SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    error = std::string(MixerLibrary::SONAME) + " cannot be loaded (" + (why ? why : "no reason given") + ")";
    return std::nullopt;
  }
  MixerLibrary library{};
  const bool found =
      Find(handle, "Mix_OpenAudio", library.OpenAudio, error) &&
      Find(handle, "Mix_QuerySpec", library.QuerySpec, error) &&
      Find(handle, "Mix_CloseAudio", library.CloseAudio, error) &&
      Find(handle, "Mix_AllocateChannels", library.AllocateChannels, error) &&
      Find(handle, "Mix_QuickLoad_RAW", library.QuickLoadRaw, error) &&
      Find(handle, "Mix_FreeChunk", library.FreeChunk, error) &&
      Find(handle, "Mix_PlayChannel", library.PlayChannel, error) &&
      Find(handle, "Mix_Volume", library.Volume, error) &&
      Find(handle, "Mix_HaltChannel", library.HaltChannel, error) && Find(handle, "Mix_Pause", library.Pause, error) &&
      Find(handle, "Mix_Resume", library.Resume, error) && Find(handle, "Mix_Playing", library.Playing, error);
  if (!found) return std::nullopt;
  return library;
}
#endif

struct Loaded {
  std::string error;
  std::optional<MixerLibrary> library;
};

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  // A function-local static: the first caller loads it, any other waits for that.
  static const Loaded loaded = [] {
    Loaded result;
    result.library = Load(result.error);
    return result;
  }();
  if (!loaded.library) error = loaded.error;
  return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace slugger

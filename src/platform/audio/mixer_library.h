// MixerLibrary: the SDL2_mixer functions the mixer backend calls. On the desktop the library is opened at
// run time by the first backend that needs it (on the thread that looks for the sound device), so that it
// and the codec libraries it pulls in, a dozen and more, are not loaded and linked before the first frame;
// a run that never opens a sound device (headless) never loads them. The browser links it in.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace slugger {

struct MixerLibrary {
  // The library's name as the dynamic linker knows it (its soname).
  static constexpr const char* SONAME = "libSDL2_mixer-2.0.so.0";

  // The library, loaded once on first use, from any thread; null, with `error` saying why, when it cannot
  // be loaded or lacks a function (asked again, it answers the same).
  static const MixerLibrary* Get(std::string& error);

  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Playing) Playing;
};

}  // namespace slugger

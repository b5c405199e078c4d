// AudioClipLoader: reads sound clips from WAV and Ogg Vorbis files. It needs no sound device, so headless
// runs, tests and tools load exactly what a windowed run plays. Any PCM or float WAV that SDL reads, and any
// Ogg Vorbis stream, is kept as 16-bit samples at the file's own rate and channel count. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace slugger {

class AudioClipLoader {
 public:
  AudioClipLoader() = delete;

  // The clip of one file, named `name`: Ogg Vorbis when its extension is ".ogg" (in any case), WAV
  // otherwise; nullptr with `error` saying why (nothing is logged here).
  static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string name, std::string& error);

  // Every ".wav" and ".ogg" file under `root`/`folder` and its subfolders, in path order, each named after
  // its file without the extension. Where NAME.wav and NAME.ogg lie side by side, only the WAV is read.
  // A folder that is missing, or a file that cannot be read, is logged and left out; other files are not
  // sound clips and are passed over.
  static std::vector<std::unique_ptr<AudioClip>> LoadFolder(const std::filesystem::path& root, std::string_view folder);
};

}  // namespace slugger

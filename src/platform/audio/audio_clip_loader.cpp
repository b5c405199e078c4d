/*
 * Turns WAV files into clips of 16-bit samples in the machine's byte order, using SDL to decode
 * and convert. LoadFolder walks a folder tree, sorts the paths it found and hands them one by one
 * to LoadFile. LoadFile reports a failure through a null result and its error text; LoadFolder
 * logs that text and goes on, so a bad file costs only its own clip.
 */
#include "platform/audio/audio_clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "platform/log/log.h"

namespace slugger {
namespace {

bool IsWavFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Lower-casing lets "A.WAV" pass too. The lambda takes unsigned char because tolower is
  // undefined for negative char values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".wav";
}

}  // namespace

std::unique_ptr<AudioClip> AudioClipLoader::LoadFile(const std::filesystem::path& file, std::string name,
                                                     std::string& error) {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) {
    error = file.string() + " cannot be opened (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_AudioSpec wavFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // With freesrc set, SDL closes the stream on failure as well, so no path here closes it.
  if (SDL_LoadWAV_RW(stream, /*freesrc=*/1, &wavFormat, &data, &length) == nullptr) {
    error = file.string() + " is not a readable WAV file (" + SDL_GetError() + ")";
    return nullptr;
  }
  // Whatever the file's sample format, the clip keeps 16-bit samples at the file's rate and channels.
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                        wavFormat.channels, wavFormat.freq) < 0) {
    error = file.string() + " has a sample format that cannot be converted (" + SDL_GetError() + ")";
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, so the buffer must have room for length times len_mult bytes, not just
  // for the input.
  std::vector<Uint8> bytes(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
  std::memcpy(bytes.data(), data, length);
  SDL_FreeWAV(data);
  // Stays as it is when the file already holds the target format; otherwise len_cvt replaces it
  // below.
  size_t converted = length;
  if (convert.needed) {
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0) {
      error = file.string() + " cannot be converted to 16-bit samples (" + SDL_GetError() + ")";
      return nullptr;
    }
    converted = static_cast<size_t>(convert.len_cvt);
  }
  const size_t frameBytes = sizeof(int16_t) * wavFormat.channels;
  // The division drops an incomplete last frame: 4098 bytes of stereo have 4-byte frames, giving
  // 1024 frames and leaving 2 bytes out.
  const size_t frames = converted / frameBytes;
  if (frames == 0) {
    error = file.string() + " holds no sound";
    return nullptr;
  }
  std::vector<int16_t> samples(frames * wavFormat.channels);
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return std::make_unique<AudioClip>(std::move(name), wavFormat.freq, wavFormat.channels, std::move(samples));
}

std::vector<std::unique_ptr<AudioClip>> AudioClipLoader::LoadFolder(const std::filesystem::path& root,
                                                                    std::string_view folder) {
  std::vector<std::unique_ptr<AudioClip>> clips;
  const std::filesystem::path directory = root / folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) {
    Log::Warning("sound folder " + directory.string() + " is missing: no clips of " + std::string(folder) +
                 " are loaded");
    return clips;
  }
  std::vector<std::filesystem::path> files;
  // The error_code overloads report through ec instead of throwing; files gathered before a failed
  // step are still loaded below.
  for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && IsWavFile(it->path())) files.push_back(it->path());
  }
  if (ec) Log::Error("sound folder " + directory.string() + " cannot be read to its end: " + ec.message());
  // Directory order differs between file systems; path order keeps which clip wins a name the same.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string error;
    // The name leaves out the subfolder, so a/hit.wav and b/hit.wav both become "hit", and both
    // clips are returned.
    if (auto clip = LoadFile(file, file.stem().string(), error)) {
      clips.push_back(std::move(clip));
    } else {
      Log::Error("sound clip skipped: " + error);
    }
  }
  return clips;
}

}  // namespace slugger

#include "platform/audio/audio_clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <system_error>

#include "platform/log/log.h"

// The Ogg Vorbis decoder is compiled here and nowhere else in the program; it reads from memory only.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace slugger {
namespace {

enum class SoundFormat { None, Wav, Ogg };

SoundFormat FormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".wav") return SoundFormat::Wav;
  if (extension == ".ogg") return SoundFormat::Ogg;
  return SoundFormat::None;
}

// What went wrong in the decoder, in words, for the error of a file that does not decode.
std::string VorbisProblem(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "is too large to decode";
    case VORBIS_feature_not_supported:
      return "encoded with a Vorbis feature the decoder lacks";
    case VORBIS_too_many_channels:
      return "has more channels than the decoder takes";
    case VORBIS_unexpected_eof:
    case VORBIS_cant_find_last_page:
      return "ends in the middle of its stream";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
      return "has damaged or incomplete Vorbis headers";
    case VORBIS_missing_capture_pattern:
      return "is not an Ogg file";
    default:
      return "is damaged (Ogg Vorbis decoder error " + std::to_string(code) + ")";
  }
}

// The checksum of Ogg pages, CRC-32 with the polynomial 0x04c11db7, most significant bit first, carried on
// from `crc` over `size` more bytes (from 0 for a page's first).
uint32_t OggChecksum(uint32_t crc, const unsigned char* bytes, size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t value = i << 24;
      for (int bit = 0; bit < 8; ++bit) value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04c11db7u : value << 1;
      entries[i] = value;
    }
    return entries;
  }();
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xff];
  return crc;
}

// Why the file is not a whole, undamaged run of Ogg pages ending its stream, or "" when it is. The decoder
// checks no checksums as it plays and trusts the lengths it reads, so a damaged byte would reach it as
// garbage sound, or as a header it can mishandle; every page is checked before it sees any.
std::string OggPageProblem(const unsigned char* bytes, size_t size) {
  constexpr size_t HEADER = 27;  // up to and including the segment count
  constexpr size_t CHECKSUM_AT = 22;
  if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0) return VorbisProblem(VORBIS_missing_capture_pattern);
  size_t at = 0;
  bool ended = false;
  constexpr unsigned char NO_CHECKSUM[4] = {0, 0, 0, 0};
  while (at < size) {
    if (std::memcmp(bytes + at, "OggS", std::min<size_t>(4, size - at)) != 0) {
      return "is damaged: no Ogg page starts at byte " + std::to_string(at);
    }
    if (size - at < HEADER) return VorbisProblem(VORBIS_unexpected_eof);
    const size_t segments = bytes[at + HEADER - 1];
    if (size - at < HEADER + segments) return VorbisProblem(VORBIS_unexpected_eof);
    size_t length = HEADER + segments;
    for (size_t i = 0; i < segments; ++i) length += bytes[at + HEADER + i];
    if (size - at < length) return VorbisProblem(VORBIS_unexpected_eof);
    const unsigned char* page = bytes + at;
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i) stored = (stored << 8) | page[CHECKSUM_AT + static_cast<size_t>(i)];
    // The checksum covers the page with its own four bytes taken as zeros.
    uint32_t crc = OggChecksum(0, page, CHECKSUM_AT);
    crc = OggChecksum(crc, NO_CHECKSUM, sizeof NO_CHECKSUM);
    crc = OggChecksum(crc, page + CHECKSUM_AT + 4, length - CHECKSUM_AT - 4);
    if (crc != stored) {
      return "is damaged: the Ogg page at byte " + std::to_string(at) + " fails its checksum";
    }
    ended = (page[5] & 0x04) != 0;  // the page that ends its stream
    at += length;
  }
  return ended ? "" : VorbisProblem(VORBIS_unexpected_eof);
}

std::unique_ptr<AudioClip> LoadOgg(const std::filesystem::path& file, std::string name, std::string& error) {
  size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(file.string().c_str(), &size), SDL_free);
  if (bytes == nullptr) {
    error = file.string() + " cannot be read (" + SDL_GetError() + ")";
    return nullptr;
  }
  if (size == 0 || size > static_cast<size_t>(INT_MAX)) {
    error = file.string() + (size == 0 ? " is empty" : " is too large to decode");
    return nullptr;
  }
  if (const std::string problem = OggPageProblem(static_cast<const unsigned char*>(bytes.get()), size);
      !problem.empty()) {
    error = file.string() + " " + problem;
    return nullptr;
  }
  int code = VORBIS__no_error;
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
      stb_vorbis_open_memory(static_cast<const unsigned char*>(bytes.get()), static_cast<int>(size), &code, nullptr),
      stb_vorbis_close);
  if (vorbis == nullptr) {
    error = file.string() + " " + VorbisProblem(code);
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  // The stream's end page gives its length, which the decoded frames must reach; it is only compared with,
  // never allocated for, as a page may claim any length.
  const unsigned int length = stb_vorbis_stream_length_in_samples(vorbis.get());
  if (length == 0) {
    error = file.string() + " " + VorbisProblem(VORBIS_cant_find_last_page);
    return nullptr;
  }
  std::vector<int16_t> samples;
  std::vector<short> block(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, block.data(),
                                                                static_cast<int>(block.size()));
    if (frames <= 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(frames) * info.channels);
  }
  code = stb_vorbis_get_error(vorbis.get());
  if (code != VORBIS__no_error && code != VORBIS_need_more_data) {
    error = file.string() + " " + VorbisProblem(code);
    return nullptr;
  }
  if (samples.size() < static_cast<size_t>(length) * static_cast<size_t>(info.channels)) {
    error = file.string() + " is damaged: it decodes to fewer frames than its last page gives";
    return nullptr;
  }
  return std::make_unique<AudioClip>(std::move(name), static_cast<int>(info.sample_rate), info.channels,
                                     std::move(samples));
}

std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name, std::string& error) {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) {
    error = file.string() + " cannot be opened (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_AudioSpec wavFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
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
  // Converted in place in the clip's own samples (made as large as the conversion needs): a music file is
  // megabytes, and every further copy of it is as many pages to fault in at start-up.
  const size_t capacity = static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1));
  std::vector<int16_t> samples((capacity + sizeof(int16_t) - 1) / sizeof(int16_t));
  Uint8* const bytes = reinterpret_cast<Uint8*>(samples.data());
  std::memcpy(bytes, data, length);
  SDL_FreeWAV(data);
  size_t converted = length;
  if (convert.needed) {
    convert.buf = bytes;
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0) {
      error = file.string() + " cannot be converted to 16-bit samples (" + SDL_GetError() + ")";
      return nullptr;
    }
    converted = static_cast<size_t>(convert.len_cvt);
  }
  const size_t frameBytes = sizeof(int16_t) * wavFormat.channels;
  const size_t frames = converted / frameBytes;
  if (frames == 0) {
    error = file.string() + " holds no sound";
    return nullptr;
  }
  samples.resize(frames * wavFormat.channels);
  // A conversion that narrows (float to 16-bit) leaves room the clip would otherwise keep for the run.
  samples.shrink_to_fit();
  return std::make_unique<AudioClip>(std::move(name), wavFormat.freq, wavFormat.channels, std::move(samples));
}

}  // namespace

std::unique_ptr<AudioClip> AudioClipLoader::LoadFile(const std::filesystem::path& file, std::string name,
                                                     std::string& error) {
  if (FormatOf(file) == SoundFormat::Ogg) return LoadOgg(file, std::move(name), error);
  return LoadWav(file, std::move(name), error);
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
  std::vector<std::filesystem::path> found;
  for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (FormatOf(it->path()) != SoundFormat::None && it->is_regular_file(ec)) found.push_back(it->path());
  }
  if (ec) Log::Error("sound folder " + directory.string() + " cannot be read to its end: " + ec.message());
  // Directory order differs between file systems; path order keeps which clip wins a name the same.
  std::sort(found.begin(), found.end());
  // One file per path without its extension: a WAV is the original an Ogg was encoded from, so it is the
  // one read when both are there.
  std::map<std::filesystem::path, std::filesystem::path> chosen;
  for (const auto& file : found) {
    std::filesystem::path key = file;
    key.replace_extension();
    auto [entry, added] = chosen.try_emplace(key, file);
    if (!added && (FormatOf(file) == SoundFormat::Wav || FormatOf(entry->second) == SoundFormat::Ogg)) {
      entry->second = file;
    }
  }
  std::vector<std::filesystem::path> files;
  files.reserve(chosen.size());
  for (const auto& [key, file] : chosen) files.push_back(file);
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string error;
    if (auto clip = LoadFile(file, file.stem().string(), error)) {
      clips.push_back(std::move(clip));
    } else {
      Log::Error("sound clip skipped: " + error);
    }
  }
  return clips;
}

}  // namespace slugger

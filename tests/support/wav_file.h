// Writes small 16-bit PCM WAV files for the sound tests: a quiet tone of an exact number of frames.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace slugger::testing_support {

inline void WriteWav(const std::filesystem::path& file, double seconds, int rate = 44100, int channels = 1) {
  // An ofstream creates no folders, so the parent must exist before the file is opened.
  std::filesystem::create_directories(file.parent_path());
  // Rounded to whole frames: 0.5 s at 44100 gives 22050.
  const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
  std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Integer division gives the frame index, so all channels of a frame get the same value.
    samples[i] = static_cast<int16_t>(3000.0 * std::sin(static_cast<double>(i / channels) * 0.05));
  }
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8, plus the data. One
  // second of mono at 44100 gives 88200 + 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  // Bytes per second, at two bytes a sample; the next field is bytes per frame.
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

}  // namespace slugger::testing_support

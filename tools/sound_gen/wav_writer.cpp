/*
 * Encodes a mono buffer as a 16-bit PCM WAV file. The whole file is built in memory, written to a
 * ".partial" neighbour and then renamed to its final name, so a failed write leaves an earlier
 * clip as it was. Failure returns false with a message in `error`.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace slugger::sound {

namespace {

constexpr uint16_t CHANNELS = 1;
constexpr uint16_t BITS = 16;

// WAV is little-endian whatever the machine.
void Put16(std::vector<char>& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::vector<char>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Samples& sound, std::string& error) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.size() * CHANNELS * BITS / 8);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
  Put32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);  // size of the PCM format block
  Put16(bytes, 1);   // PCM
  Put16(bytes, CHANNELS);
  Put32(bytes, SAMPLE_RATE);
  Put32(bytes, SAMPLE_RATE * CHANNELS * BITS / 8);
  Put16(bytes, CHANNELS * BITS / 8);
  Put16(bytes, BITS);
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (double sample : sound) {
    // Clamping first keeps the result within 16 bits; the range is symmetric, -32767 to 32767.
    const long value = std::lrint(std::clamp(sample, -1.0, 1.0) * 32767.0);
    Put16(bytes, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF);
  }

  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check below also catches a write that fails only
    // at that point, as well as a failed open.
    file.close();
    if (!file) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    error = "cannot rename " + partial.string() + " to " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace slugger::sound

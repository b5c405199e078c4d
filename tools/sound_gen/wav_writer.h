// Writes a buffer as a 16-bit PCM, 44.1 kHz, mono WAV file, the format the game's clips are loaded in.
#pragma once

#include <filesystem>
#include <string>

#include "synth.h"

namespace slugger::sound {

// Samples are clamped to [-1, 1] and rounded to the nearest step, halves to even. The file is written
// beside its final name and renamed into place, so an interrupted build never leaves half a clip.
// False, with `error` saying why, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Samples& sound, std::string& error);

}  // namespace slugger::sound

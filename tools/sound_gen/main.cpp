// sound_gen: synthesises every sound clip of the game into a content folder, at build time.
//   sound_gen OUTPUT_DIR [--report]
// writes OUTPUT_DIR/Audio/SE/<clip>.wav for each effect and OUTPUT_DIR/Audio/BGM/Tovarix_BGM.wav.
// The output depends on nothing but this program: the same bytes on every run and machine.
// --report prints each clip's length and levels, for whoever tunes the recipes.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "effects.h"
#include "music.h"
#include "wav_writer.h"

namespace {

using namespace slugger::sound;

double Decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -INFINITY; }

bool Write(const std::filesystem::path& path, const Samples& sound, bool report) {
  std::string error;
  if (!WriteWav(path, sound, error)) {
    std::fprintf(stderr, "sound_gen: %s\n", error.c_str());
    return false;
  }
  if (report) {
    std::printf("%-24s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", path.stem().c_str(),
                static_cast<double>(sound.size()) / SAMPLE_RATE, Decibels(Peak(sound)), Decibels(Rms(sound)));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "--report")) {
    std::fprintf(stderr, "usage: sound_gen OUTPUT_DIR [--report]\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const bool report = argc == 3;
  try {
    for (const EffectRecipe& recipe : EffectRecipes()) {
      if (!Write(root / "Audio" / "SE" / (std::string(recipe.name) + ".wav"), RenderEffect(recipe), report)) return 1;
    }
    if (!Write(root / "Audio" / "BGM" / "Tovarix_BGM.wav", RenderMusic(), report)) return 1;
  } catch (const std::exception& e) {
    // Only a malformed recipe throws: a fault in this program, so the build stops.
    std::fprintf(stderr, "sound_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}

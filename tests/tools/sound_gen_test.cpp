// The sound clips the build synthesises: every clip the game names is there in the game's format, loads
// through the game's loader and through SDL2_mixer, is the same bytes on every run, and sounds like what
// it is for (short effects that are not silent, a long music loop that joins without a click).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip_loader.h"
#include "services/audio_name.h"
#include "support/generator_run.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

const fs::path GENERATED = SLUGGER_GENERATED_CONTENT_DIR;

struct ClipFile {
  std::string name;
  fs::path path;  // under the content root
};

std::vector<ClipFile> EffectFiles() {
  std::vector<ClipFile> files;
  for (std::string_view name : AudioName::SE_CLIPS)
    files.push_back({std::string(name), fs::path("Audio/SE") / (std::string(name) + ".wav")});
  return files;
}

std::vector<ClipFile> AllFiles() {
  std::vector<ClipFile> files = EffectFiles();
  for (std::string_view name : AudioName::BGM_CLIPS)
    files.push_back({std::string(name), fs::path("Audio/BGM") / (std::string(name) + ".wav")});
  return files;
}

// A WAV file as SDL reads it, without conversion.
struct Wav {
  bool loaded = false;
  SDL_AudioSpec wavFormat{};
  std::vector<int16_t> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / wavFormat.freq; }
  int Peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }
  double Rms() const {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
  }
};

Wav ReadWav(const fs::path& path) {
  Wav wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.string().c_str(), &wav.wavFormat, &data, &length) == nullptr) return wav;
  wav.loaded = true;
  wav.samples.resize(length / sizeof(int16_t));
  std::copy_n(data, wav.samples.size() * sizeof(int16_t), reinterpret_cast<Uint8*>(wav.samples.data()));
  SDL_FreeWAV(data);
  return wav;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename());
  return names;
}

TEST(SoundGenTest, EveryClipOfTheGameIsBuiltAsMono16BitAt44100AndNothingElse) {
  std::set<std::string> expectedSe;
  std::set<std::string> expectedBgm;
  for (const ClipFile& clip : AllFiles()) {
    SCOPED_TRACE(clip.name);
    (clip.path.parent_path() == "Audio/SE" ? expectedSe : expectedBgm).insert(clip.path.filename());
    const Wav wav = ReadWav(GENERATED / clip.path);
    ASSERT_TRUE(wav.loaded) << SDL_GetError();
    EXPECT_EQ(wav.wavFormat.freq, 44100);
    EXPECT_EQ(wav.wavFormat.format, AUDIO_S16LSB);
    EXPECT_EQ(wav.wavFormat.channels, 1);

    std::string error;
    const auto loaded = AudioClipLoader::LoadFile(GENERATED / clip.path, clip.name, error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->Samples(), wav.samples);
  }
  // A clip under a name the game does not use would never be played, and would hide a missing one.
  EXPECT_EQ(FilesIn(GENERATED / "Audio/SE"), expectedSe);
  EXPECT_EQ(FilesIn(GENERATED / "Audio/BGM"), expectedBgm);
}

TEST(SoundGenTest, EveryClipLoadsThroughTheMixer) {
  // No sound card is needed: the mixer converts clips for the device it opened, and the dummy one will do.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  ASSERT_EQ(initialised, 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (const ClipFile& clip : AllFiles()) {
    SCOPED_TRACE(clip.name);
    Mix_Chunk* chunk = Mix_LoadWAV((GENERATED / clip.path).string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // Stereo 16-bit at the file's own rate: every mono sample became one frame of four bytes.
    EXPECT_EQ(chunk->alen, ReadWav(GENERATED / clip.path).samples.size() * 4);
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(SoundGenTest, TheGeneratorWritesTheSameBytesOnEveryRun) {
  // The build's own run is the first; a fresh run into an empty folder must match it byte for byte.
  testing_support::ScratchDir scratch;
  ASSERT_EQ(testing_support::RunGenerator(SLUGGER_SOUND_GEN, scratch.Path()), 0);
  for (const ClipFile& clip : AllFiles()) {
    SCOPED_TRACE(clip.name);
    const std::string fresh = testing_support::FileBytes(scratch / clip.path.string());
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(fresh == testing_support::FileBytes(GENERATED / clip.path)) << "the clip differs between two runs";
  }
}

TEST(SoundGenTest, EffectsAreShortAudibleAndEndQuietly) {
  for (const ClipFile& clip : EffectFiles()) {
    SCOPED_TRACE(clip.name);
    const Wav wav = ReadWav(GENERATED / clip.path);
    ASSERT_TRUE(wav.loaded);
    EXPECT_GT(wav.Seconds(), 0.1);
    EXPECT_LT(wav.Seconds(), 3.0);
    EXPECT_GT(wav.Peak(), 32767 / 4) << "quieter than -12 dBFS at its loudest";
    EXPECT_LT(wav.Peak(), 32767) << "clipped";
    EXPECT_GT(wav.Rms(), 32767 / 100.0) << "below -40 dBFS on average: next to silent";
    // An effect cut off while still sounding ends on a click.
    EXPECT_LT(std::abs(wav.samples.back()), 16);
  }
}

TEST(SoundGenTest, TheCrackOfTheBatIsOverInThirtyMilliseconds) {
  const Wav wav = ReadWav(GENERATED / "Audio/SE/SE_Hit.wav");
  ASSERT_TRUE(wav.loaded);
  const size_t early = 44100 * 30 / 1000;
  double total = 0;
  double first = 0;
  for (size_t i = 0; i < wav.samples.size(); ++i) {
    const double energy = static_cast<double>(wav.samples[i]) * wav.samples[i];
    total += energy;
    if (i < early) first += energy;
  }
  EXPECT_GT(first / total, 0.9);
}

TEST(SoundGenTest, TheMusicIsALongLoopThatJoinsWithoutAClick) {
  const Wav wav = ReadWav(GENERATED / "Audio/BGM/Tovarix_BGM.wav");
  ASSERT_TRUE(wav.loaded);
  const std::vector<int16_t>& s = wav.samples;
  EXPECT_GE(wav.Seconds(), 30.0);
  EXPECT_LT(wav.Peak(), 32767 * 3 / 4) << "louder than about -2.5 dBFS";
  EXPECT_GT(wav.Rms(), 32767 / 20.0) << "quieter than -26 dBFS on average";

  // Played in a loop, the last sample is followed by the first: that step must look like the steps
  // around it (those that share no sample with it), and be small in itself.
  const auto step = [&s](size_t i) { return std::abs(s[(i + 1) % s.size()] - s[i]); };
  int around = 0;
  for (size_t k = 1; k <= 32; ++k) around = std::max({around, step(s.size() - 2 - k), step(k)});
  const int seam = step(s.size() - 1);
  EXPECT_LE(seam, 2 * around);
  EXPECT_LT(seam, 32767 / 100);
}

}  // namespace
}  // namespace slugger

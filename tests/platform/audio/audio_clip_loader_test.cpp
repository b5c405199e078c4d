#include "platform/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"
#include "support/scratch_dir.h"
#include "support/wav_file.h"

namespace slugger {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteWav;

// Half a second of two tones, 440 Hz left and 660 Hz right, both of amplitude 8000, at 22050 Hz, encoded
// once with oggenc at its lowest quality.
const std::filesystem::path TONE_OGG = SLUGGER_TEST_FIXTURES "/audio/tone.ogg";
constexpr int64_t TONE_FRAMES = 11025;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double ChannelRms(const AudioClip& clip, int channel) {
  double sum = 0;
  for (size_t i = static_cast<size_t>(channel); i < clip.Samples().size(); i += static_cast<size_t>(clip.Channels())) {
    sum += static_cast<double>(clip.Samples()[i]) * clip.Samples()[i];
  }
  return std::sqrt(sum / static_cast<double>(clip.FrameCount()));
}

TEST(AudioClipLoaderTest, LoadsEveryWavFileOfAFolderInPathOrderAndLogsWhatItCannotRead) {
  ScratchDir dir;
  WriteWav(dir / "Audio/SE/b.wav", 0.5);
  WriteWav(dir / "Audio/SE/a.wav", 1.0, 22050, 2);
  WriteWav(dir / "Audio/SE/sub/a.WAV", 0.25);
  std::ofstream(dir / "Audio/SE/notes.txt") << "not a sound";
  std::ofstream(dir / "Audio/SE/broken.wav") << "RIFF but nothing after it";

  Log::Capture log;
  const auto clips = AudioClipLoader::LoadFolder(dir.Path(), "Audio/SE");
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->Name(), "a");
  EXPECT_EQ(clips[0]->SampleRate(), 22050);
  EXPECT_EQ(clips[0]->Channels(), 2);
  EXPECT_DOUBLE_EQ(clips[0]->Length(), 1.0);
  EXPECT_EQ(clips[1]->Name(), "b");
  EXPECT_DOUBLE_EQ(clips[1]->Length(), 0.5);
  EXPECT_EQ(clips[1]->Samples().size(), 22050u);
  // The subfolder's clip comes last, so a manager keeping one clip per name keeps this one.
  EXPECT_EQ(clips[2]->Name(), "a");
  EXPECT_DOUBLE_EQ(clips[2]->Length(), 0.25);

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
  EXPECT_TRUE(log.Contains("broken.wav"));
}

TEST(AudioClipLoaderTest, AMissingFolderIsLoggedAndGivesNoClips) {
  ScratchDir dir;
  Log::Capture log;
  EXPECT_TRUE(AudioClipLoader::LoadFolder(dir.Path(), "Audio/BGM").empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
  EXPECT_TRUE(log.Contains((dir.Path() / "Audio/BGM").string()));
}

TEST(AudioClipLoaderTest, DecodesAnOggToItsRateChannelsLengthAndLoudness) {
  std::string error;
  const auto clip = AudioClipLoader::LoadFile(TONE_OGG, "tone", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->FrameCount(), TONE_FRAMES);
  // A sine of amplitude 8000 has an RMS of 8000 / sqrt(2); the channels stay apart.
  EXPECT_NEAR(ChannelRms(*clip, 0), 5657, 150);
  EXPECT_NEAR(ChannelRms(*clip, 1), 5657, 150);
}

TEST(AudioClipLoaderTest, RefusesADamagedOrEmptyOggSayingWhy) {
  const std::string tone = ReadBytes(TONE_OGG);
  std::string flipped = tone;
  flipped[tone.size() - 400] ^= 0x10;
  const struct {
    const char* label;
    std::string bytes;
    std::string says;
  } cases[] = {
      {"empty", "", "is empty"},
      {"not Ogg", "RIFF....WAVEfmt and nothing else of a sound file", "is not an Ogg file"},
      {"headers cut", tone.substr(0, 200), "ends in the middle of its stream"},
      {"sound cut", tone.substr(0, tone.size() - 50), "ends in the middle of its stream"},
      // The last page starts after the two header pages; without it the stream never ends.
      {"last page gone", tone.substr(0, tone.find("OggS", 100)), "ends in the middle of its stream"},
      {"a byte of sound changed", flipped, "fails its checksum"},
      {"bytes after the stream", tone + "trailing", "no Ogg page starts at byte " + std::to_string(tone.size())},
  };
  ScratchDir dir;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.label);
    const auto file = dir / "bad.ogg";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << test.bytes;
    std::string error;
    EXPECT_EQ(AudioClipLoader::LoadFile(file, "bad", error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(test.says), std::string::npos) << error;
  }
}

TEST(AudioClipLoaderTest, AFolderReadsOggsAndTheWavWhereAClipHasBoth) {
  ScratchDir dir;
  WriteWav(dir / "Audio/SE/hit.wav", 0.25);
  std::filesystem::copy_file(TONE_OGG, dir / "Audio/SE/hit.ogg");
  std::filesystem::copy_file(TONE_OGG, dir / "Audio/SE/Swing.OGG");
  Log::Capture log;
  const auto clips = AudioClipLoader::LoadFolder(dir.Path(), "Audio/SE");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "Swing");
  EXPECT_EQ(clips[0]->FrameCount(), TONE_FRAMES);
  EXPECT_EQ(clips[1]->Name(), "hit");
  EXPECT_EQ(clips[1]->SampleRate(), 44100);
  EXPECT_DOUBLE_EQ(clips[1]->Length(), 0.25);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace slugger

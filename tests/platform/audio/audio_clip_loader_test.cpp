/*
 * Writes small sound folders to a scratch directory and checks that AudioClipLoader::LoadFolder
 * keeps the readable clips when one file is broken, and returns an empty list with a warning when
 * the folder is missing.
 */
#include "platform/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log.h"
#include "support/scratch_dir.h"
#include "support/wav_file.h"

namespace slugger {
namespace {

using testing_support::ScratchDir;
using testing_support::WriteWav;

TEST(AudioClipLoaderTest, LoadsEveryWavFileOfAFolderInPathOrderAndLogsWhatItCannotRead) {
  ScratchDir dir;
  WriteWav(dir / "Audio/SE/b.wav", 0.5);
  WriteWav(dir / "Audio/SE/a.wav", 1.0, 22050, 2);
  // Has the same clip name as a.wav and an upper-case extension, which must still count as a wav
  // file.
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
  // Half a second at WriteWav's default format gives 22050 samples, which is 44100 Hz in one
  // channel.
  EXPECT_EQ(clips[1]->Samples().size(), 22050u);
  // The subfolder's clip comes last, so a manager keeping one clip per name keeps this one.
  EXPECT_EQ(clips[2]->Name(), "a");
  EXPECT_DOUBLE_EQ(clips[2]->Length(), 0.25);

  // One line for broken.wav means that notes.txt was skipped silently.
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

}  // namespace
}  // namespace slugger

/*
 * Checks how sound files on disk become AudioClip objects, singly through LoadFile and by folder
 * through LoadFolder. The tests build their input in a ScratchDir, as small WAV files or as whole,
 * cut and altered copies of one Ogg fixture. LoadFile reports failure as a null clip and an error
 * string; the folder tests read what went wrong from a Log::Capture, which has to exist before the
 * load it watches.
 */
#include "platform/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
  // Binary mode and stream-buffer iterators keep the bytes exact, with no skipped whitespace; the
  // damaged-file cases cut and change them by offset.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Samples are interleaved, so channel 1 of a stereo clip is samples 1, 3, 5 and so on. The clip
// needs at least one frame, as the sum is divided by the frame count.
double ChannelRms(const AudioClip& clip, int channel) {
  double sum = 0;
  for (size_t i = static_cast<size_t>(channel); i < clip.Samples().size(); i += static_cast<size_t>(clip.Channels())) {
    sum += static_cast<double>(clip.Samples()[i]) * clip.Samples()[i];
  }
  return std::sqrt(sum / static_cast<double>(clip.FrameCount()));
}

// Three of the five files load: the extension matches in capitals too, notes.txt is passed over
// without a log line, and broken.wav costs one error but doesn't stop the rest.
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

// A WAV of another sample format than 16-bit: `tag` 1 (PCM) or 3 (float), the samples' bytes as given.
void WriteWavOfFormat(const std::filesystem::path& file, uint16_t tag, uint16_t bits, uint16_t channels,
                      const std::string& samples) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // WAV numbers are little-endian, so the low byte goes first whatever the machine: put(8000, 4)
  // writes 40 1f 00 00.
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  constexpr uint32_t RATE = 8000;
  const uint16_t frameBytes = static_cast<uint16_t>(channels * bits / 8);
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of the format chunk and 8
  // of the data header make 36.
  put(static_cast<uint32_t>(36 + samples.size()), 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(tag, 2);
  put(channels, 2);
  put(RATE, 4);
  put(RATE * frameBytes, 4);
  put(frameBytes, 2);
  put(bits, 2);
  out << "data";
  put(static_cast<uint32_t>(samples.size()), 4);
  out << samples;
}

// Copies each float's memory as it lies, which is the WAV byte order only on a little-endian
// machine.
std::string FloatBytes(std::initializer_list<float> values) {
  std::string bytes;
  for (float value : values) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof raw);
  }
  return bytes;
}

// 8-bit files widen to twice their bytes and float files narrow to half: the clip holds exactly its
// frames, each sample where the file's was.
TEST(AudioClipLoaderTest, WavsOfOtherSampleFormatsBecomeSixteenBitSamplesOfTheSameFrames) {
  struct Case {
    const char* name;
    uint16_t tag;
    uint16_t bits;
    uint16_t channels;
    std::string bytes;
    std::vector<int> expected;  // to within one step of the file's own precision
  };
  // The byte strings carry explicit lengths because a plain literal would end at its zero byte.
  // 8-bit samples are centred on 128 and scaled by 256: 0xff gives 127 * 256 = 32512 and 0x00
  // gives -32768.
  const std::vector<Case> cases = {
      {"u8", 1, 8, 1, std::string("\x80\xff\x00\xc0\x80", 5), {0, 32512, -32768, 16384, 0}},
      {"u8 stereo", 1, 8, 2, std::string("\xff\x00\x80\x80", 4), {32512, -32768, 0, 0}},
      {"float", 3, 32, 1, FloatBytes({0.0f, 0.5f, -1.0f, 1.0f, -0.25f}), {0, 16384, -32767, 32767, -8192}},
      {"float stereo", 3, 32, 2, FloatBytes({0.5f, -0.5f, 0.0f, 0.25f}), {16384, -16384, 0, 8192}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    WriteWavOfFormat(dir / "clip.wav", c.tag, c.bits, c.channels, c.bytes);
    std::string error;
    const auto clip = AudioClipLoader::LoadFile(dir / "clip.wav", "clip", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), 8000);
    ASSERT_EQ(clip->Samples().size(), c.expected.size());
    // 256 is one 8-bit step on the 16-bit scale; it also covers rounding in the float cases, where
    // 0.5 * 32767 is 16383.5.
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->Samples()[i], c.expected[i], 256) << i;
  }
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
  // Folding both tones into each channel at half strength would give an RMS of about 4000, far
  // outside the 150 allowed for lossy coding.
  EXPECT_NEAR(ChannelRms(*clip, 1), 5657, 150);
}

TEST(AudioClipLoaderTest, RefusesADamagedOrEmptyOggSayingWhy) {
  const std::string tone = ReadBytes(TONE_OGG);
  std::string flipped = tone;
  flipped[tone.size() - 400] ^= 0x10;
  // Each case pairs bytes with a phrase the error must contain. Searching for OggS from byte 100
  // skips the pages that start before it, and byte tone.size() is the first after the intact
  // stream.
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
    // The cases share one path, so each write truncates the last. The temporary stream closes at
    // the end of the statement, before LoadFile opens the file.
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
  // Three files give two clips. Swing precedes hit because capitals sort before small letters, and
  // hit is the WAV: 44100 Hz and 0.25 s, where the Ogg has 22050 Hz and 0.5 s.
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

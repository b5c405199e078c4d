// The content generator's output depends on nothing but the program: two runs write the same files, byte
// for byte, and they are the files the build put in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/generator_run.h"
#include "support/scratch_dir.h"

namespace slugger::testing_support {
namespace {

TEST(ContentGenerator, TwoRunsWriteTheSameFilesAsTheBuild) {
  ScratchDir first;
  ScratchDir second;
  ASSERT_EQ(RunGenerator(ContentGenProgram(), first.Path()), 0);
  ASSERT_EQ(RunGenerator(ContentGenProgram(), second.Path()), 0);
  const std::map<std::string, std::string> a = FileTree(first.Path());
  const std::map<std::string, std::string> b = FileTree(second.Path());
  // One file of each family: city, figures and their clips, fans, stadiums, field templates.
  for (const char* name : {"Assets/Building/Grid.prefab.json", "Assets/Building/Pattern11.prefab.json",
                           "Prefabs/Chara/05_monk.json", "Prefabs/Enemy/enemy09.json", "Animations/Batter/Swing.json",
                           "Prefabs/Crowd/Fan0.json", "Prefabs/Crowd/FanModel3.json", "Prefabs/stadium_6.json",
                           "Prefabs/Field/Arround.json", "Prefabs/Field/Ball.json"}) {
    EXPECT_TRUE(a.count(name)) << name << " is not written";
  }
  ASSERT_EQ(a.size(), b.size());
  const std::filesystem::path built = SLUGGER_GENERATED_CONTENT_DIR;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(bytes == other->second) << name << " differs between two runs";
    EXPECT_TRUE(bytes == FileBytes(built / name)) << name << " differs from the build's";
  }
}

}  // namespace
}  // namespace slugger::testing_support

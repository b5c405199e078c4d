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
  // One file of each family: city, figures and their clips, fans, stadiums, field templates.
  ExpectReproducible("content_gen",
                     {"Assets/Building/Grid.prefab.json", "Assets/Building/Pattern11.prefab.json",
                      "Prefabs/Chara/05_monk.json", "Prefabs/Enemy/enemy09.json", "Animations/Batter/Swing.json",
                      "Prefabs/Crowd/Fan0.json", "Prefabs/Crowd/FanModel3.json", "Prefabs/stadium_6.json",
                      "Prefabs/Field/Arround.json", "Prefabs/Field/Ball.json"});
}

}  // namespace
}  // namespace slugger::testing_support

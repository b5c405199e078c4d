/*
 * Checks that a Log::Once lets a key through a single time, whether the caller writes through it
 * or only asks First, and that two Log::Once objects remember their keys separately.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace slugger {
namespace {

TEST(LogOnceTest, WritesEachKindOnceAtItsLevelAndEachOwnerForItself) {
  Log::Capture capture;
  Log::Once first;
  Log::Once second;
  // Nine calls over three frames leave three lines, all from the first pass; the later passes add
  // nothing.
  for (int frame = 0; frame < 3; ++frame) {
    first.Warning("cam1", "no main camera");
    first.Error("loader", "no asset loader");
    second.Warning("cam1", "no main camera");
  }
  const std::vector<Log::Line> lines = capture.Take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, Log::Level::Warning);
  EXPECT_EQ(lines[0].text, "no main camera");
  EXPECT_EQ(lines[1].level, Log::Level::Error);
  EXPECT_EQ(lines[1].text, "no asset loader");
  EXPECT_EQ(lines[2].text, "no main camera");  // the second owner's own first time
}

TEST(LogOnceTest, FirstAnswersTrueOnlyOncePerKey) {
  Log::Once once;
  EXPECT_TRUE(once.First("a"));
  EXPECT_TRUE(once.First("b"));
  EXPECT_FALSE(once.First("a"));
  EXPECT_FALSE(once.First("b"));
}

}  // namespace
}  // namespace slugger

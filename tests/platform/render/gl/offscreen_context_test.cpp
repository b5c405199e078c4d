#include "platform/render/gl/offscreen_context.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace slugger {
namespace {

// The driver variable as it was, put back when the test ends.
class VideoDriverVariable {
 public:
  VideoDriverVariable() {
    if (const char* value = std::getenv(NAME)) _saved = value;
  }
  ~VideoDriverVariable() {
    if (_saved) {
      setenv(NAME, _saved->c_str(), 1);
    } else {
      unsetenv(NAME);
    }
  }
  static constexpr const char* NAME = "SDL_VIDEODRIVER";

 private:
  std::optional<std::string> _saved;
};

// A child process (the windowed game started without a display) must not inherit the offscreen driver:
// it would open an invisible window and run on instead of saying there is no display.
TEST(OffscreenContextTest, LeavesTheVideoDriverVariableAsItFoundIt) {
  VideoDriverVariable restore;
  for (const char* before : {static_cast<const char*>(nullptr), "x11"}) {
    SCOPED_TRACE(before ? before : "unset");
    if (before) {
      setenv(VideoDriverVariable::NAME, before, 1);
    } else {
      unsetenv(VideoDriverVariable::NAME);
    }
    std::string error;
    const std::unique_ptr<OffscreenContext> gl = OffscreenContext::Create(4, 4, error);
    ASSERT_NE(gl, nullptr) << error;
    const char* after = std::getenv(VideoDriverVariable::NAME);
    if (before) {
      ASSERT_NE(after, nullptr);
      EXPECT_STREQ(after, before);
    } else {
      EXPECT_EQ(after, nullptr) << after;
    }
  }
}

}  // namespace
}  // namespace slugger

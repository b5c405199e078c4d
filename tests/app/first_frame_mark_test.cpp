#include "app/first_frame_mark.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace slugger {
namespace {

// The start-up benchmark reads this line to time the first frame: it must come once, and only when asked.
TEST(FirstFrameMarkTest, WritesItsLineAfterTheFirstFrameOnlyWhenAsked) {
  struct Case {
    const char* value;  // null: unset
    bool written;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"0", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value) {
      setenv(FirstFrameMark::ENVIRONMENT, c.value, 1);
    } else {
      unsetenv(FirstFrameMark::ENVIRONMENT);
    }
    FirstFrameMark mark;
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) mark.FrameShown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written ? FirstFrameMark::LINE : "");
  }
  unsetenv(FirstFrameMark::ENVIRONMENT);
}

}  // namespace
}  // namespace slugger

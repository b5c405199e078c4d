#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/log.h"

int main(int argc, char** argv) {
  // The GL tests draw tiny frames on Mesa's software rasteriser: its worker threads buy nothing there,
  // and threads still winding down at exit can crash LeakSanitizer's final check. The shader disk
  // cache writes from a thread of its own (and into the home directory), so it is off as well.
  setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read what was logged through captures; echoing every line would bury the report.
  slugger::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}

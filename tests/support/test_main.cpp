#include <gtest/gtest.h>

#include "platform/log/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read what was logged through captures; echoing every line would bury the report.
  slugger::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}

// The heap a headless run readies at its start keeps a large block that was freed for the next one, which
// then faults none of its pages in anew. (Whether the system backs the reach with huge pages depends on
// its memory at the time, so only the bench measures that.) Each case runs in a child process, as the
// reserve is for a whole process and must come before its threads.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include "platform/device/heap_reserve.h"

namespace slugger {
namespace {

constexpr size_t RESERVE = size_t{64} << 20;
constexpr size_t BLOCK = size_t{16} << 20;  // 4096 pages of 4 KB

// Both helpers go unused where the allocator offers no control and the case is skipped.
[[maybe_unused]] long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Faults taken to write into every page of a new block of BLOCK bytes (freed again).
[[maybe_unused]] long FaultsToFillABlock() {
  const long before = MinorFaults();
  // Written through a volatile pointer: a store into a block that is then freed may otherwise be dropped.
  volatile char* block = static_cast<char*>(std::malloc(BLOCK));
  for (size_t at = 0; at < BLOCK; at += 512) block[at] = 1;
  const long faults = MinorFaults() - before;
  std::free(const_cast<char*>(block));
  return faults;
}

TEST(HeapReserveTest, ALargeBlockFreedIsMadeAgainWithoutFaults) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "this allocator offers no such control";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Without the reserve a block of 4096 pages takes a fault per page, each time it is made.
  EXPECT_EXIT(std::exit(FaultsToFillABlock() > 4000 && FaultsToFillABlock() > 4000 ? 0 : 1), testing::ExitedWithCode(0),
              "");
  EXPECT_EXIT(
      {
        if (!HeapReserve::Prepare(RESERVE)) std::exit(2);
        FaultsToFillABlock();
        std::exit(FaultsToFillABlock() < 10 ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace slugger

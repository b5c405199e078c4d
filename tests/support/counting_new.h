// A global operator new that counts, for tests and benchmarks that hold code to allocating nothing. Only
// allocations made on the calling thread while a CountedSpan is open are counted, so the set-up around a
// measured stretch (scene loads, a game's start) costs nothing and other threads (audio, a logger) never
// show up. Link counting_new.cpp into the executable to replace the global operator new there.
#pragma once

#include <cstddef>
#include <cstdint>

namespace slugger::testing {

struct AllocationCount {
  uint64_t count = 0;
  uint64_t bytes = 0;
};

// Opens a counted stretch on this thread; spans nest, and each sees what was allocated while it was open.
class CountedSpan {
 public:
  CountedSpan();
  ~CountedSpan();
  CountedSpan(const CountedSpan&) = delete;
  CountedSpan& operator=(const CountedSpan&) = delete;

  // What has been allocated on this thread since the span opened.
  AllocationCount Counted() const;

 private:
  AllocationCount _start;
};

// Called (outside any counting) for each counted allocation, to find where it comes from; null for none.
using AllocationHook = void (*)(size_t bytes);
void SetAllocationHook(AllocationHook hook);

// Prints the calling stack to standard error: a hook for SetAllocationHook.
void PrintAllocationBacktrace(size_t bytes);

// The heap bytes allocated through operator new and not yet freed, by every thread since the program
// started, as the allocator sized their blocks.
int64_t LiveHeapBytes();

}  // namespace slugger::testing

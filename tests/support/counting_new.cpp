// The replacement operator new and delete behind counting_new.h. They allocate with malloc, as the C++
// library's own do, and count into thread-local totals while a span is open.
#include "support/counting_new.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace slugger::testing {
namespace {

thread_local int openSpans = 0;
// Running totals for this thread, only ever added to; a span measures by difference, so nested
// spans need no reset.
thread_local AllocationCount counted;
// True while the hook runs, so that a hook that itself allocates with operator new neither counts
// those blocks nor calls itself without end.
thread_local bool inHook = false;
std::atomic<AllocationHook> hook{nullptr};
// Shared by all threads, since a block may be freed on another thread than the one that allocated
// it.
std::atomic<int64_t> liveBytes{0};

// Adds every block to the live total first, span or not, because Release subtracts every block;
// only then do the span and hook checks decide whether it is counted.
void Note(void* block) {
  if (block == nullptr) return;
  liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  if (openSpans == 0 || inHook) return;
  const size_t bytes = malloc_usable_size(block);
  ++counted.count;
  counted.bytes += bytes;
  if (const AllocationHook call = hook.load(std::memory_order_relaxed)) {
    inHook = true;
    call(bytes);
    inHook = false;
  }
}

void* Allocate(size_t bytes) {
  // malloc(0) may return null, which operator new would take for a failure, so an empty request
  // asks for one byte.
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  Note(block);
  return block;
}

void* AllocateAligned(size_t bytes, size_t alignment) {
  void* block = nullptr;
  // posix_memalign refuses alignments below the size of a pointer, so a smaller one is raised: 4
  // becomes 8 where pointers take 8 bytes.
  if (posix_memalign(&block, std::max(alignment, sizeof(void*)), bytes == 0 ? 1 : bytes) != 0) return nullptr;
  Note(block);
  return block;
}

// The size must be read before the block is freed. Blocks from malloc and posix_memalign both go
// back through free, so one function serves every operator delete below.
void Release(void* block) {
  if (block == nullptr) return;
  liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

// Must be destroyed on the thread that created it, as the depth and the totals are thread-local.
CountedSpan::CountedSpan() : _start(counted) { ++openSpans; }
CountedSpan::~CountedSpan() { --openSpans; }

// If the totals stood at 5 allocations when the span opened and stand at 8 now, it reports 3,
// including those made inside inner spans.
AllocationCount CountedSpan::Counted() const { return {counted.count - _start.count, counted.bytes - _start.bytes}; }

void SetAllocationHook(AllocationHook call) { hook.store(call, std::memory_order_relaxed); }

// Keeps at most 32 frames and writes them straight to the descriptor, as backtrace_symbols would
// allocate its result.
void PrintAllocationBacktrace(size_t bytes) {
  void* frames[32];
  const int depth = backtrace(frames, 32);
  std::fprintf(stderr, "allocation of %zu bytes:\n", bytes);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

int64_t LiveHeapBytes() { return liveBytes.load(std::memory_order_relaxed); }

}  // namespace slugger::testing

using slugger::testing::Allocate;
using slugger::testing::AllocateAligned;
using slugger::testing::Release;

void* operator new(size_t bytes) {
  if (void* block = Allocate(bytes)) return block;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once and fails the same way.
void* operator new[](size_t bytes) { return operator new(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new(size_t bytes, std::align_val_t alignment) {
  if (void* block = AllocateAligned(bytes, static_cast<size_t>(alignment))) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t bytes, std::align_val_t alignment) { return operator new(bytes, alignment); }
void* operator new(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(bytes, static_cast<size_t>(alignment));
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
// The size passed in is ignored, since Release asks the allocator and so subtracts exactly what
// Note added.
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }

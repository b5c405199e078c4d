#include "platform/device/heap_reserve.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>

namespace slugger {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
namespace {

// The size of a huge page on the machines the desktop build runs on.
constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
// The allocator's own bounds: the largest block it will keep off the mapped kind (32 MB on 64-bit
// systems), and its default pad for each growth of the heap.
constexpr size_t LARGEST_HEAP_BLOCK = size_t{32} << 20;
constexpr int DEFAULT_TOP_PAD = 128 * 1024;

// Where the test allocation goes, so the compiler cannot drop the pair that grows the heap.
void* volatile growing = nullptr;

}  // namespace

bool HeapReserve::Prepare(size_t bytes) {
  // Freed blocks stay with the heap (up to four times the reach), and blocks up to the allocator's
  // largest are made on it instead of being mapped on their own.
  const int limit = static_cast<int>(bytes < LARGEST_HEAP_BLOCK ? bytes : LARGEST_HEAP_BLOCK);
  if (mallopt(M_MMAP_THRESHOLD, limit) == 0 || mallopt(M_TRIM_THRESHOLD, 4 * static_cast<int>(bytes)) == 0) {
    return false;
  }
  // The next growth of the heap adds the whole reach at once: reserved address space, no pages yet.
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  const uintptr_t start = reinterpret_cast<uintptr_t>(sbrk(0));
  growing = std::malloc(HUGE_PAGE / 2);
  std::free(growing);
  const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0));
  // Only after the first growth does the pad go back to the default: later growths are the run's own.
  mallopt(M_TOP_PAD, DEFAULT_TOP_PAD);
  const uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  const uintptr_t last = end & ~(HUGE_PAGE - 1);
  if (last <= first) return false;
  return madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
}
#else
bool HeapReserve::Prepare(size_t) { return false; }
#endif

}  // namespace slugger

// HeapReserve: readies the process's heap for a run that builds some tens of megabytes of objects, content
// and physics at its start and keeps most of them to its end, as a headless game does. Left as it starts,
// the heap grows a few pages at a time and every page is faulted in on its own, which is a good part of a
// short run; large blocks go to the system on every free and come back as fresh pages.
#pragma once

#include <cstddef>

namespace slugger {

class HeapReserve {
 public:
  HeapReserve() = delete;

  // Grows the heap by `bytes` at once, asks the system to back that reach with huge pages (one fault
  // each instead of one per 4 KB page), and keeps blocks of any size on the heap when freed, for the next
  // allocations to reuse. Call first thing in main, before any thread starts. False, with nothing
  // changed, where the allocator or the system offers no such control (or a checking allocator replaces
  // the system's).
  static bool Prepare(size_t bytes);
};

}  // namespace slugger

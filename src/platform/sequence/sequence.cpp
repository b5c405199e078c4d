#include "platform/sequence/sequence.h"

#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLUGGER_POISON_POOLED_FRAMES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SLUGGER_POISON_POOLED_FRAMES 1
#endif
#ifdef SLUGGER_POISON_POOLED_FRAMES
#include <sanitizer/asan_interface.h>
#endif

namespace slugger {
namespace {

// Ended sequences' frames, kept in free lists by size, in steps of FRAME_STEP bytes up to
// FRAME_STEP * FRAME_CLASSES; bigger frames go to the heap and back. A pooled frame is never returned, so
// the pool holds what the most sequences of each size ever running at once needed. Under the address
// sanitizer a frame in a free list is poisoned but for its link, so a sequence used after its end is
// still caught. Main thread only, as sequences are.
constexpr size_t FRAME_STEP = 64;
constexpr size_t FRAME_CLASSES = 32;

struct FreeFrame {
  FreeFrame* next;
};

FreeFrame* g_freeFrames[FRAME_CLASSES] = {};

size_t FrameClass(size_t size) { return (size + FRAME_STEP - 1) / FRAME_STEP; }

}  // namespace

void* Sequence::promise_type::operator new(size_t size) {
  const size_t sizeClass = FrameClass(size);
  if (sizeClass == 0 || sizeClass > FRAME_CLASSES) return ::operator new(size);
  FreeFrame*& head = g_freeFrames[sizeClass - 1];
  if (head == nullptr) return ::operator new(sizeClass * FRAME_STEP);
  FreeFrame* frame = head;
#ifdef SLUGGER_POISON_POOLED_FRAMES
  ASAN_UNPOISON_MEMORY_REGION(frame, sizeClass * FRAME_STEP);
#endif
  head = frame->next;
  return frame;
}

void Sequence::promise_type::operator delete(void* frame, size_t size) noexcept {
  const size_t sizeClass = FrameClass(size);
  if (sizeClass == 0 || sizeClass > FRAME_CLASSES) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = g_freeFrames[sizeClass - 1];
  FreeFrame* freed = static_cast<FreeFrame*>(frame);
  freed->next = head;
  head = freed;
#ifdef SLUGGER_POISON_POOLED_FRAMES
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(frame) + sizeof(FreeFrame), sizeClass * FRAME_STEP - sizeof(FreeFrame));
#endif
}

void Sequence::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrows the exception in flight to learn its type; once it is logged, the coroutine goes to
    // its final suspend and counts as done.
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("A timed sequence stopped on an exception: ") + error.what());
  } catch (...) {
    Log::Error("A timed sequence stopped on an unknown exception");
  }
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const noexcept {
  const FrameClock& clock = Engine::Current().Clock();
  WakeCondition& wake = handle.promise().wake;
  wake.kind = kind;
  // With Wait(0) in frame 10, untilTicks is already reached, but this holds the resume back until
  // frame 11.
  wake.afterFrame = clock.FrameIndex();
  const int64_t now = kind == WakeCondition::Kind::RealTime ? clock.RealTicks() : clock.GameTicks();
  wake.untilTicks = now + FrameClock::ToTicks(seconds);
}

}  // namespace slugger

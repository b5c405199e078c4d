/*
 * Supplies the coroutine's two hooks outside the header: logging an escaped exception, and
 * recording when a wait ends.
 */
#include "platform/sequence/sequence.h"

#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {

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

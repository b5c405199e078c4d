// DelayExtension: run an action a number of seconds of game time later, as a timed sequence that the
// caller starts on its own component:
//
//   StartSequence(DelayExtension::DelayMethod(*this, 2.0f, [this] { ShowEnding(); }));
//
// The action runs once, on the first frame at or past the end of the delay, never within the frame that
// started it (a delay of 0 runs on the next frame). It never runs when the owning component's object is
// destroyed or deactivated first, so the action may use the component freely. Captured values are kept
// by value.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class DelayExtension {
 public:
  DelayExtension() = delete;

  // The component is the one that will run the sequence; the sequence itself does not use it.
  static Sequence DelayMethod(Component& /*owner*/, float delaySeconds, std::function<void()> action) {
    co_await Wait(delaySeconds);
    action();
  }

  // The same with three values given now and passed to the action when it runs.
  template <class T1, class T2, class T3>
  static Sequence DelayMethod(Component& /*owner*/, float delaySeconds,
                              std::type_identity_t<std::function<void(T1, T2, T3)>> action, T1 t1, T2 t2, T3 t3) {
    co_await Wait(delaySeconds);
    action(t1, t2, t3);
  }
};

}  // namespace slugger

// RaiseAsOwner: a test stands in for an event's owner, so a subscriber's answer to the event can be tested
// without driving the owner to the moment it raises. Every sink is the listening half of a Signal (a sink
// cannot be made on its own), so the cast back is sound. Tests only: game code raises what it owns.
#pragma once

#include <utility>

#include "platform/event/event.h"

namespace slugger::testing_support {

template <class... Args, class... Values>
void RaiseAsOwner(Sink<Args...>& sink, Values&&... values) {
  static_cast<Signal<Args...>&>(sink).Raise(std::forward<Values>(values)...);
}

}  // namespace slugger::testing_support

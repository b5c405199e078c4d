// What battery mode gives up besides frames (the window host holds it to 30 frames a second): half of
// the particles of every burst and effect, and the blob shadows.
#pragma once

#include "platform/event/event.h"

namespace slugger {

class Engine;

// The share of each effect's particles that battery mode keeps.
inline constexpr float BATTERY_PARTICLE_SHARE = 0.5f;

// Sets the engine's render world as battery mode stands now, and again whenever the option changes, for
// as long as the returned subscription lives. An engine without a render world is left alone.
[[nodiscard]] ScopedSubscription ApplyBatterySavings(Engine& engine);

}  // namespace slugger

/*
 * Mirrors the battery mode option into the engine's render world, once directly and then from a
 * change listener.
 */
#include "app/battery_savings.h"

#include "core/player_options.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

void Apply(Engine& engine, bool batteryMode) {
  RenderWorld* world = engine.GetSystem<RenderWorld>();
  if (world == nullptr) return;
  world->SetParticleShare(batteryMode ? BATTERY_PARTICLE_SHARE : 1.0f);
  world->SetBlobShadowsShown(!batteryMode);
}

}  // namespace

ScopedSubscription ApplyBatterySavings(Engine& engine) {
  Apply(engine, PlayerOptions::BatteryMode());
  // The listener holds the engine by reference, so the subscription must end before the engine
  // does.
  return PlayerOptions::OnChangeBatteryMode().Listen([&engine](bool on) { Apply(engine, on); });
}

}  // namespace slugger

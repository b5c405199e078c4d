#include "platform/render/render_world.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

// What an engine without a RenderWorld has already said about it.
struct MissingNotes {
  Log::Once once;
};

}  // namespace

RenderWorld* RenderWorld::Of(const Component& component) { return component.GetEngine().GetSystem<RenderWorld>(); }

void RenderWorld::NoteMissing(const Component& component, const char* className) {
  Log::Once& once = component.GetEngine().RunState<MissingNotes>().once;
  if (!once.First("no RenderWorld")) return;
  Log::Warning(std::string(className) + ": this engine has no RenderWorld, so particles and trails are not stepped");
}

void RenderWorld::SetParticleShare(float share) {
  _particleShare = share >= 0.0f ? std::min(share, 1.0f) : 0.0f;  // NaN gives none
}

void RenderWorld::Step(float seconds) {
  // Stepping moves particles and points only: no component joins or leaves meanwhile.
  for (ParticleSystem* system : _particleSystems) system->Simulate(seconds, _particleShare);
  for (TrailRenderer* trail : _trails) trail->Step(seconds);
}

void RenderWorld::OnAfterSequences() { Step(_engine.Clock().DeltaTime()); }

}  // namespace slugger

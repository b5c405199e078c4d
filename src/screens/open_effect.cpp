/*
 * Plays a particle burst alone or together with a scale pop; IsPlaying gates only the pop, so
 * bursts may overlap while pops may not.
 */
#include "screens/open_effect.h"

#include "core/delay_extension.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_scale.h"

namespace slugger {

void OpenEffect::Bind(Binder<OpenEffect>& b) {
  b.Field("MainParticle", &OpenEffect::MainParticle);
  b.Field("ScaleUpCurve", &OpenEffect::ScaleUpCurve);
  b.Field("ScaleUp", &OpenEffect::ScaleUp);
  b.Method("PlayParticleOnly", &OpenEffect::PlayParticleOnly);
}

void OpenEffect::PlayParticleOnly() {
  if (ParticleSystem* particles = MainParticle.Get()) particles->Play();
}

void OpenEffect::PlayParticle(Object& mainObject) {
  if (IsPlaying) return;
  IsPlaying = true;
  PlayParticleOnly();
  // The target comes from the scale at this moment, so pops must not overlap: from 1.0 the target
  // is 1.35, but a pop begun at 1.35 would aim for about 1.82.
  const glm::vec3 scale = mainObject.GetTransform().LocalScale();
  TweenScale& pop = TweenScale::Begin(mainObject, POP_SECONDS, scale * ScaleUp);
  pop.curve = ScaleUpCurve;
  // The guard outlasts the 0.35 s tween by 0.05 s, so the next pop reads its start scale after
  // this one has had time to end.
  StartSequence(DelayExtension::DelayMethod(*this, POP_GUARD_SECONDS, [this] { IsPlaying = false; }));
}

}  // namespace slugger

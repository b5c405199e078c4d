// OpenEffect: the little celebration for whenever the player wins something: a burst of particles and,
// optionally, a quick scale pop of another object. A pop asked for while one runs is ignored; the
// burst alone can be replayed at any time.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"
#include "platform/scene/ref.h"

namespace slugger {

class Object;
class ParticleSystem;

class OpenEffect : public Component {
 public:
  // Seconds the pop scales over, and after which the next pop is taken.
  static constexpr float POP_SECONDS = 0.35f;
  static constexpr float POP_GUARD_SECONDS = 0.4f;

  // Scene-supplied. The burst; may be empty (then only the pop shows).
  Ref<ParticleSystem> MainParticle;
  // Shape of the pop over its duration; a curve ending at 0 returns the object to its own scale.
  Curve ScaleUpCurve;
  // The pop's scale factor.
  float ScaleUp = 1.35f;
  // A pop is running.
  bool IsPlaying = false;

  // Fields "MainParticle", "ScaleUpCurve", "ScaleUp"; methods "PlayParticleOnly".
  static void Bind(Binder<OpenEffect>& b);

  void PlayParticleOnly();
  // The burst and a pop of mainObject from its scale s towards s x ScaleUp along ScaleUpCurve.
  void PlayParticle(Object& mainObject);
};

}  // namespace slugger

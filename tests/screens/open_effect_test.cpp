// The particle burst with its pop: the pop's shape and end, the pop asked for again while one runs, and
// the burst alone, which can always be replayed.
#include "screens/open_effect.h"

#include <gtest/gtest.h>

#include "app/engine_systems.h"
#include "native/native_services_fixture.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

class OpenEffectTest : public testing_support::NativeServicesFixture {
 protected:
  OpenEffectTest() {
    InstallSystems(_engine);
    Object& object = _engine.CreateObject("Effect");
    particles = &object.AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.1f;
    effect = &object.AddComponent<OpenEffect>();
    effect->MainParticle = particles;
    // Out and back: the pop ends where it started.
    effect->ScaleUpCurve = Curve({{0.0f, 0.0f, {}, {}}, {0.5f, 1.0f, {}, {}}, {1.0f, 0.0f, {}, {}}});
    target = &_engine.CreateObject("Target");
    target->GetTransform().SetLocalScale(glm::vec3(2.0f));
    RunFrames(1);
  }
  float Scale() const { return target->GetTransform().LocalScale().x; }

  ParticleSystem* particles = nullptr;
  OpenEffect* effect = nullptr;
  Object* target = nullptr;
};

TEST_F(OpenEffectTest, APopSwellsAlongItsCurveAndASecondWithinTheGuardIsIgnored) {
  effect->PlayParticle(*target);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_TRUE(effect->IsPlaying);
  RunFrames(11);  // half-way through 0.35 s: the curve's peak
  EXPECT_NEAR(Scale(), 2.0f * 1.35f, 0.05f);
  effect->PlayParticle(*target);  // ignored: the pop keeps its own start
  RunFrames(11);
  EXPECT_NEAR(Scale(), 2.0f, 0.05f) << "a curve that ends at 0 brings the object back";
  RunFrames(3);
  EXPECT_FALSE(effect->IsPlaying) << "0.4 s after the pop the next one is taken";
  effect->PlayParticle(*target);
  RunFrames(11);
  EXPECT_NEAR(Scale(), 2.0f * 1.35f, 0.05f);
}

TEST_F(OpenEffectTest, TheBurstAloneCanBeReplayedAtAnyTime) {
  effect->PlayParticleOnly();
  particles->Stop();
  effect->PlayParticleOnly();
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_FALSE(effect->IsPlaying) << "the burst alone is no pop";
  effect->MainParticle = nullptr;
  effect->PlayParticleOnly();  // without particles nothing happens
}

}  // namespace
}  // namespace slugger

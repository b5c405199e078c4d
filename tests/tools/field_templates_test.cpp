// The generated field templates placed into a play scene built here with the objects they refer to: the
// ball's scene references resolve to those objects and its own parts, every template it names places
// without a content error, the pitch reads larger far from the plate with its mark on the ground while
// its collider keeps its size, the flag stands on the ground with its number and hidden highlight, the path
// marker is cheap, and the bat's follower is a free body on its layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "core/layer_no.h"
#include "field/ball.h"
#include "field/ball_look.h"
#include "field/bat_capsule_follower.h"
#include "field/building_manager.h"
#include "field/field_components.h"
#include "field/flag_point.h"
#include "field/stadium_fixture.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_components.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_loader.h"

namespace slugger {
namespace {

class FieldTemplatesTest : public ::testing::Test {
 protected:
  FieldTemplatesTest() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterFieldComponents(registry);
    InstallSystems(engine);
    // The play scene's objects the ball refers to.
    field = &engine.CreateObject("Field");
    Object& player = engine.CreateObject("Player", field);
    Object& bat = engine.CreateObject("Bat", &player);
    batAngle = &engine.CreateObject("BatAngle", &bat);
    arround = &engine.CreateObject("Arround", field);
    Object& cityObject = engine.CreateObject("BuildingManager", field);
    cityObject.SetActive(false);  // no loads: only the reference is wanted
    city = &cityObject.AddComponent<BuildingManager>();
    pitcher = &engine.CreateObject("Pitcher", field);
    fastEffect = Place("Prefabs/Field/EffectFastBall", field);
  }

  // Places a template (under `parent`) and expects it to load with nothing logged as an error.
  Object* Place(const std::string& path, Object* parent = nullptr) {
    Log::Capture log;
    Object* placed = loader.Instantiate(engine, path, parent);
    for (const Log::Line& line : log.Lines()) {
      EXPECT_NE(line.level, Log::Level::Error) << path << ": " << line.text;
    }
    EXPECT_NE(placed, nullptr) << path;
    return placed;
  }

  PrefStore store{std::filesystem::path()};
  Prefs::Use use{store};
  Resources resources;
  SceneLoader loader{resources};
  Engine engine;
  Object* field = nullptr;
  Object* batAngle = nullptr;
  Object* arround = nullptr;
  BuildingManager* city = nullptr;
  Object* pitcher = nullptr;
  Object* fastEffect = nullptr;
};

TEST_F(FieldTemplatesTest, TheBallFindsTheSceneItJoinsAndEveryTemplateItNames) {
  ASSERT_NE(fastEffect, nullptr);
  EXPECT_EQ(fastEffect->Name(), "EffectFastBall");
  EXPECT_FALSE(fastEffect->ActiveSelf()) << "shown only for a fast pitch";
  EXPECT_NE(fastEffect->GetComponent<ParticleSystem>(), nullptr);

  Object* object = Place("Prefabs/Field/Ball", pitcher);
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(object->ActiveSelf()) << "the pitcher shows it at the release";
  const Ball& ball = *object->GetComponent<Ball>();
  EXPECT_EQ(ball.batAngle.Get(), batAngle);
  EXPECT_EQ(ball.arround.Get(), arround);
  EXPECT_EQ(ball.buildingManager.Get(), city);
  EXPECT_EQ(ball.EffectFastBall.Get(), fastEffect);
  ASSERT_NE(ball.trail.Get(), nullptr);
  EXPECT_EQ(ball.trail->GetObject().Parent(), object) << "the trail is the ball's own child";
  std::vector<glm::vec3> zones;
  for (const testing_support::ZonePoint& zone : testing_support::POWER_ZONES) zones.push_back(zone.centre);
  EXPECT_EQ(ball.PowerUpPosition, zones) << "the stadiums' power zones";

  // A body the launch tuning was measured with, a collider the size of what is drawn, and a release
  // point in front of the pitcher level with the bat's sweep.
  const Rigidbody& body = *object->GetComponent<Rigidbody>();
  EXPECT_EQ(body.mass, 1.0f);
  EXPECT_FALSE(body.isKinematic);
  const float radius = object->GetComponent<SphereCollider>()->radius;
  EXPECT_NEAR(radius, 0.1f, 1e-6f);
  const Object* look = object->FindChild("Look");
  ASSERT_NE(look, nullptr) << "what is drawn of the ball is its own child";
  EXPECT_NEAR(look->GetComponent<MeshFilter>()->radius, radius, 1e-6f);
  const glm::vec3 release = object->GetTransform().Position();
  EXPECT_LT(release.z, 0.0f);
  EXPECT_GT(release.y, radius);

  // Every template the ball places at run time.
  for (const std::string* path : {&ball.LightningMissileYellow, &ball.RocketMissileFire, &ball.FlamethrowerCartoonyFire,
                                  &ball.FlamethrowerSpikyRed}) {
    SCOPED_TRACE(*path);
    Object* effect = Place(*path, pitcher);
    ASSERT_NE(effect, nullptr);
    const ParticleSystem* particles = effect->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->simulationSpace, ParticleSystem::Space::World) << "the effect streaks behind the ball";
    EXPECT_TRUE(particles->looping);
  }
  Object* marker = Place(ball.debugPoint, pitcher);
  ASSERT_NE(marker, nullptr);
  std::vector<Collider*> colliders;
  marker->GetComponentsInChildren(colliders, true);
  EXPECT_TRUE(colliders.empty()) << "placed up to 200 times a prediction: it must cost nothing in physics";
  EXPECT_TRUE(marker->Children().empty());
}

TEST_F(FieldTemplatesTest, ThePitchFliesLevelReadsLargerFarOutAndMeetsABatSweepingWhereThePlaySceneSweepsIt) {
  // The play scene's bat turns about (-0.3, 1, -18.3), its capsule reaching across the plate at 1 m.
  Object& bat = engine.CreateObject("BatCapsule", field);
  bat.SetTag("Player");
  bat.SetLayer(LayerNo::CAST_SHADOW);
  bat.GetTransform().SetPosition({-0.3f, 1.0f, -18.3f});
  BoxCollider& box = bat.AddComponent<BoxCollider>();
  box.size = {0.9f, 0.12f, 0.12f};
  box.isTrigger = true;
  Physics::SetGravity({0.0f, -20.0f, 0.0f});  // the game's
  Object* object = Place("Prefabs/Field/Ball", pitcher);
  ASSERT_NE(object, nullptr);
  Ball& ball = *object->GetComponent<Ball>();
  const float height = object->GetTransform().Position().y;
  const Ref<Ball> alive(&ball);  // a pitch that misses is judged a strike and destroyed
  object->SetActive(true);
  Object& look = *object->FindChild("Look");
  Object& shadow = *object->FindChild("Shadow");
  const SphereCollider& collider = *object->GetComponent<SphereCollider>();
  float lookScale = BallLook::RELEASE_SCALE + 1.0f;
  for (int i = 0; i < 120 && alive && ball.state != Ball::State::Hit; ++i) {
    engine.Frame(1.0 / 60.0);
    if (ball.state == Ball::State::Shoot) {
      ASSERT_NEAR(object->GetTransform().Position().y, height, 1e-4f) << "the pitch flies level";
      // On its way in the ball reads larger the farther it is, its mark lies on the ground under it,
      // and what the physics meets keeps its size.
      const float scale = look.GetTransform().LocalScale().x;
      EXPECT_LE(scale, lookScale) << "frame " << i;
      EXPECT_GE(scale, 1.0f) << "frame " << i;
      lookScale = scale;
      EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.0f));
      EXPECT_NEAR(collider.radius, 0.1f, 1e-6f);
      ASSERT_TRUE(shadow.ActiveSelf());
      const glm::vec3 mark = shadow.GetTransform().Position();
      const glm::vec3 at = object->GetTransform().Position();
      EXPECT_NEAR(mark.x, at.x, 1e-4f);
      EXPECT_NEAR(mark.z, at.z, 1e-4f);
      EXPECT_NEAR(mark.y, BallLook::SHADOW_Y, 1e-4f);
    }
  }
  ASSERT_TRUE(alive) << "the pitch missed the bat";
  EXPECT_EQ(ball.state, Ball::State::Hit);
  EXPECT_EQ(ball.rig->constraints, Rigidbody::NONE) << "free for the flight";
  EXPECT_LT(lookScale, 1.1f) << "near its true size at the bat";
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(look.GetTransform().LocalScale(), glm::vec3(1.0f)) << "the ball's own growth takes over in flight";
  EXPECT_FALSE(shadow.ActiveSelf()) << "in flight the ball's own blob shadow marks it";
  EXPECT_FALSE(object->FindChild("TimingRing")->ActiveSelf()) << "no batter's swing to time, no ring";
}

TEST_F(FieldTemplatesTest, TheFlagStandsOnTheGroundAndShowsItsNumberItsHighlightHidden) {
  Object* flag = Place("Prefabs/Field/Flag", field);
  ASSERT_NE(flag, nullptr);
  FlagPoint& point = *flag->GetComponent<FlagPoint>();
  ASSERT_NE(point.textMesh.Get(), nullptr);
  ASSERT_NE(point.highLight.Get(), nullptr);
  EXPECT_FALSE(point.highLight->ActiveSelf());
  point.SetFlagNum(7, false);
  EXPECT_EQ(point.textMesh->Text(), "7");
  EXPECT_FALSE(point.highLight->ActiveSelf());

  // The game manager sets the flag 0.68 of its scale above the ground: its foot must be there.
  float lowest = 1e9f;
  std::vector<MeshFilter*> filters;
  flag->GetComponentsInChildren(filters, true);
  for (MeshFilter* filter : filters) {
    const glm::mat4 world = filter->GetObject().GetTransform().WorldMatrix();
    for (const glm::vec3& p : filter->SharedMesh()->positions) {
      lowest = std::min(lowest, glm::vec3(world * glm::vec4(p, 1.0f)).y);
    }
  }
  EXPECT_NEAR(lowest, -0.68f, 1e-3f);
}

TEST_F(FieldTemplatesTest, ThePowerUpAurasWaitHiddenAroundTheBatter) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Object* aura = Place("Prefabs/Effects/PowerUp" + std::to_string(i), field);
    ASSERT_NE(aura, nullptr);
    EXPECT_FALSE(aura->ActiveSelf());
    const ParticleSystem* particles = aura->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->simulationSpace, ParticleSystem::Space::Local) << "the aura goes where the batter goes";
  }
}

TEST_F(FieldTemplatesTest, TheBatFollowerIsAFreeWeightlessBodyTheSizeOfTheBatOnItsOwnLayer) {
  Object* follower = Place("Prefabs/Field/BatFollower");
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->Layer(), LayerNo::BAT_FOLLOW);
  const Rigidbody& body = *follower->GetComponent<Rigidbody>();
  EXPECT_FALSE(body.useGravity);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_FALSE(body.continuousDetection);
  EXPECT_NEAR(body.mass, 1.0f, 1e-6f);
  const CapsuleCollider& capsule = *follower->GetComponent<CapsuleCollider>();
  EXPECT_NEAR(capsule.height, 0.9f, 1e-6f);
  EXPECT_NEAR(capsule.radius, 0.04f, 1e-6f);
  EXPECT_FALSE(capsule.isTrigger);
  const BatCapsuleFollower& chase = *follower->GetComponent<BatCapsuleFollower>();
  EXPECT_EQ(chase._sensitivity, 50.0f);
  EXPECT_EQ(chase._rigidbody.Get(), &body) << "it drives its own body";
}

}  // namespace
}  // namespace slugger

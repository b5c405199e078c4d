// A small field built in code around the ball: the game manager and displays of GameFixture, physics with
// the game's gravity of -20, the enclosure, the five power-zone points, a trail and a fast-pitch flame, a
// bat part at a chosen angle with its "Player" collider on the bat's layer in front of the plate, and
// helpers to pitch a ball at the bat or to drop an already met ball onto a tagged slab.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/layer_no.h"
#include "field/ball.h"
#include "game/game_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/transform.h"

namespace slugger::testing_support {

class BallFixture : public GameFixture {
 protected:
  static constexpr float GRAVITY = -20.0f;
  static constexpr glm::vec3 ZONE[5] = {
      {-30.0f, 0.0f, 60.0f}, {30.0f, 0.0f, 60.0f}, {-45.0f, 0.0f, 80.0f}, {45.0f, 0.0f, 80.0f}, {0.0f, 0.0f, 95.0f}};
  static constexpr glm::vec3 ENCLOSURE_SCALE{100.0f, 30.0f, 140.0f};

  BallFixture() {
    BuildScene();
    Physics::SetGravity({0.0f, GRAVITY, 0.0f});
    enclosure = &_engine.CreateObject("Arround");
    enclosure->GetTransform().SetLocalScale(ENCLOSURE_SCALE);
    fastEffect = &_engine.CreateObject("EffectFastBall");
    fastEffect->SetActive(false);
    batPart = &_engine.CreateObject("BatAngle");
    Object& bat = _engine.CreateObject("BatCollider");
    bat.SetTag("Player");
    bat.SetLayer(LayerNo::CAST_SHADOW);
    bat.GetTransform().SetPosition({0.0f, 1.0f, -17.5f});
    BoxCollider& box = bat.AddComponent<BoxCollider>();
    box.size = {2.0f, 2.0f, 0.2f};
    box.isTrigger = true;
    Run().SetActiveBall(3);
  }

  void SetBatAngle(float degrees) { batPart->GetTransform().SetLocalEulerAngles({0.0f, degrees, 0.0f}); }

  // A ball as the pitcher's copy carries it: body, collider, trail on a child, scene references.
  Ball& MakeBall(const glm::vec3& position, Object* parent = nullptr) {
    Object& object = _engine.CreateObject("Ball", parent);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Rigidbody>();
    object.AddComponent<SphereCollider>().radius = 0.1f;
    Object& trailObject = _engine.CreateObject("Trail", &object);
    Ball& ball = object.AddComponent<Ball>();
    ball.trail = &trailObject.AddComponent<TrailRenderer>();
    ball.EffectFastBall = fastEffect;
    ball.batAngle = batPart;
    ball.arround = enclosure;
    ball.PowerUpPosition.assign(std::begin(ZONE), std::end(ZONE));
    ball.LightningMissileYellow = "Prefabs/BallTest/Effect";
    ball.RocketMissileFire = "Prefabs/BallTest/Effect";
    ball.debugPoint = "Prefabs/BallTest/Marker";
    return ball;
  }

  // Pitches a ball from in front of the bat and runs frames until it meets the bat (false if it never does).
  bool PitchToContact(Ball*& out, Object* parent = nullptr) {
    out = &MakeBall({0.0f, 1.0f, -12.0f}, parent);
    for (int i = 0; i < 120 && out->state != Ball::State::Hit; ++i) RunFrames(1);
    return out->state == Ball::State::Hit;
  }

  // A met ball decided as `willHomeRun`, falling onto a slab tagged `tag` whose top is at `top`.
  Ball& DropMetBall(const glm::vec3& top, const std::string& tag, bool willHomeRun, bool trigger = false) {
    Object& slab = _engine.CreateObject("Slab");
    slab.SetTag(tag);
    slab.GetTransform().SetPosition(top - glm::vec3(0.0f, 0.5f, 0.0f));
    BoxCollider& box = slab.AddComponent<BoxCollider>();
    box.size = {6.0f, 1.0f, 6.0f};
    box.isTrigger = trigger;
    slabs.push_back(&slab);

    Ball& ball = MakeBall(top + glm::vec3(0.0f, 0.6f, 0.0f));
    RunFrames(1);  // the pitch set-up
    ball.state = Ball::State::Hit;
    ball.CheckHomeRun = true;
    ball.WillHomeRun = willHomeRun;
    ball.rig->SetVelocity({0.0f, -5.0f, 0.0f});
    return ball;
  }

  void ClearSlabs() {
    for (Object* slab : slabs) _engine.Destroy(*slab);
    slabs.clear();
  }

  // Flags the game manager placed so far (not the hidden ones it keeps for later balls).
  int FlagCount() const {
    int count = 0;
    _engine.ForEachObject([&](Object& object) { count += object.Name() == "Flag" && !object.IsMarked() && object.ActiveSelf() ? 1 : 0; });
    return count;
  }

  Object* enclosure = nullptr;
  Object* fastEffect = nullptr;
  Object* batPart = nullptr;
  std::vector<Object*> slabs;
};

}  // namespace slugger::testing_support

// A small physics scene for the physics tests: an engine with the physics world, helpers that place boxes,
// balls and ground, and a component that notes the contacts and trigger entries its object is told about.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "support/installed_system.h"

namespace slugger::testing {

// Counts contact-begins and trigger entries by the other side's tag, and keeps the last contact.
class ContactNotes : public Component {
 public:
  std::map<std::string, int> contacts;
  std::map<std::string, int> triggers;
  Collision last;
  glm::vec3 positionAtFirstContact{0.0f};
  std::function<void(const Collision&)> onContact;

  void OnCollisionEnter(const Collision& collision) override {
    if (contacts.empty() && triggers.empty()) positionAtFirstContact = GetTransform().Position();
    ++contacts[collision.tag];
    last = collision;
    if (onContact) onContact(collision);
  }
  void OnTriggerEnter(Collider& other) override { ++triggers[other.Tag()]; }
};

class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;

  PhysicsScene() : world(testing_support::InstallSystemsKeeping<PhysicsWorld>(engine)) {}

  Object& Box(const std::string& name, glm::vec3 position, glm::vec3 size, const std::string& tag = "Untagged",
              int layer = 0, bool trigger = false) {
    Object& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.SetTag(tag);
    object.SetLayer(layer);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
  }
  Object& Ground() { return Box("Ground", {0, -0.5f, 0}, {400, 1, 400}, "Ground"); }
  // A dynamic ball with its contact notes.
  Object& Ball(glm::vec3 position, float radius = 0.5f, bool continuous = false) {
    Object& object = engine.CreateObject("Ball");
    object.GetTransform().SetPosition(position);
    object.AddComponent<SphereCollider>().radius = radius;
    object.AddComponent<Rigidbody>().continuousDetection = continuous;
    object.AddComponent<ContactNotes>();
    return object;
  }
  static Rigidbody& Body(Object& object) { return *object.GetComponent<Rigidbody>(); }
  static ContactNotes& Notes(Object& object) { return *object.GetComponent<ContactNotes>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

  Engine engine;
  PhysicsWorld& world;
};

}  // namespace slugger::testing

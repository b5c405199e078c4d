// Rigidbody: makes its object's first collider a body that physics moves. Dynamic bodies fall under the
// world's gravity, take forces and are written back to their object after every step; kinematic ones are
// moved by code and push dynamic bodies without being pushed. Every field may be changed at any time and
// takes effect at the next step; turning a kinematic body dynamic puts it back into the world as a
// dynamic body, so it collides with static ground.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class Collider;
class PhysicsWorld;
struct PhysicsBody;

class Rigidbody : public Component {
 public:
  // Bits of `constraints`: movement along or rotation about a world axis that the body may not make.
  enum Constraint : int {
    NONE = 0,
    FREEZE_POSITION_X = 1 << 1,
    FREEZE_POSITION_Y = 1 << 2,
    FREEZE_POSITION_Z = 1 << 3,
    FREEZE_ROTATION_X = 1 << 4,
    FREEZE_ROTATION_Y = 1 << 5,
    FREEZE_ROTATION_Z = 1 << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
  };
  // The smallest mass a dynamic body takes: a mass of 0 or less would make it immovable (and a force on
  // it infinite), so such a value is raised to this with a log line.
  static constexpr float MIN_MASS = 1e-4f;

  float mass = 1.0f;
  // Fractions of linear and angular speed lost per second.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = NONE;
  // Continuous collision detection for a body that moves more than its own size in a step: the step is
  // swept so it cannot pass through solid colliders, and trigger entries along the way are reported.
  bool continuousDetection = false;

  ~Rigidbody() override;

  static void Bind(Binder<Rigidbody>& b);

  void OnEnable() override;
  void OnDisable() override;

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& velocity);
  // A force (newtons) applied over the next physics step only: it changes the velocity by force / mass
  // times the step length. Several forces added before a step are summed.
  void AddForce(const glm::vec3& force);
  const glm::vec3& PendingForce() const { return _pendingForce; }
  // The object's world position: where physics wrote the body back, or where code has since moved it.
  glm::vec3 Position() const;
  // The collider this body moves, or null while the object has none in the world.
  Collider* BodyCollider() const;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  bool _inWorld = false;         // enabled and active: the object's colliders carry this body
  PhysicsBody* _body = nullptr;  // the world's body of this object's first collider
  glm::vec3 _velocity{0.0f};     // kept while there is no body, handed to it when it comes
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _pendingForce{0.0f};
};

}  // namespace slugger

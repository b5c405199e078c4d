// Collider: the shape an object has in the physics world. Its tag and layer are its object's. A collider
// whose object carries an enabled Rigidbody is moved by that body (the first such collider of the object
// carries the body; any further ones follow the object); a collider without one is static: code and
// tweens move it, and the world takes its new place before each step and each cast. Shapes follow the
// object's world scale, and a changed scale, size or trigger flag takes effect at the next step or cast.
// A trigger reports entries (OnTriggerEnter) and never pushes anything.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

class btCollisionShape;

namespace slugger {

class Rigidbody;
class PhysicsWorld;
struct PhysicsBody;

class Collider : public Component {
 public:
  // What the shape was built from: when any of these change, the shape is built again.
  using ShapeKey = std::array<float, 8>;

  ~Collider() override;

  bool isTrigger = false;
  // The shape's centre in the object's own space.
  glm::vec3 center{0.0f};

  // The enabled Rigidbody on this collider's object, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  const std::string& Tag() const;
  int Layer() const;

  void OnEnable() override;
  void OnDisable() override;

  // The shape at the given world scale, in the collider's own frame around `center` (the world places it).
  virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;
  // Fits a shape this collider built to the given scale and its present values, in place; false when
  // the shape has to be built again instead.
  virtual bool Reshape(btCollisionShape& /*shape*/, const glm::vec3& /*scale*/) const { return false; }
  // The values the shape depends on besides the scale and the centre.
  virtual ShapeKey Key() const = 0;
  // The fields that make the leading values of Key() when they are plain floats of this collider, the
  // rest of the key being 0; empty when the key is made otherwise. They live as long as the collider, so
  // the world reads them in place before every step and cast instead of building a key.
  virtual std::span<const float> KeyFields() const { return {}; }
  // The radius of a sphere around `center` holding the unscaled shape (sizes the swept test of a fast body).
  virtual float BoundingRadius() const = 0;

 protected:
  template <class T>
  static void BindCollider(Binder<T>& b) {
    b.Field("isTrigger", &Collider::isTrigger);
    b.Field("center", &Collider::center);
  }
  // Takes the collider out of the world, and puts it back (with a new shape) when it is active and enabled;
  // for a shape whose data is replaced in place.
  void LeaveWorld();
  void RejoinWorld();

 private:
  friend class PhysicsWorld;
  PhysicsBody* _body = nullptr;  // owned by the world while the collider is in it
  PhysicsWorld* _world = nullptr;
};

}  // namespace slugger

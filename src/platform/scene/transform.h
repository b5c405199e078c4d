// Transform: an object's local position, rotation and scale, and the world matrices they compose with its
// parents. The world is in metres and left-handed: +x right, +y up, +z forward. Euler angles are degrees,
// applied as Ry * Rx * Rz (so roll is innermost) and read back in [0, 360).
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace slugger {

class Object;

// A copy of one transform's own stamp (Transform::OwnStamp) that the transform keeps up to date itself, for
// a reader that checks thousands of transforms for a change (the physics world before every step and
// cast) and should not have to read each one. A note is linked into the transform it watches (no
// allocation) and must be let go before the note or the transform goes.
struct PlacementNote {
  uint64_t stamp = 0;
  PlacementNote* next = nullptr;  // the transform's next note
};

class Transform {
 public:
  explicit Transform(Object& owner);
  // A copy would not carry the notes that watch this transform.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const glm::vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    Touch();
  }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) {
    _localRotation = rotation;
    Touch();
  }
  glm::vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    Touch();
  }

  // A stamp that changes whenever this transform's world placement may have changed: the latest change
  // to it or to any parent, or a move to another parent. Equal stamps mean the same world placement, so
  // a reader (the physics world syncing thousands of static colliders) can skip the matrix work.
  uint64_t PlacementStamp() const;
  // The stamp of this transform's own latest change, its parents' left out.
  uint64_t OwnStamp() const { return _stamp; }
  // Notes a change that affects the world placement (called by the setters and on a change of parent):
  // the next stamp of the owner's engine (Engine::NextPlacementStamp), copied into every note watching.
  void Touch();
  // Links the note in, holding the present own stamp; Unwatch lets a linked note go.
  void Watch(PlacementNote& note);
  void Unwatch(PlacementNote& note);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  static glm::quat QuatFromEuler(const glm::vec3& degrees);
  static glm::vec3 EulerFromQuat(const glm::quat& rotation);

 private:
  Object& _owner;
  // Stamps increase over the engine's life, so the newest in a chain of parents names its state. Main
  // thread only, like every transform.
  uint64_t _stamp;
  PlacementNote* _notes = nullptr;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

}  // namespace slugger

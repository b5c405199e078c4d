/*
 * Keeps each placement relative to the parent and derives world values on demand by recursing up
 * the parents, so a moved parent needs no walk over its children. World setters first convert into
 * the parent's space, then store and call Touch, which takes a fresh stamp from the engine and
 * copies it into the linked notes. Readers detect movement by comparing stamps: PlacementStamp
 * covers the whole chain, a note one transform alone.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270. A tiny negative such as
// -0.000001 plus 360 rounds to exactly 360 in a float, which the last test turns into 0.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Transform::Transform(Object& owner) : _owner(owner), _stamp(owner.GetEngine().NextPlacementStamp()) {}

void Transform::Touch() {
  _stamp = _owner.GetEngine().NextPlacementStamp();
  for (PlacementNote* note = _notes; note != nullptr; note = note->next) note->stamp = _stamp;
}

void Transform::Watch(PlacementNote& note) {
  note.stamp = _stamp;
  note.next = _notes;
  _notes = &note;
}

void Transform::Unwatch(PlacementNote& note) {
  // Walking the links instead of the notes makes removing the first note the same assignment as
  // removing a later one.
  for (PlacementNote** link = &_notes; *link != nullptr; link = &(*link)->next) {
    if (*link == &note) {
      *link = note.next;
      note.next = nullptr;
      return;
    }
  }
}

glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& rotation) {
  float y = 0.0f, x = 0.0f, z = 0.0f;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

glm::mat4 Transform::WorldMatrix() const {
  const Object* parent = _owner.Parent();
  return parent ? parent->GetTransform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

uint64_t Transform::PlacementStamp() const {
  uint64_t stamp = _stamp;
  // With an own stamp of 5 and a parent's of 9 the result is 9. A new parent with older stamps
  // would not raise the maximum, hence the Touch on a change of parent.
  for (const Object* up = _owner.Parent(); up != nullptr; up = up->Parent()) {
    stamp = std::max(stamp, up->GetTransform()._stamp);
  }
  return stamp;
}

glm::vec3 Transform::Position() const {
  const Object* parent = _owner.Parent();
  return parent ? parent->GetTransform().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Object* parent = _owner.Parent();
  _localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
  Touch();
}

glm::quat Transform::Rotation() const {
  const Object* parent = _owner.Parent();
  return parent ? parent->GetTransform().Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  const Object* parent = _owner.Parent();
  // World rotation is parent * local, so the parent's inverse must multiply from the left.
  _localRotation = parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world;
  Touch();
}

glm::vec3 Transform::LossyScale() const {
  const Object* parent = _owner.Parent();
  return parent ? parent->GetTransform().LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace slugger

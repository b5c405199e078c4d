/*
 * Copies a mesh and builds either a convex hull or an exact triangle shape from it. The triangle
 * shape is made once, on demand, and each scale gets a thin wrapper around it. The wrapper points
 * at that shape and the shape at its triangle data, so the collider must leave the world before
 * either is released.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace slugger {

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() {
  // The world's scaled shape points at the unscaled one: the body goes first.
  LeaveWorld();
}

void MeshCollider::Bind(Binder<MeshCollider>& b) {
  BindCollider(b);
  b.Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetMesh(const Mesh& mesh) {
  // Must come first: the current body may still use the shapes reset below.
  LeaveWorld();
  _positions = mesh.positions;
  _indices.clear();
  const size_t triangles = mesh.TriangleCount();
  _indices.reserve(triangles * 3);
  size_t dropped = 0;
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
    // BuildShape indexes the positions unchecked and relies on this filter. With 4 vertices, a
    // triangle naming index 4 is dropped.
    if (a >= _positions.size() || b >= _positions.size() || c >= _positions.size()) {
      ++dropped;
      continue;
    }
    _indices.insert(_indices.end(), {a, b, c});
  }
  if (dropped > 0) {
    Log::Warning("MeshCollider of \"" + GetObject().Path() + "\": " + std::to_string(dropped) +
                 " triangles point past the mesh's vertices and are left out");
  }
  _boundingRadius = 0.0f;
  // Covers vertices that no kept triangle uses, because the hull takes in every position.
  for (const glm::vec3& p : _positions) _boundingRadius = std::max(_boundingRadius, glm::length(p));
  ++_meshRevision;
  _triangles.reset();
  _unscaled.reset();
  RejoinWorld();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) const {
  if (!HasMesh()) return nullptr;
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are computed once after the loop.
    for (const glm::vec3& p : _positions) hull->addPoint(btVector3(p.x, p.y, p.z), false);
    hull->setLocalScaling(btVector3(scale.x, scale.y, scale.z));
    hull->recalcLocalAabb();
    return hull;
  }
  if (!_unscaled) {
    _triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
      const glm::vec3& a = _positions[_indices[i]];
      const glm::vec3& b = _positions[_indices[i + 1]];
      const glm::vec3& c = _positions[_indices[i + 2]];
      _triangles->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z));
    }
    // The shape keeps a pointer to the triangles, not a copy, so _triangles has to live as long as
    // it does.
    _unscaled = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
  }
  return std::make_unique<btScaledBvhTriangleMeshShape>(_unscaled.get(), btVector3(scale.x, scale.y, scale.z));
}

Collider::ShapeKey MeshCollider::Key() const {
  // The revision stands in for the mesh data, so a new mesh changes the key, as does switching
  // `convex`.
  return {static_cast<float>(_meshRevision), convex ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 0};
}

float MeshCollider::BoundingRadius() const { return _boundingRadius; }

}  // namespace slugger

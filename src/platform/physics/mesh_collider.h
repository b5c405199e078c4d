// MeshCollider: the triangles of a Mesh as a shape. Static (the default): the exact triangles, for ground,
// stands and walls that never move under physics. Convex: the hull of the mesh's points, which a
// dynamic body can carry. The mesh is copied in by SetMesh; a collider with no mesh (or no triangles) has
// no shape and stays out of the world until it gets one.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"

class btTriangleMesh;
class btBvhTriangleMeshShape;

namespace slugger {

class MeshCollider : public Collider {
 public:
  bool convex = false;

  MeshCollider();
  ~MeshCollider() override;

  static void Bind(Binder<MeshCollider>& b);

  void SetMesh(const Mesh& mesh);
  bool HasMesh() const { return _indices.size() >= 3; }

  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  ShapeKey Key() const override;
  float BoundingRadius() const override;

 private:
  std::vector<glm::vec3> _positions;
  std::vector<uint32_t> _indices;
  uint64_t _meshRevision = 0;  // stepped by every SetMesh
  float _boundingRadius = 0.0f;
  // The unscaled triangle shape, built once per mesh and shared by the scaled shapes built from it.
  mutable std::unique_ptr<btTriangleMesh> _triangles;
  mutable std::unique_ptr<btBvhTriangleMeshShape> _unscaled;
};

}  // namespace slugger

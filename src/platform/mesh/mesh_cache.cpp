/*
 * Maps each requested shape to one shared mesh, under a mutex held for every access to the map.
 */
#include "platform/mesh/mesh_cache.h"

#include "platform/scene/engine.h"

namespace slugger {

MeshCache& MeshCache::Of(Engine& engine) { return engine.RunState<MeshCache>(); }

std::shared_ptr<const Mesh> MeshCache::Get(const PrimitiveShape& raw) {
  // Normalizing also turns NaN into 0; a NaN in the key would break the map's ordering.
  const PrimitiveShape shape = Normalized(raw);
  const Key key{static_cast<int>(shape.kind),
                shape.size.x,
                shape.size.y,
                shape.size.z,
                shape.radius,
                shape.height,
                shape.segments,
                shape.rings,
                shape.smooth};
  std::lock_guard lock(_mutex);
  auto& mesh = _meshes[key];
  // A new key starts as an empty pointer; building under the lock prevents duplicate builds.
  if (!mesh) mesh = std::make_shared<const Mesh>(MakePrimitive(shape));
  return mesh;
}

size_t MeshCache::Size() const {
  std::lock_guard lock(_mutex);
  return _meshes.size();
}

void MeshCache::Clear() {
  std::lock_guard lock(_mutex);
  // Meshes already handed out live on through their shared pointers.
  _meshes.clear();
}

}  // namespace slugger

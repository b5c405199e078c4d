// MeshCache: the primitives built once and shared. Every renderer that asks for the same shape gets the
// same immutable mesh, so a stadium of a thousand identical seats builds (and the renderer uploads) one.
// The mesh components share the cache of their engine, which ends with it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/mesh/mesh.h"
#include "platform/mesh/primitives.h"

namespace slugger {

class Engine;

class MeshCache {
 public:
  // The cache of `engine`, made empty on first use.
  static MeshCache& Of(Engine& engine);

  // The white mesh of `shape` (renderers tint it), built on first request; shapes equal once normalized
  // share one mesh.
  std::shared_ptr<const Mesh> Get(const PrimitiveShape& shape);
  size_t Size() const;
  void Clear();

 private:
  using Key = std::tuple<int, float, float, float, float, float, int, int, bool>;
  mutable std::mutex _mutex;
  std::map<Key, std::shared_ptr<const Mesh>> _meshes;
};

}  // namespace slugger

// GlMeshStore: the GPU copies of the CPU meshes the scene shows. A mesh is uploaded the first time it is
// drawn and again when its revision has stepped (a baked crowd pose rewritten in place), at most once a
// frame however many renderers and cameras show it. Entries are keyed by the mesh's address but hold a
// weak reference to it, so a freed mesh whose address is reused by a new one is never mistaken for it;
// the buffers of meshes that are gone are freed by Sweep. Needs a current GL context; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/gl_api.h"

#include <glm/vec3.hpp>

#include "platform/mesh/mesh.h"

namespace slugger {

class GlMeshStore {
 public:
  // Vertex attribute locations the mesh's vertex array feeds (position, normal, colour).
  static constexpr GLuint POSITION = 0;
  static constexpr GLuint NORMAL = 1;
  static constexpr GLuint COLOR = 2;

  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    uint64_t revision = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    // Bounding sphere in the mesh's own space.
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    // Whether any vertex colour is see-through: such a mesh is drawn in the blended pass.
    bool translucent = false;
    // Scratch of the renderer that groups instances by mesh: the entry's batches in the current pass
    // (front faces as wound, and mirrored), -1 when it has none yet.
    int batch[2] = {-1, -1};
  };

  GlMeshStore() = default;
  ~GlMeshStore();
  GlMeshStore(const GlMeshStore&) = delete;
  GlMeshStore& operator=(const GlMeshStore&) = delete;

  // The uploaded copy of `mesh` (uploaded now if new or its revision has stepped since, so a pose shown
  // by many renderers and cameras is sent once), or null for a mesh without triangles. `uploadedBytes`
  // grows by what was sent. The entry lives until Sweep drops it.
  Entry* Get(const std::shared_ptr<const Mesh>& mesh, int64_t& uploadedBytes);
  // Frees the buffers of meshes that are gone, and of meshes nobody drew for a while.
  void Sweep();
  size_t Size() const { return _entries.size(); }

 private:
  // What one vertex holds on the GPU: the colour as bytes, since flat low-poly colours need no more and
  // a crowd pose sent every frame should be small.
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
  };

  void Upload(Entry& entry, const Mesh& mesh, int64_t& uploadedBytes);
  static void Free(Entry& entry);

  std::unordered_map<const Mesh*, Entry> _entries;
  // Vertices are rebuilt into this, kept between uploads so a pose a frame allocates nothing.
  std::vector<Vertex> _vertices;
};

}  // namespace slugger

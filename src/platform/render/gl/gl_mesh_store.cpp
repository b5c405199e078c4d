/*
 * Keeps one GPU copy for each mesh address and brings it up to date on request. Get finds or makes
 * the entry and calls Upload when it is new or its revision differs; Upload packs the vertices,
 * measures bounds and translucency, and fills the buffers. Free releases an entry's GL objects for
 * reuse of a stale entry, for Sweep and for the destructor.
 */
#include "platform/render/gl/gl_mesh_store.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

// Rounds to the nearest byte: 0.5 gives 128. Clamping first keeps the cast within 0..255.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

GlMeshStore::~GlMeshStore() {
  for (auto& [key, entry] : _entries) Free(entry);
}

void GlMeshStore::Free(Entry& entry) {
  if (entry.vertexArray != 0) glDeleteVertexArrays(1, &entry.vertexArray);
  if (entry.vertexBuffer != 0) glDeleteBuffers(1, &entry.vertexBuffer);
  if (entry.indexBuffer != 0) glDeleteBuffers(1, &entry.indexBuffer);
  // Zeroed names tell a later Upload that it must create the objects again.
  entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
  entry.indexCount = 0;
}

GlMeshStore::Entry* GlMeshStore::Get(const std::shared_ptr<const Mesh>& mesh, int64_t& uploadedBytes) {
  if (mesh == nullptr) return nullptr;
  // Entries stay where they are when the map grows, so a pointer returned earlier survives later
  // calls to Get.
  auto [found, added] = _entries.try_emplace(mesh.get());
  Entry& entry = found->second;
  if (!added && entry.mesh.expired()) {
    // The address of a mesh that is gone, now holding another one: start afresh.
    Free(entry);
    entry = Entry{};
    added = true;
  }
  if (added) {
    // A weak reference, so the store never keeps a mesh alive.
    entry.mesh = mesh;
    Upload(entry, *mesh, uploadedBytes);
  } else if (entry.revision != mesh->revision) {
    Upload(entry, *mesh, uploadedBytes);
  }
  return entry.indexCount > 0 ? &entry : nullptr;
}

void GlMeshStore::Upload(Entry& entry, const Mesh& mesh, int64_t& uploadedBytes) {
  // Recorded before the checks, so a rejected mesh is not examined and logged again until its
  // revision changes.
  entry.revision = mesh.revision;
  const size_t count = mesh.positions.size();
  // An index past the vertices would have the GPU read outside the buffer: such a mesh is not drawn.
  const bool indicesFit =
      std::all_of(mesh.indices.begin(), mesh.indices.end(), [count](uint32_t i) { return i < count; });
  if (!indicesFit) {
    Log::Error("mesh upload: an index lies past the mesh's " + std::to_string(count) +
               " vertices; the mesh is not drawn");
  }
  // Drops a trailing partial triangle: 8 indices become 6.
  const GLsizei indexCount = indicesFit ? static_cast<GLsizei>(mesh.indices.size() / 3 * 3) : 0;
  // A mesh without vertices also ends here, as no index can fit it, so reading positions[0] below
  // is valid. Buffers from an earlier upload are kept for a later revision.
  if (indexCount == 0) {
    entry.indexCount = 0;
    return;
  }

  std::vector<Vertex>& vertices = _vertices;
  vertices.resize(count);
  bool translucent = false;
  glm::vec3 low = mesh.positions[0];
  glm::vec3 high = mesh.positions[0];
  for (size_t i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    v.position = mesh.positions[i];
    v.normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
    v.color[0] = Byte(c.r);
    v.color[1] = Byte(c.g);
    v.color[2] = Byte(c.b);
    v.color[3] = Byte(c.a);
    // Judged on the rounded byte, so an alpha of 0.999 becomes 255 and still counts as opaque.
    translucent = translucent || v.color[3] < 255;
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  // The sphere sits at the middle of the bounding box and reaches to the farthest vertex. It holds
  // every vertex, though a smaller sphere may exist.
  entry.centre = (low + high) * 0.5f;
  float radius = 0.0f;
  for (const glm::vec3& p : mesh.positions) radius = std::max(radius, glm::distance(p, entry.centre));
  entry.radius = radius;
  entry.translucent = translucent;

  // Read before the names are generated, because it also decides the usage hint and whether the
  // attributes need setting up.
  const bool fresh = entry.vertexArray == 0;
  if (fresh) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
  }
  // Bound before the index buffer, because a vertex array remembers its GL_ELEMENT_ARRAY_BUFFER
  // binding.
  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  // A mesh sent again (a pose) is streamed; one sent once stays put.
  const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  const auto vertexBytes = static_cast<GLsizeiptr>(count * sizeof(Vertex));
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  const auto indexBytes = static_cast<GLsizeiptr>(static_cast<size_t>(indexCount) * sizeof(uint32_t));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.indices.data(), usage);
  // Once is enough: the vertex array keeps the layout and the buffer's name, and later uploads
  // refill that same buffer.
  if (fresh) {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(POSITION);
    glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(NORMAL);
    glVertexAttribPointer(NORMAL, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(COLOR);
    // Normalised, so the shader receives byte 255 as 1.0.
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
  }
  glBindVertexArray(0);
  entry.indexCount = indexCount;
  uploadedBytes += vertexBytes + indexBytes;
}

void GlMeshStore::Sweep() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second);
      // Erasing returns the next entry, so the loop steps forward only when nothing was removed.
      // Pointers from Get to an erased entry are dead after this.
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace slugger

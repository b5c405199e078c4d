// Mesh: triangles on the CPU, as the primitives, the merging of static geometry and the baked poses make
// them and as the renderer uploads and the physics mesh colliders read them. Positions and normals in the
// mesh's own space (metres, the engine's left-handed frame), one colour per vertex (flat colours of the
// low-poly look), three indices per triangle. A triangle (a, b, c) faces where cross(b - a, c - a) points:
// along its vertices' normals, out of a closed shape. Seen from that side in the engine's left-handed frame
// the vertices run clockwise, and they still do on screen (the renderer's z mirror keeps x and y).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace slugger {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;
  std::vector<uint32_t> indices;
  // Stepped by whoever rewrites a mesh in place (a baked pose each frame), so a renderer that uploaded an
  // earlier revision uploads again.
  uint64_t revision = 0;

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace slugger

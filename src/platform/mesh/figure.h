// Figure: a jointed model made of parts, each a mesh under a local placement relative to its parent part,
// and the baking of the figure at one pose into a single mesh. A crowd poses a few figures and draws
// their baked meshes on many seats, so hundreds of spectators cost a handful of meshes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/mesh/mesh.h"

namespace slugger {

class Figure {
 public:
  static constexpr int NO_PARENT = -1;

  struct Part {
    std::string name;
    // The index of an earlier part, or NO_PARENT for a part placed in the figure's own space.
    int parent = NO_PARENT;
    std::shared_ptr<const Mesh> mesh;  // may be empty: a joint that only carries children
    glm::vec4 tint{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  // Adds a part and returns its index. A parent that is not an earlier part is logged and the part is
  // placed in the figure's own space.
  int AddPart(Part part);
  int PartCount() const { return static_cast<int>(_parts.size()); }
  Part& PartAt(int index) { return _parts[static_cast<size_t>(index)]; }
  const Part& PartAt(int index) const { return _parts[static_cast<size_t>(index)]; }
  // The index of the first part with that name, or -1.
  int FindPart(const std::string& name) const;

  // The placement of a part in the figure's space at the current pose.
  glm::mat4 PartMatrix(int index) const;
  // Bakes the current pose into `out` (emptied first, its storage kept, its revision stepped).
  void Bake(Mesh& out) const;

 private:
  std::vector<Part> _parts;
  mutable std::vector<glm::mat4> _matrices;  // scratch of Bake, kept so baking every frame allocates nothing
};

}  // namespace slugger

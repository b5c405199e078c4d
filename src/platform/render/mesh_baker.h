// MeshBaker: turns what the mesh renderers beneath an object show into one mesh in that object's space.
// Static dressing merges its many parts into one draw with it; an animated figure bakes its current pose
// with it, into a mesh that many standing figures share.
#pragma once

#include "platform/mesh/mesh.h"

namespace slugger {

class Object;

class MeshBaker {
 public:
  struct Options {
    // Also take the renderers of inactive objects and disabled renderers (parts hidden after a merge).
    bool includeHidden = false;
  };

  // Rewrites `out` (its storage kept, its revision stepped) with every mesh shown by a MeshRenderer and
  // MeshFilter at or beneath `root`, each placed relative to `root` and tinted by its renderer's colour.
  // Whether `root` itself is active does not matter; beneath it, hidden objects and disabled renderers are
  // left out unless the options take them.
  // A filter that shows `out` itself is skipped, so the holder of the merged mesh may sit among its parts.
  // Returns the number of parts taken.
  static int Bake(const Object& root, Mesh& out, Options options);
  static int Bake(const Object& root, Mesh& out) { return Bake(root, out, Options{}); }
};

}  // namespace slugger

// MeshFilter: which mesh an object shows. Content names a primitive with its parameters (built once
// through the shared cache); code may instead hand it any mesh, such as a merged stand or a crowd's baked
// pose that is rewritten in place (its revision tells the renderer to upload it again).
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/mesh/mesh.h"
#include "platform/mesh/primitives.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class MeshFilter : public Component {
 public:
  enum class Source { None, Box, Sphere, Cylinder, Capsule, Cone, Plane };

  // The primitive content asks for; None when code supplies the mesh.
  Source primitive = Source::None;
  glm::vec3 size{1.0f};
  float radius = 0.5f;
  float height = 1.0f;
  int segments = 12;
  int rings = 6;
  bool smooth = false;

  // "primitive" ("None", "Box", "Sphere", "Cylinder", "Capsule", "Cone", "Plane"), "size", "radius",
  // "height", "segments", "rings", "smooth".
  static void Bind(Binder<MeshFilter>& b);

  // The mesh shown: the one code set, else the primitive of the fields (built on first ask and again
  // after the fields changed), else none.
  const std::shared_ptr<const Mesh>& SharedMesh();
  // Shows `mesh` from now on, in place of the primitive; an empty pointer shows nothing.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  // The primitive the fields describe (kind None maps to no shape: check `primitive` first).
  PrimitiveShape Shape() const;

 private:
  std::shared_ptr<const Mesh> _mesh;
  bool _setByCode = false;
  PrimitiveShape _builtShape;
  Source _builtSource = Source::None;
};

void ReadValue(const nlohmann::json& value, MeshFilter::Source& out, BindContext& context);

}  // namespace slugger

/*
 * Binds the primitive fields from content and resolves them into the mesh to show. SharedMesh is
 * lazy: it turns the fields into a shape, compares that with the shape last built and asks the
 * engine's MeshCache only on a difference. SetMesh switches this off for good, since nothing here
 * clears its flag.
 */
#include "platform/render/mesh_filter.h"

#include <utility>

#include "platform/mesh/mesh_cache.h"
#include "platform/ui/enum_names.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, MeshFilter::Source& out, BindContext& context) {
  size_t index = 0;
  // The names must stand in the order of the enum, because the position found is cast straight to
  // Source.
  if (ReadEnumName(value, {"None", "Box", "Sphere", "Cylinder", "Capsule", "Cone", "Plane"}, index, context)) {
    out = static_cast<MeshFilter::Source>(index);
  }
}

void MeshFilter::Bind(Binder<MeshFilter>& b) {
  b.Field("primitive", &MeshFilter::primitive);
  b.Field("size", &MeshFilter::size);
  b.Field("radius", &MeshFilter::radius);
  b.Field("height", &MeshFilter::height);
  b.Field("segments", &MeshFilter::segments);
  b.Field("rings", &MeshFilter::rings);
  b.Field("smooth", &MeshFilter::smooth);
}

PrimitiveShape MeshFilter::Shape() const {
  PrimitiveShape shape;
  switch (primitive) {
    // None shares Box's case only so that the shape has a kind; SharedMesh returns before it gets
    // here.
    case Source::None:
    case Source::Box: shape.kind = PrimitiveShape::Kind::Box; break;
    case Source::Sphere: shape.kind = PrimitiveShape::Kind::Sphere; break;
    case Source::Cylinder: shape.kind = PrimitiveShape::Kind::Cylinder; break;
    case Source::Capsule: shape.kind = PrimitiveShape::Kind::Capsule; break;
    case Source::Cone: shape.kind = PrimitiveShape::Kind::Cone; break;
    case Source::Plane: shape.kind = PrimitiveShape::Kind::Plane; break;
  }
  shape.size = size;
  shape.radius = radius;
  shape.height = height;
  shape.segments = segments;
  shape.rings = rings;
  shape.smooth = smooth;
  return Normalized(shape);
}

const std::shared_ptr<const Mesh>& MeshFilter::SharedMesh() {
  // An empty pointer set by code also ends here, so the primitive does not come back.
  if (_setByCode) return _mesh;
  if (primitive == Source::None) {
    _mesh.reset();
    _builtSource = Source::None;
    return _mesh;
  }
  const PrimitiveShape shape = Shape();
  if (!_mesh || _builtSource != primitive || !(shape == _builtShape)) {
    _mesh = MeshCache::Of(GetEngine()).Get(shape);
    _builtShape = shape;
    _builtSource = primitive;
  }
  return _mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
  _mesh = std::move(mesh);
  _setByCode = true;
}

}  // namespace slugger

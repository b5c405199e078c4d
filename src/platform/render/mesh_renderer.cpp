/*
 * Binds the drawing options of a mesh, finds the filter beside it, and keeps the renderer listed
 * in the RenderWorld while it is enabled.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh_filter.h"
#include "platform/render/render_world.h"
#include "platform/scene/object.h"
#include "platform/ui/enum_names.h"

namespace slugger {

// The index is cast to ShadowSet, so the names follow the enumerators' order; an unmatched name
// leaves the set unchanged.
void ReadValue(const nlohmann::json& value, MeshRenderer::ShadowSet& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"None", "Small", "Big", "Both"}, index, context)) {
    out = static_cast<MeshRenderer::ShadowSet>(index);
  }
}

void MeshRenderer::Bind(Binder<MeshRenderer>& b) {
  b.Field("color", &MeshRenderer::color);
  b.Field("shadowSet", &MeshRenderer::shadowSet);
  b.Field("receiveLight", &MeshRenderer::receiveLight);
}

MeshFilter* MeshRenderer::Filter() const { return GetObject().GetComponent<MeshFilter>(); }

void MeshRenderer::OnEnable() { RenderWorld::Join(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger

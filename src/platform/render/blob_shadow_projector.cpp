#include "platform/render/blob_shadow_projector.h"

#include <algorithm>

#include "platform/render/render_world.h"
#include "platform/ui/enum_names.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, BlobShadowProjector::Set& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"Small", "Big"}, index, context)) out = static_cast<BlobShadowProjector::Set>(index);
}

void BlobShadowProjector::Bind(Binder<BlobShadowProjector>& b) {
  b.Field("set", &BlobShadowProjector::set);
  b.Field("opacity", &BlobShadowProjector::opacity);
  b.Field("sizeFactor", &BlobShadowProjector::sizeFactor);
  b.Field("fadeHeight", &BlobShadowProjector::fadeHeight);
  b.Field("groundHeight", &BlobShadowProjector::groundHeight);
  b.Field("groundArea", &BlobShadowProjector::groundArea);
  b.Field("outerGroundHeight", &BlobShadowProjector::outerGroundHeight);
}

float BlobShadowProjector::GroundAt(float x, float z) const {
  const bool inside = x >= groundArea.x && z >= groundArea.y && x <= groundArea.z && z <= groundArea.w;
  return inside ? groundHeight : outerGroundHeight;
}

bool BlobShadowProjector::DiscUnder(const glm::vec3& centre, float radius, glm::vec3& discCentre, float& discRadius,
                                    float& discOpacity) const {
  const float ground = GroundAt(centre.x, centre.z);
  // A caster wholly below the ground (a ball fallen past the field's edge) has no ground under it.
  if (centre.y + radius < ground) return false;
  const float height = std::max(0.0f, centre.y - radius - ground);
  // A fade height of zero or less leaves only casters touching the ground with a disc.
  const float fade = fadeHeight > 0.0f ? 1.0f - height / fadeHeight : (height <= 0.0f ? 1.0f : 0.0f);
  discOpacity = std::clamp(opacity, 0.0f, 1.0f) * fade;
  if (discOpacity <= 0.0f || radius <= 0.0f || sizeFactor <= 0.0f) return false;
  discCentre = {centre.x, ground, centre.z};
  // The disc spreads a little as the caster rises, as a soft shadow would.
  discRadius = radius * sizeFactor * (1.0f + 0.5f * (1.0f - fade));
  return true;
}

void BlobShadowProjector::OnEnable() { RenderWorld::Join(*this); }
void BlobShadowProjector::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger

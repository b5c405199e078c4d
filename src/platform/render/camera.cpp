/*
 * Ties a camera's settings to their scene data names, answers its layer test, and puts the camera
 * on the RenderWorld's list while it is enabled.
 */
#include "platform/render/camera.h"

#include "platform/render/render_world.h"
#include "platform/ui/enum_names.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, Camera::ClearFlags& out, BindContext& context) {
  size_t index = 0;
  // The names stand in the order of the enum's values, because the index found is cast straight to
  // ClearFlags.
  if (ReadEnumName(value, {"Sky", "SolidColor", "DepthOnly", "Nothing"}, index, context)) {
    out = static_cast<Camera::ClearFlags>(index);
  }
}

void Camera::Bind(Binder<Camera>& b) {
  b.Field("orthographic", &Camera::orthographic);
  b.Field("orthographicSize", &Camera::orthographicSize);
  b.Field("fieldOfView", &Camera::fieldOfView);
  b.Field("nearClipPlane", &Camera::nearClipPlane);
  b.Field("farClipPlane", &Camera::farClipPlane);
  b.Field("cullingMask", &Camera::cullingMask);
  b.Field("depth", &Camera::depth);
  b.Field("clearColor", &Camera::clearColor);
  b.Field("clearFlags", &Camera::clearFlags);
}

bool Camera::SeesLayer(int layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers are
  // turned away first.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

void Camera::OnEnable() { RenderWorld::Join(*this); }
void Camera::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger

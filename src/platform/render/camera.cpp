#include "platform/render/camera.h"

namespace slugger {

void Camera::Bind(Binder<Camera>& b) {
  b.Field("orthographic", &Camera::orthographic);
  b.Field("orthographicSize", &Camera::orthographicSize);
  b.Field("fieldOfView", &Camera::fieldOfView);
  b.Field("nearClipPlane", &Camera::nearClipPlane);
  b.Field("farClipPlane", &Camera::farClipPlane);
  b.Field("cullingMask", &Camera::cullingMask);
  b.Field("depth", &Camera::depth);
  b.Field("clearColor", &Camera::clearColor);
}

bool Camera::SeesLayer(int layer) const {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

}  // namespace slugger

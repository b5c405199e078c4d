/*
 * Turns a camera's settings and its object's placement into matrices, and projects world points
 * with them. Of fills a self-contained view, fixing unusable values on the way; ToPixels builds on
 * ToDevice, which needs only viewProjection.
 */
#include "platform/render/camera_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace slugger {

CameraView CameraView::Of(const Camera& camera, float aspect) {
  // Written as a negated comparison so that NaN, which fails every comparison, is caught along
  // with zero and negatives.
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
  const Transform& transform = camera.GetObject().GetTransform();
  CameraView result;
  const glm::quat rotation = transform.Rotation();
  result.position = transform.Position();
  result.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  result.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  result.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  // The inverse of an unscaled placement: the rotation transposed, then z mirrored into eye space.
  const glm::mat4 placement = glm::translate(glm::mat4(1.0f), result.position) * glm::mat4_cast(rotation);
  result.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
  // The near plane is settled first because the far plane is checked against it: both projections
  // divide by far minus near. Near 0 and far 0 become 0.01 and 1.01.
  result.nearClip = camera.nearClipPlane > 0.0f ? camera.nearClipPlane : 0.01f;
  result.farClip = camera.farClipPlane > result.nearClip ? camera.farClipPlane : result.nearClip + 1.0f;
  if (camera.orthographic) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * aspect;
    result.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, result.nearClip, result.farClip);
  } else {
    // The projection divides by the tangent of half the angle, which is zero at 0 degrees and
    // unbounded at 180.
    const float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    result.projection = glm::perspective(glm::radians(fov), aspect, result.nearClip, result.farClip);
  }
  result.viewProjection = result.projection * result.view;
  result.cullingMask = camera.cullingMask;
  return result;
}

glm::vec3 CameraView::ToDevice(const glm::vec3& world, bool& inFront) const {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  inFront = clip.w > 0.0f;
  // Keeps the division finite for a point level with a perspective camera. inFront is taken from
  // the untouched w, so the substitute cannot change it.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return glm::vec3(clip) / w;
}

glm::vec2 CameraView::ToPixels(const glm::vec3& world, glm::vec2 size, bool& inFront) const {
  const glm::vec3 device = ToDevice(world, inFront);
  // Maps -1..1 onto 0..size: device x 0.5 in a view 800 wide lands at pixel 600.
  return {(device.x * 0.5f + 0.5f) * size.x, (device.y * 0.5f + 0.5f) * size.y};
}

}  // namespace slugger

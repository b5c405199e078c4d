// CameraView: what a camera sees this frame, as matrices for the renderer and as a projection the game
// can use headless. The engine's world is left-handed (z forward); GL's clip space is right-handed, so the
// view transform mirrors z: the camera looks down its own +z in the world and down -z in eye space. The
// mirror leaves the screen's x and y as they were, so a triangle wound clockwise seen from its front in
// the world is clockwise on screen too: the renderer's front faces are the clockwise ones.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace slugger {

class Camera;

struct CameraView {
  // World to right-handed eye space (the camera's inverse placement, then z mirrored).
  glm::mat4 view{1.0f};
  // Eye space to GL clip space (depth -1..1).
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  // The camera in the world.
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  int cullingMask = ~0;

  // The view of `camera` from its object's world placement (scale ignored) for a viewport of
  // width / height `aspect` (a non-positive or non-finite aspect is taken as 1).
  static CameraView Of(const Camera& camera, float aspect);

  // A world point in normalised device coordinates (x, y in -1..1 on screen, z the depth in -1..1).
  // Points behind the camera come back with a w at or below zero: `inFront` tells.
  glm::vec3 ToDevice(const glm::vec3& world, bool& inFront) const;
  // A world point in viewport pixels (origin bottom-left), for a viewport of `size` pixels.
  glm::vec2 ToPixels(const glm::vec3& world, glm::vec2 size, bool& inFront) const;
};

}  // namespace slugger

// Camera: how a view of the scene is taken from its object's transform: orthographic or perspective, the
// size or field of view, the clip planes, which layers it sees, its order among cameras and the colour it
// clears to. The state is complete without a window; the renderer reads it to draw.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class Camera : public Component {
 public:
  static constexpr int EVERYTHING = ~0;

  bool orthographic = false;
  // Half the height of the view in world units, for an orthographic camera.
  float orthographicSize = 5.0f;
  // The vertical field of view in degrees, for a perspective camera.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Bit n set: objects on layer n are seen.
  int cullingMask = EVERYTHING;
  // Cameras draw in ascending depth; a later one draws over an earlier one.
  float depth = 0.0f;
  Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};

  // "orthographic", "orthographicSize", "fieldOfView", "nearClipPlane", "farClipPlane", "cullingMask",
  // "depth", "clearColor".
  static void Bind(Binder<Camera>& b);

  // Whether objects on `layer` (0..31) are seen; layers outside that range are not.
  bool SeesLayer(int layer) const;
};

}  // namespace slugger

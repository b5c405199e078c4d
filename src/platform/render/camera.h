// Camera: how a view of the scene is taken from its object's transform: orthographic or perspective, the
// size or field of view, the clip planes, which layers it sees, its order among cameras and the colour it
// clears to (or whether it clears the colour at all: a second camera drawing over the first clears only
// depth). The state is complete without a window; the renderer reads it to draw.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class Camera : public Component {
 public:
  static constexpr int EVERYTHING = ~0;

  // What the camera fills its view with before drawing: the scene's sky gradient (the clear colour where
  // the scene has no Atmosphere), the clear colour, only a fresh depth (drawing over the cameras before
  // it), or nothing.
  enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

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
  ClearFlags clearFlags = ClearFlags::SolidColor;

  // "orthographic", "orthographicSize", "fieldOfView", "nearClipPlane", "farClipPlane", "cullingMask",
  // "depth", "clearColor", "clearFlags" ("Sky", "SolidColor", "DepthOnly", "Nothing").
  static void Bind(Binder<Camera>& b);

  // Whether objects on `layer` (0..31) are seen; layers outside that range are not.
  bool SeesLayer(int layer) const;

  // The renderer finds the cameras through the RenderWorld's list.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

void ReadValue(const nlohmann::json& value, Camera::ClearFlags& out, BindContext& context);

}  // namespace slugger

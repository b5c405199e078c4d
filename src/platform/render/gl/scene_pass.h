// ScenePass: what every part of the scene renderer needs to draw for one camera: its view, the fog the
// world's Atmosphere asks for, and the frame's statistics to add to.
#pragma once

#include <glm/vec3.hpp>

#include "platform/render/camera_view.h"
#include "platform/render/gl/frame_stats.h"

namespace slugger {

class Atmosphere;
class GlProgram;

struct ScenePass {
  const CameraView& view;
  FrameStats& stats;
  glm::vec3 fogColor{1.0f};
  // The fog amount at distance d is clamp((d - fogStart) * fogScale, 0, 1); a scale of 0 is no fog.
  float fogStart = 0.0f;
  float fogScale = 0.0f;

  ScenePass(const CameraView& passView, FrameStats& passStats, const Atmosphere* atmosphere);
  // Sets the uniforms every scene program shares, those it has: "uViewProjection", "uCamera", "uRight",
  // "uUp" (the camera's axes, for facing quads), "uFogColor" and "uFog" (fogStart, fogScale). The
  // program must be in use.
  void SetViewUniforms(GlProgram& program) const;
  // The state of what is blended over the drawn scene (shadows, particles, ribbons): tested against its
  // depth without writing any, both faces drawn, alpha blended, the frame's alpha left as it is.
  static void BlendOverScene();
  // Whether objects on `layer` are seen by the pass's camera (layers outside 0..31 never are).
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((view.cullingMask >> layer) & 1) != 0; }
};

}  // namespace slugger

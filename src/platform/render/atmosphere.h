// Atmosphere: the sky and the distance fog of a scene. The sky is a gradient from the zenith colour down
// to the horizon colour behind everything; fog blends what lies between fogStart and fogEnd from the
// camera into the fog colour, so the far city fades in rather than popping up.
#pragma once

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class Atmosphere : public Component {
 public:
  Color skyZenith{0.31f, 0.702f, 1.0f, 1.0f};
  Color skyHorizon{0.812f, 0.937f, 1.0f, 1.0f};
  bool fog = true;
  Color fogColor{0.812f, 0.937f, 1.0f, 1.0f};
  float fogStart = 60.0f;
  float fogEnd = 400.0f;

  // "skyZenith", "skyHorizon", "fog", "fogColor", "fogStart", "fogEnd".
  static void Bind(Binder<Atmosphere>& b);

  // How much of the fog colour a point `distance` from the camera takes: 0 before fogStart, 1 from fogEnd,
  // linear between (0 everywhere with the fog off).
  float FogAmount(float distance) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

}  // namespace slugger

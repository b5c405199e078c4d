#include "platform/render/atmosphere.h"

#include <algorithm>

#include "platform/render/render_world.h"

namespace slugger {

void Atmosphere::Bind(Binder<Atmosphere>& b) {
  b.Field("skyZenith", &Atmosphere::skyZenith);
  b.Field("skyHorizon", &Atmosphere::skyHorizon);
  b.Field("fog", &Atmosphere::fog);
  b.Field("fogColor", &Atmosphere::fogColor);
  b.Field("fogStart", &Atmosphere::fogStart);
  b.Field("fogEnd", &Atmosphere::fogEnd);
}

float Atmosphere::FogAmount(float distance) const {
  if (!fog) return 0.0f;
  // A band of no width is a hard edge at fogStart rather than a division by zero.
  if (fogEnd <= fogStart) return distance >= fogStart ? 1.0f : 0.0f;
  return std::clamp((distance - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
}

void Atmosphere::OnEnable() { RenderWorld::Join(*this); }
void Atmosphere::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger

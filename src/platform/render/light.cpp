/*
 * Binds a light's colours and intensity by field name and keeps it joined to RenderWorld while
 * enabled.
 */
#include "platform/render/light.h"

#include <glm/geometric.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/transform.h"

namespace slugger {

void Light::Bind(Binder<Light>& b) {
  b.Field("color", &Light::color);
  b.Field("intensity", &Light::intensity);
  b.Field("ambientColor", &Light::ambientColor);
}

// Scaled to length 1, whatever length Forward has.
glm::vec3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

void Light::OnEnable() { RenderWorld::Join(*this); }
void Light::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger

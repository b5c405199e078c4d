// Light: the scene's sun. A directional light shining along its object's forward axis, with the colour of
// the light and of the ambient term that lights the sides the sun does not reach.
#pragma once

#include <glm/vec3.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  Color ambientColor{0.55f, 0.65f, 0.8f, 1.0f};

  // "color", "intensity", "ambientColor".
  static void Bind(Binder<Light>& b);

  // The unit direction the light travels, in world space.
  glm::vec3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

}  // namespace slugger

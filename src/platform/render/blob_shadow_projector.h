// BlobShadowProjector: one set of blob shadows (the small or the big set a MeshRenderer casts into).
// While its object is active, every mesh renderer that casts into its set has a soft dark disc on the
// ground beneath it, sized from the caster's bounds and fading as the caster rises. The ground is flat in
// two levels: `groundHeight` inside `groundArea` (a raised field) and `outerGroundHeight` beyond it (the
// lower ground round it), each best set a hair above the top of the ground's own layers so a disc shows.
// The discs are drawn by the cameras that see this object's layer.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class BlobShadowProjector : public Component {
 public:
  enum class Set { Small, Big };

  Set set = Set::Small;
  // How dark the disc under a caster that stands on the ground is (0 none, 1 black).
  float opacity = 0.35f;
  // A disc's radius as a multiple of the caster's bounding radius as placed in the world.
  float sizeFactor = 1.0f;
  // How far the caster's underside may rise above the ground before its disc has faded away.
  float fadeHeight = 6.0f;
  float groundHeight = 0.0f;
  // Where groundHeight holds on the x-z plane: min x, min z, max x, max z (everywhere by default).
  glm::vec4 groundArea{-1.0e9f, -1.0e9f, 1.0e9f, 1.0e9f};
  float outerGroundHeight = 0.0f;

  // "set" ("Small", "Big"), "opacity", "sizeFactor", "fadeHeight", "groundHeight", "groundArea",
  // "outerGroundHeight".
  static void Bind(Binder<BlobShadowProjector>& b);

  // The ground's height under the world point (x, z).
  float GroundAt(float x, float z) const;
  // The disc under a caster whose world bounding sphere is (`centre`, `radius`): where it lies, its
  // radius and its opacity. False when it casts nothing (risen past fadeHeight, or below the ground).
  bool DiscUnder(const glm::vec3& centre, float radius, glm::vec3& discCentre, float& discRadius,
                 float& discOpacity) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

void ReadValue(const nlohmann::json& value, BlobShadowProjector::Set& out, BindContext& context);

}  // namespace slugger

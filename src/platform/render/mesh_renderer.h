// MeshRenderer: draws its object's MeshFilter mesh, tinted by `color` (the mesh's own vertex colours are
// multiplied by it), lit by the scene's light or not, and casting a blob shadow into the shadow sets it
// names: the small set of the batting view, the big set of the chase view, both or neither.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class MeshFilter;

class MeshRenderer : public Component {
 public:
  enum class ShadowSet { None, Small, Big, Both };

  Color color;
  ShadowSet shadowSet = ShadowSet::None;
  bool receiveLight = true;

  // "color", "shadowSet" ("None", "Small", "Big", "Both"), "receiveLight". Whether it draws is the
  // component's enabled flag (content's "enabled" on the component).
  static void Bind(Binder<MeshRenderer>& b);

  void SetColor(const Color& value) { color = value; }
  // Whether it casts into the small (batting) or the big (chase) set.
  bool CastsIntoSmall() const { return shadowSet == ShadowSet::Small || shadowSet == ShadowSet::Both; }
  bool CastsIntoBig() const { return shadowSet == ShadowSet::Big || shadowSet == ShadowSet::Both; }
  // The object's MeshFilter, or null.
  MeshFilter* Filter() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

void ReadValue(const nlohmann::json& value, MeshRenderer::ShadowSet& out, BindContext& context);

}  // namespace slugger

// Sprite: an image from an atlas, by sprite name. Simple draws it stretched to `size`; Sliced keeps its
// borders and stretches the middle; Filled shows only a part of it, given by the fill amount (0..1) and
// the fill direction (a bar that fills horizontally or vertically, or a clock hand sweeping 90, 180 or
// 360 degrees); `invert` fills from the other end or sweeps the other way.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/ui/widget.h"

namespace slugger {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string atlas;
  std::string spriteName;
  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool invert = false;

  // Fields as Widget, and "atlas", "spriteName", "type" ("Simple" ...), "fillDirection" ("Horizontal" ...),
  // "invert", "fillAmount" (clamped like SetFillAmount when the sprite wakes).
  static void Bind(Binder<Sprite>& b);

  void Awake() override;

  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1; a value that is not a number reads as 0.
  void SetFillAmount(float amount);

 private:
  float _fillAmount = 1.0f;
};

// Content reads the enums by their member names.
void ReadValue(const nlohmann::json& value, Sprite::Type& out, BindContext& context);
void ReadValue(const nlohmann::json& value, Sprite::FillDirection& out, BindContext& context);

}  // namespace slugger

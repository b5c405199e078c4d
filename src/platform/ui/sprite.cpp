/*
 * Reads a sprite's settings from content and holds its fill amount in 0..1. Binding writes the
 * fill field directly, past the setter, so Awake runs the bound value through SetFillAmount.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/enum_names.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, Sprite::Type& out, BindContext& context) {
  size_t index = 0;
  // The index is cast straight to the enum, so the names must stay in its order: "Filled" gives 2,
  // Type::Filled.
  if (ReadEnumName(value, {"Simple", "Sliced", "Filled"}, index, context)) out = static_cast<Sprite::Type>(index);
}

void ReadValue(const nlohmann::json& value, Sprite::FillDirection& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, index, context)) {
    out = static_cast<Sprite::FillDirection>(index);
  }
}

void Sprite::Bind(Binder<Sprite>& b) {
  BindWidget(b);
  b.Field("atlas", &Sprite::atlas);
  b.Field("spriteName", &Sprite::spriteName);
  b.Field("type", &Sprite::type);
  b.Field("fillDirection", &Sprite::fillDirection);
  b.Field("invert", &Sprite::invert);
  b.Field("fillAmount", &Sprite::_fillAmount);
}

void Sprite::Awake() { SetFillAmount(_fillAmount); }

// NaN needs its own test, since std::clamp would return it unchanged.
void Sprite::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace slugger

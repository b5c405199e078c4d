/*
 * Reads a character's home-run effect from content by its name.
 */
#include "field/home_run_style.h"

#include "platform/ui/enum_names.h"

namespace slugger {

void HomeRunStyle::Bind(Binder<HomeRunStyle>& b) { b.Field("effect", &HomeRunStyle::effect); }

void ReadValue(const nlohmann::json& value, HomeRunStyle::Effect& out, BindContext& context) {
  size_t index = 0;
  // The list must keep the enum's order, since the index is cast: "FlamethrowerCartoonyFire" gives
  // 2. A failed read leaves out unchanged.
  if (ReadEnumName(value, {"None", "RocketMissileFire", "FlamethrowerCartoonyFire", "FlamethrowerSpikyRed"}, index,
                   context)) {
    out = static_cast<HomeRunStyle::Effect>(index);
  }
}

}  // namespace slugger

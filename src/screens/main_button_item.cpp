/*
 * Draws an upgrade button in the state its buyer asks for and keeps that state in IsEnableMe,
 * which the buyer reads back on a click. _type selects the entry in the name and sprite tables, so
 * one class serves all three upgrades. The price and the video caption are alternatives, swapped
 * by ShowVideoIcon.
 */
#include "screens/main_button_item.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/open_effect.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

void SetAlpha(Widget* widget, float alpha) {
  if (widget != nullptr) widget->SetAlpha(alpha);
}

}  // namespace

void MainButtonItem::Bind(Binder<MainButtonItem>& b) {
  b.Field("SpriteOn", &MainButtonItem::SpriteOn);
  b.Field("SpriteOff", &MainButtonItem::SpriteOff);
  b.Field("BtnName", &MainButtonItem::BtnName);
  b.Field("mySprite", &MainButtonItem::mySprite);
  b.Field("myButton", &MainButtonItem::myButton);
  b.Field("BtnText", &MainButtonItem::BtnText);
  b.Field("LvlText", &MainButtonItem::LvlText);
  b.Field("PriceText", &MainButtonItem::PriceText);
  b.Field("_type", &MainButtonItem::_type);
  b.Field("openEffect", &MainButtonItem::openEffect);
  b.Field("AdText", &MainButtonItem::AdText);
  b.Field("IconPos", &MainButtonItem::IconPos);
}

// The tables need one entry per ButtonType in enum order: Power 0, Energy 1, Offline 2. With only
// two entries, Offline logs an error and gets an empty string.
std::string MainButtonItem::ForType(const std::vector<std::string>& table, std::string_view tableName) const {
  const auto index = static_cast<size_t>(_type);
  if (index < table.size()) return table[index];
  Log::Error("MainButtonItem on " + GetObject().Name() + ": " + std::string(tableName) + " has no entry " +
             std::to_string(index));
  return {};
}

void MainButtonItem::Start() {
  if (Label* name = BtnText.Get()) name->SetKey(ForType(BtnName, "BtnName"));
}

void MainButtonItem::UpdateText(int level, int price) {
  if (Label* text = LvlText.Get()) text->SetText(FormatText(LEVEL_FORMAT, level));
  Label* text = PriceText.Get();
  if (text == nullptr || IconPos.empty()) return;
  text->SetText(std::to_string(price));
  // The position depends on the number of characters: a price of 132 uses IconPos[2], and a price
  // longer than the table uses its last entry. The check for an empty IconPos above keeps length -
  // 1 from wrapping around.
  const size_t length = std::min(text->Text().size(), IconPos.size());
  Transform& place = text->GetTransform();
  const glm::vec3 at = place.LocalPosition();
  place.SetLocalPosition({static_cast<float>(IconPos[length - 1]), at.y, at.z});
}

// The Button component itself is not switched off; a dead state is only the flag, the sprites and
// the alphas, so the click handler has to test IsEnableMe. All tints are white, which leaves the
// look to the sprite.
void MainButtonItem::EnableMe(bool isEnable) {
  IsEnableMe = isEnable;
  if (Button* button = myButton.Get()) {
    button->normalColor = WHITE;
    button->hoverColor = WHITE;
    button->disabledColor = WHITE;
    button->pressedColor = Color{1.0f, 1.0f, 1.0f, isEnable ? PRESSED_ALPHA_ENABLED : 1.0f};
  }
  UpdateSprite(ForType(isEnable ? SpriteOn : SpriteOff, isEnable ? "SpriteOn" : "SpriteOff"));
  const float alpha = isEnable ? 1.0f : DISABLED_TEXT_ALPHA;
  SetAlpha(PriceText.Get(), alpha);
  SetAlpha(LvlText.Get(), alpha);
  SetAlpha(BtnText.Get(), alpha);
  if (Object* caption = AdText.Get()) SetAlpha(caption->GetComponent<Label>(), alpha);
}

void MainButtonItem::UpdateSprite(const std::string& sprName) {
  if (Sprite* sprite = mySprite.Get()) sprite->spriteName = sprName;
  // The button's own state sprites change along with the shown one, so normal, hover and pressed
  // all carry the same picture.
  if (Button* button = myButton.Get()) {
    button->normalSprite = sprName;
    button->hoverSprite = sprName;
    button->pressedSprite = sprName;
  }
}

void MainButtonItem::ShowVideoIcon(bool isShow) {
  if (Object* caption = AdText.Get()) caption->SetActive(isShow);
  if (Label* price = PriceText.Get()) price->GetObject().SetActive(!isShow);
}

// The position is local, so it places the effect correctly only if the effect's parent shares the
// space it was measured in. The sound plays even when there is no effect.
void MainButtonItem::PlayLevelUpAnimation(glm::vec3 position) {
  SEManager::PlayNow(LEVEL_UP_SE, "MainButtonItem");
  OpenEffect* effect = openEffect.Get();
  if (effect == nullptr) {
    Log::Warning("MainButtonItem on " + GetObject().Name() + ": no openEffect; the upgrade plays no burst");
    return;
  }
  effect->GetTransform().SetLocalPosition(position);
  effect->PlayParticle(GetObject());
}

// The names must stay in the order of ButtonType's values, because the index found is cast
// straight to the enum. A value that cannot be read leaves the output unchanged.
void ReadValue(const nlohmann::json& value, MainButtonItem::ButtonType& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"Power", "Energy", "Offline"}, index, context))
    out = static_cast<MainButtonItem::ButtonType>(index);
}

}  // namespace slugger

/*
 * Drives an entry from two inputs: the unlock state, read once in Start, and the stored choice,
 * read through ChosenIndex and then followed through the select event. Start paints the whole
 * entry with ShowState; after that OnSelect touches only the highlight, so the lock look stays as
 * first painted. An event that arrives before Start finds UnlockStatus false and is ignored, which
 * loses nothing because ShowState reads the choice itself.
 */
#include "screens/picker_item.h"

#include <string>

#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace slugger {
namespace {

void SetShown(Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void SetButtonLooks(Button* button, Sprite* sprite, std::string_view name) {
  if (sprite != nullptr) sprite->spriteName = std::string(name);
  if (button != nullptr) {
    button->normalSprite = std::string(name);
    button->pressedSprite = std::string(name);
    button->hoverSprite = std::string(name);
  }
}

void PickerItem::Start() {
  UnlockStatus = IsUnlocked();
  ShowState();
}

void PickerItem::OnEnable() {
  // The flag keeps one subscription at a time, so a repeated enable adds no second handler.
  if (_subscribed) return;
  _subscribed = true;
  SelectEvent().Subscribe(this, &PickerItem::OnSelect);
}

void PickerItem::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  SelectEvent().Unsubscribe(this, &PickerItem::OnSelect);
}

void PickerItem::ShowState() {
  const Kind& kind = GetKind();
  SetButtonLooks(_button.Get(), _sprite.Get(), UnlockStatus ? kind.unlockedSprite : kind.lockedSprite);
  Sprite* icon = SkinIcon.Get();
  if (icon != nullptr) {
    icon->GetObject().SetActive(UnlockStatus);
    if (UnlockStatus) icon->spriteName = FormatText(kind.iconFormat, ItemIndex);
  }
  Label* level = LevelText.Get();
  // An unlocked entry skips the level lookup; a locked one without a level hides the label, and
  // one with level 5 shows "LV5".
  const std::optional<int> unlockLevel = UnlockStatus ? std::nullopt : UnlockLevel();
  if (level != nullptr) {
    level->GetObject().SetActive(unlockLevel.has_value());
    if (unlockLevel) level->SetText(FormatText(LEVEL_FORMAT, *unlockLevel));
  }
  SetShown(HightLight.Get(), UnlockStatus && ItemIndex == ChosenIndex());
}

void PickerItem::OnSelect(int index) {
  if (UnlockStatus) SetShown(HightLight.Get(), index == ItemIndex);
}

void PickerItem::OnClick() {
  // Tested before the base click, so an ignored tap triggers none of the base class's click
  // behaviour either.
  if (!UnlockStatus || ItemIndex == ChosenIndex()) return;
  ButtonAssistant::OnClick();
  Choose();
}

}  // namespace slugger

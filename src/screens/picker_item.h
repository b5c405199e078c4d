// PickerItem: the design the picker's character and stadium entries share. An entry settles once, when
// first active, whether its index is unlocked; an unlocked entry shows its icon and, while it is the
// chosen one, its highlight, and a tap on it stores it as the choice and previews it; a locked entry
// shows the locked look and, where the kind has one, the level that unlocks it, and ignores taps, as
// the chosen entry does. While shown it follows the stored choice through the player data's event.
// SkinItem and StadiumItem supply the rule and the names as data and hooks.
#pragma once

#include <optional>
#include <string_view>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class Button;
class Label;
class Object;
class SkinManager;
class Sprite;

// Sets the sprite's name and the button's normal, pressed and hover looks to `name` (either may be null).
void SetButtonLooks(Button* button, Sprite* sprite, std::string_view name);

class PickerItem : public ButtonAssistant {
 public:
  static constexpr std::string_view LEVEL_FORMAT = "LV{0}";

  // Scene-supplied.
  Ref<SkinManager> skinManager;
  Ref<Object> HightLight;
  Ref<Label> LevelText;
  Ref<Sprite> SkinIcon;
  int ItemIndex = 0;
  // Settled when first active.
  bool UnlockStatus = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // A locked or chosen entry ignores the tap; otherwise the base click, then the kind's choice.
  void OnClick() override;
  // The choice's change event: the highlight follows the new index while the entry is unlocked.
  void OnSelect(int index);

 protected:
  // What tells one kind of entry from the other.
  struct Kind {
    std::string_view unlockedSprite;
    std::string_view lockedSprite;
    // The icon of an unlocked entry, filled with the index.
    std::string_view iconFormat;
  };

  // Binds "skinManager", "HightLight", "LevelText", "SkinIcon", "ItemIndex" for a subclass's Bind.
  template <class T>
  static void BindItem(Binder<T>& b) {
    b.Field("skinManager", &PickerItem::skinManager);
    b.Field("HightLight", &PickerItem::HightLight);
    b.Field("LevelText", &PickerItem::LevelText);
    b.Field("SkinIcon", &PickerItem::SkinIcon);
    b.Field("ItemIndex", &PickerItem::ItemIndex);
  }

  virtual const Kind& GetKind() const = 0;
  virtual bool IsUnlocked() const = 0;
  // The level a locked entry shows, or none.
  virtual std::optional<int> UnlockLevel() const = 0;
  // The stored choice as the picker shows it.
  virtual int ChosenIndex() const = 0;
  virtual Sink<int>& SelectEvent() const = 0;
  // Stores this entry as the choice and previews it.
  virtual void Choose() = 0;

 private:
  void ShowState();

  bool _subscribed = false;
};

}  // namespace slugger

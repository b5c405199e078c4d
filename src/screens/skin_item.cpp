/*
 * Supplies the character-specific answers that the PickerItem overrides return. Unlocking has two
 * sources, split at MAX_LV_CHARA_IDX: an index kept in UserData up to it, and a stored preference
 * per character above it. A choice is stored first and then previewed through the picker.
 */
#include "screens/skin_item.h"

#include "core/define.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/skin_manager.h"

namespace slugger {
namespace {

// A claimed special character is stored as this.
constexpr int CLAIMED = 1;

}  // namespace

void SkinItem::Bind(Binder<SkinItem>& b) { BindItem(b); }

const PickerItem::Kind& SkinItem::GetKind() const {
  static constexpr Kind kind{"icon_skin_on", "icon_skin_off", "icon_chara_{0}"};
  return kind;
}

bool SkinItem::IsUnlocked() const {
  if (ItemIndex > Define::MAX_LV_CHARA_IDX) {
    return PrefsUtility::LoadInt(Define::SpecialCharaUnlockedKey(ItemIndex)) == CLAIMED;
  }
  return UserData::CharaUnlockedIndex() >= ItemIndex;
}

std::optional<int> SkinItem::UnlockLevel() const {
  if (ItemIndex > Define::MAX_LV_CHARA_IDX) return std::nullopt;
  // Indices start at 0 and levels at 1, so entry 5 gives level 6.
  return ItemIndex + 1;
}

int SkinItem::ChosenIndex() const { return SkinManager::ShownCharaIndex(); }

Sink<int>& SkinItem::SelectEvent() const { return UserData::OnSelectCharaIndex(); }

void SkinItem::Choose() {
  // Stored before the picker is looked up, so the choice stands even when there is nothing to
  // preview it in.
  UserData::SetCharaIndex(ItemIndex);
  if (SkinManager* picker = skinManager.Get()) {
    picker->ShowChara(ItemIndex);
  } else {
    Log::Warning("SkinItem: no picker to preview character " + std::to_string(ItemIndex) + " in");
  }
}

}  // namespace slugger

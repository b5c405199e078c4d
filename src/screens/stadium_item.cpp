/*
 * Gives the shared picker entry its stadium behaviour. A single unlocked index from UserData
 * decides which entries are open, and a choice is stored before the picker is asked to load the
 * stadium.
 */
#include "screens/stadium_item.h"

#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/skin_manager.h"

namespace slugger {

void StadiumItem::Bind(Binder<StadiumItem>& b) { BindItem(b); }

const PickerItem::Kind& StadiumItem::GetKind() const {
  static constexpr Kind kind{"icon_stadium_on", "icon_stadium_off", "icon_stadium_{0}"};
  return kind;
}

// The comparison is inclusive: an unlocked index of 2 opens stadiums 0, 1 and 2.
bool StadiumItem::IsUnlocked() const { return UserData::StadiumUnlockedIndex() >= ItemIndex; }

// Stadium 3 gives 3 * 4 = 12.
std::optional<int> StadiumItem::UnlockLevel() const { return ItemIndex * LEVELS_PER_STADIUM; }

int StadiumItem::ChosenIndex() const { return SkinManager::ShownStadiumIndex(); }

Sink<int>& StadiumItem::SelectEvent() const { return UserData::OnSelectStadiumIndex(); }

void StadiumItem::Choose() {
  UserData::SetStadiumIndex(ItemIndex);
  if (SkinManager* picker = skinManager.Get()) {
    picker->ShowStadium(ItemIndex);
  } else {
    Log::Warning("StadiumItem: no picker to show stadium " + std::to_string(ItemIndex) + " with");
  }
}

}  // namespace slugger

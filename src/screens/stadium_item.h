// StadiumItem: a stadium entry of the picker. Stadium i unlocks with StadiumUnlockedIndex and, locked,
// shows the level i × 4 that brings it. Choosing one stores StadiumIndex and puts it behind the title.
#pragma once

#include "platform/scene/binder.h"
#include "screens/picker_item.h"

namespace slugger {

class StadiumItem : public PickerItem {
 public:
  // A new stadium comes every this many levels.
  static constexpr int LEVELS_PER_STADIUM = 4;

  // Fields "skinManager", "HightLight", "LevelText", "SkinIcon", "ItemIndex".
  static void Bind(Binder<StadiumItem>& b);

 protected:
  const Kind& GetKind() const override;
  bool IsUnlocked() const override;
  std::optional<int> UnlockLevel() const override;
  int ChosenIndex() const override;
  Sink<int>& SelectEvent() const override;
  void Choose() override;
};

}  // namespace slugger

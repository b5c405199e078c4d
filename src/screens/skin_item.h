// SkinItem: a character entry of the picker. Indices up to MAX_LV_CHARA_IDX unlock with levels (the
// locked entry shows "LV" and the level, index + 1); the special characters above it unlock when claimed
// and show no level while locked. Choosing one stores CharaIndex and previews the character.
#pragma once

#include "platform/scene/binder.h"
#include "screens/picker_item.h"

namespace slugger {

class SkinItem : public PickerItem {
 public:
  // Fields "skinManager", "HightLight", "LevelText", "SkinIcon", "ItemIndex".
  static void Bind(Binder<SkinItem>& b);

 protected:
  const Kind& GetKind() const override;
  bool IsUnlocked() const override;
  std::optional<int> UnlockLevel() const override;
  int ChosenIndex() const override;
  Sink<int>& SelectEvent() const override;
  void Choose() override;
};

}  // namespace slugger

// TitleButtonSound: the settings switch of the sound effects; "on" while they are not muted. The effects
// player follows the change through the mute setting's change event.
#pragma once

#include "core/user_data.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class TitleButtonSound : public TitleToggleButton {
 public:
  TitleButtonSound() : TitleToggleButton({&UserData::IsMute, &UserData::SetIsMute, false}) {}
};

}  // namespace slugger

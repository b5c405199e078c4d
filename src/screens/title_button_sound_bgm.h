// TitleButtonSoundBGM: the settings switch of the music; "on" while it is not muted. The music player
// follows the change through the music mute setting's change event.
#pragma once

#include "core/user_data.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class TitleButtonSoundBGM : public TitleToggleButton {
 public:
  TitleButtonSoundBGM() : TitleToggleButton({&UserData::IsMuteBGM, &UserData::SetIsMuteBGM, false}) {}
};

}  // namespace slugger

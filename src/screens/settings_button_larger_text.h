// SettingsButtonLargerText: the settings switch of larger interface text; every label follows
// the text size it sets.
#pragma once

#include "core/player_options.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class SettingsButtonLargerText : public TitleToggleButton {
 public:
  SettingsButtonLargerText() : TitleToggleButton({&PlayerOptions::LargerText, &PlayerOptions::SetLargerText, true}) {}
};

}  // namespace slugger

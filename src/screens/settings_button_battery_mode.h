// SettingsButtonBatteryMode: the settings switch of battery mode; the host's frame pacing and the
// effects follow the option's change event.
#pragma once

#include "core/player_options.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class SettingsButtonBatteryMode : public TitleToggleButton {
 public:
  SettingsButtonBatteryMode()
      : TitleToggleButton({&PlayerOptions::BatteryMode, &PlayerOptions::SetBatteryMode, true}) {}
};

}  // namespace slugger

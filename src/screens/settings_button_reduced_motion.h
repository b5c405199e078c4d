// SettingsButtonReducedMotion: the settings switch of reduced motion; the game's motion (the camera's
// shake, flashing banners, bouncing pop-ups) follows the option's change event.
#pragma once

#include "core/player_options.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class SettingsButtonReducedMotion : public TitleToggleButton {
 public:
  SettingsButtonReducedMotion()
      : TitleToggleButton({&PlayerOptions::ReducedMotion, &PlayerOptions::SetReducedMotion, true}) {}
};

}  // namespace slugger

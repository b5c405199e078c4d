// SettingsButtonTimingRing: the settings switch of the timing ring at the plate; it shows the ring's
// state as the next pitch will take it (on for a fresh player's first games until set), and a tap stores
// the choice.
#pragma once

#include "core/player_options.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class SettingsButtonTimingRing : public TitleToggleButton {
 public:
  SettingsButtonTimingRing()
      : TitleToggleButton({&PlayerOptions::TimingRing, &PlayerOptions::SetTimingRing, true}) {}
};

}  // namespace slugger

// SettingsButtonSwingReadout: the settings switch of the timing readout shown near the batter after each
// swing; the readout follows the option's change event.
#pragma once

#include "core/player_options.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class SettingsButtonSwingReadout : public TitleToggleButton {
 public:
  SettingsButtonSwingReadout()
      : TitleToggleButton({&PlayerOptions::SwingReadout, &PlayerOptions::SetSwingReadout, true}) {}
};

}  // namespace slugger

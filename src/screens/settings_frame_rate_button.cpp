/*
 * Lights a button when its own choice equals the stored one. A tap only stores the choice; the
 * look follows from the change event, so the buttons need no references to each other.
 */
#include "screens/settings_frame_rate_button.h"

#include <cstddef>

#include "platform/ui/enum_names.h"
#include "screens/title_toggle_button.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, PlayerOptions::FrameRate& out, BindContext& context) {
  using FrameRate = PlayerOptions::FrameRate;
  size_t index = 0;
  if (ReadEnumName(value,
                   {PlayerOptions::FrameRateName(FrameRate::Fps30), PlayerOptions::FrameRateName(FrameRate::Fps60),
                    PlayerOptions::FrameRateName(FrameRate::Display)},
                   index, context)) {
    // The index is a position in the list above, so that list must keep the enum's order. A failed
    // read leaves out unchanged.
    out = static_cast<FrameRate>(index);
  }
}

void SettingsFrameRateButton::Bind(Binder<SettingsFrameRateButton>& b) {
  b.Field("choice", &SettingsFrameRateButton::choice);
}

void SettingsFrameRateButton::Start() {
  ShowChosen(PlayerOptions::ChosenFrameRate());
  PlayerOptions::OnChangeFrameRate().Subscribe(this, &SettingsFrameRateButton::ShowChosen);
}

void SettingsFrameRateButton::OnClick() {
  ButtonAssistant::OnClick();
  PlayerOptions::SetChosenFrameRate(choice);
}

void SettingsFrameRateButton::ShowChosen(PlayerOptions::FrameRate chosen) {
  TitleToggleButton::ShowOnOff(_sprite.Get(), _button.Get(), chosen == choice);
}

}  // namespace slugger

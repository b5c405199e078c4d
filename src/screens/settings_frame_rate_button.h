// SettingsFrameRateButton: one of the settings panel's three frame-rate buttons (30, 60, as the display).
// It shows "on" while its choice is the stored one, "off" otherwise, and keeps that in step with the
// option's change event, so choosing one turns the other two off. A tap stores its choice; the host's
// frame pacing follows the option's change event (and battery mode holds 30 whatever the choice).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/player_options.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class SettingsFrameRateButton : public ButtonAssistant {
 public:
  // Scene-supplied: the choice this button stands for.
  PlayerOptions::FrameRate choice = PlayerOptions::FrameRate::Fps60;

  // Field "choice" ("30", "60", "display").
  static void Bind(Binder<SettingsFrameRateButton>& b);

  void Start() override;
  void OnClick() override;

 private:
  void ShowChosen(PlayerOptions::FrameRate chosen);
};

// Content names a frame-rate choice as the store and the script driver do.
void ReadValue(const nlohmann::json& value, PlayerOptions::FrameRate& out, BindContext& context);

}  // namespace slugger

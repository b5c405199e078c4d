/*
 * Sets the text scale through a static call on Label, so no label references are needed: 1.25 when
 * larger, otherwise 1.0.
 */
#include "screens/settings_text_size.h"

#include "core/player_options.h"
#include "platform/ui/label.h"

namespace slugger {

void SettingsTextSize::Awake() {
  Apply(PlayerOptions::LargerText());
  PlayerOptions::OnChangeLargerText().Subscribe(this, &SettingsTextSize::Apply);
}

void SettingsTextSize::Apply(bool larger) { Label::SetTextScale(larger ? LARGER_TEXT_SCALE : 1.0f); }

}  // namespace slugger

/*
 * Copies a stored volume to the slider once at start, then stores the slider's value on each
 * change. Start and Store both choose the volume by channel and must agree.
 */
#include "screens/settings_volume_slider.h"

#include <cstddef>

#include "core/player_options.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/slider.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, SettingsVolumeSlider::Channel& out, BindContext& context) {
  size_t index = 0;
  // The names follow the enum's order because the index is cast: "Effects" is 1. A failed read
  // leaves out unchanged.
  if (ReadEnumName(value, {"Music", "Effects"}, index, context))
    out = static_cast<SettingsVolumeSlider::Channel>(index);
}

void SettingsVolumeSlider::Bind(Binder<SettingsVolumeSlider>& b) { b.Field("channel", &SettingsVolumeSlider::channel); }

void SettingsVolumeSlider::Start() {
  Slider* slider = GetObject().GetComponent<Slider>();
  if (slider == nullptr) {
    Log::Warning("volume setting on \"" + GetObject().Path() + "\": no slider on its object; the volume cannot be set");
    return;
  }
  // Set before subscribing, so that showing the stored volume does not call Store.
  slider->SetValue(channel == Channel::Music ? PlayerOptions::MusicVolume() : PlayerOptions::EffectsVolume());
  slider->OnChange().Subscribe(this, &SettingsVolumeSlider::Store);
}

void SettingsVolumeSlider::Store(float value) {
  if (channel == Channel::Music) {
    PlayerOptions::SetMusicVolume(value);
  } else {
    PlayerOptions::SetEffectsVolume(value);
  }
}

}  // namespace slugger

// SettingsVolumeSlider: ties a slider of the settings panel to the music or the effects volume. When
// first active the slider shows the stored volume; each move of it by the player stores the new volume,
// which the music or effects player hears at once through the option's change event.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Slider;

class SettingsVolumeSlider : public Component {
 public:
  enum class Channel { Music, Effects };

  // Scene-supplied: which volume.
  Channel channel = Channel::Music;

  // Field "channel" ("Music", "Effects").
  static void Bind(Binder<SettingsVolumeSlider>& b);

  void Start() override;

 private:
  void Store(float value);
};

void ReadValue(const nlohmann::json& value, SettingsVolumeSlider::Channel& out, BindContext& context);

}  // namespace slugger

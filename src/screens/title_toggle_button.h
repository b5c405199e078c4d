// TitleToggleButton: what the settings panel's switches (sound, music, vibration) have in common. Each
// switch is tied to one bool of the player data; on first showing and after each tap its sprite and all
// its button looks (normal, pressed, hover) read "btn_on" when the setting is in its "on" state and
// "btn_off" otherwise. A tap inverts the setting. The named switches only say which setting, and which
// of its values is "on".
#pragma once

#include <string_view>

#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class Sprite;

class TitleToggleButton : public ButtonAssistant {
 public:
  static constexpr std::string_view SPRITE_ON = "btn_on";
  static constexpr std::string_view SPRITE_OFF = "btn_off";

  // The setting a switch stands for: how to read and write it, and the stored value that shows "on".
  struct Setting {
    bool (*read)();
    void (*write)(bool);
    bool onValue;
  };

  explicit TitleToggleButton(Setting setting) : _setting(setting) {}

  // First shown: fetches the button's own sprite and shows the state.
  void Start() override;
  // Inverts the setting and shows the new state.
  void OnClick() override;
  // Whether the setting stands at its "on" value now.
  bool IsOn() const { return _setting.read() == _setting.onValue; }

 protected:
  // After a tap has changed the setting; `on` is its new state.
  virtual void OnToggled(bool /*on*/) {}

 private:
  void ShowState();

  Setting _setting;
  Ref<Sprite> _mysprite;
};

}  // namespace slugger

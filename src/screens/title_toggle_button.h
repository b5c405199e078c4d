// TitleToggleButton: what the settings panel's switches (sound, music, vibration) have in common. Each
// switch is tied to one bool of the player data; on first showing and after each tap its sprite and all
// its button looks (normal, pressed, hover) read "btn_on" when the setting is in its "on" state and
// "btn_off" otherwise, and its state text, when it has one, reads "ON" or "OFF". A tap inverts the setting. The named
// switches only say which setting, and which of its values is "on".
#pragma once

#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "platform/ui/label.h"
#include "services/button_assistant.h"

namespace slugger {

class Button;
class Sprite;

class TitleToggleButton : public ButtonAssistant {
 public:
  static constexpr std::string_view SPRITE_ON = "btn_on";
  static constexpr std::string_view SPRITE_OFF = "btn_off";
  static constexpr std::string_view TEXT_ON_KEY = "Settings_On";
  static constexpr std::string_view TEXT_OFF_KEY = "Settings_Off";

  // The setting a switch stands for: how to read and write it, and the stored value that shows "on".
  struct Setting {
    bool (*read)();
    void (*write)(bool);
    bool onValue;
  };

  // Scene-supplied, optional: a label that says the state in words.
  Ref<Label> stateText;

  explicit TitleToggleButton(Setting setting) : _setting(setting) {}

  // Field "stateText"; every switch has it.
  template <class T>
  static void Bind(Binder<T>& b) {
    b.Field("stateText", &TitleToggleButton::stateText);
  }

  // First shown: fetches the button's own sprite and shows the state.
  void Start() override;
  // Inverts the setting and shows the new state.
  void OnClick() override;
  // Whether the setting stands at its "on" value now.
  bool IsOn() const { return _setting.read() == _setting.onValue; }

  // Shows "on" or "off" on a sprite and on all the looks of a button (either may be null); the other
  // switches of the panel (the frame-rate choice, the pages' tabs) look the same way.
  static void ShowOnOff(Sprite* sprite, Button* button, bool on);

 protected:
  // After a tap has changed the setting; `on` is its new state.
  virtual void OnToggled(bool /*on*/) {}

 private:
  void ShowState();

  Setting _setting;
  Ref<Sprite> _mysprite;
};

}  // namespace slugger

/*
 * Keeps a switch's looks in step with one stored bool. The setting is read afresh each time the
 * state is shown, so no copy of it is held here.
 */
#include "screens/title_toggle_button.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace slugger {

void TitleToggleButton::Start() {
  _mysprite = GetObject().GetComponent<Sprite>();
  if (!_mysprite) Log::Warning("settings switch on \"" + GetObject().Path() + "\": no sprite to show its state");
  ShowState();
}

void TitleToggleButton::OnClick() {
  ButtonAssistant::OnClick();
  const bool value = !_setting.read();
  _setting.write(value);
  ShowState();
  // "On" is a comparison, not the raw bool. For sound, onValue is false: a tap while muted reads
  // true, writes false, and false == false reports on.
  OnToggled(value == _setting.onValue);
}

void TitleToggleButton::ShowState() {
  const bool on = IsOn();
  ShowOnOff(_mysprite.Get(), _button.Get(), on);
  if (Label* label = stateText.Get()) label->SetKey(std::string(on ? TEXT_ON_KEY : TEXT_OFF_KEY));
}

void TitleToggleButton::ShowOnOff(Sprite* sprite, Button* button, bool on) {
  const std::string name(on ? SPRITE_ON : SPRITE_OFF);
  if (sprite != nullptr) sprite->spriteName = name;
  if (button != nullptr) {
    button->normalSprite = name;
    button->pressedSprite = name;
    button->hoverSprite = name;
  }
}

}  // namespace slugger

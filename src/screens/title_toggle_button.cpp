#include "screens/title_toggle_button.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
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
  OnToggled(value == _setting.onValue);
}

void TitleToggleButton::ShowState() {
  const std::string name(IsOn() ? SPRITE_ON : SPRITE_OFF);
  if (Sprite* sprite = _mysprite.Get()) sprite->spriteName = name;
  if (Button* button = _button.Get()) {
    button->normalSprite = name;
    button->pressedSprite = name;
    button->hoverSprite = name;
  }
}

}  // namespace slugger

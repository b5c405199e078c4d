// ButtonAssistant: the base of every button behaviour. At creation it takes the Button, Sprite and
// TouchArea on its object and subscribes OnClick to the button's click, so a tap on the button (or
// Button::Click from code) calls OnClick once. A subclass overrides OnClick, calls this class's OnClick
// first and then does its own work; one that overrides Awake calls ButtonAssistant::Awake first.
#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Button;
class Sprite;
class TouchArea;

class ButtonAssistant : public Component {
 public:
  // Raised by OnClick, before the subclass's own work.
  Sink<>& onClick() { return _onClick; }

  // Fetches the three components; a missing Button is logged, since taps then never reach OnClick.
  void Awake() override;
  // Raises onClick.
  virtual void OnClick();

 protected:
  Ref<Button> _button;
  Ref<Sprite> _sprite;
  Ref<TouchArea> _collider;

 private:
  Signal<> _onClick;
};

}  // namespace slugger

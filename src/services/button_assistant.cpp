/*
 * Links the Button on the object to the virtual OnClick: Awake looks up the components and
 * subscribes, and each click then runs the most derived override, whose base version raises
 * _onClick for outside listeners. Without a Button, Awake logs an error and subscribes nothing.
 */
#include "services/button_assistant.h"

#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"

namespace slugger {

void ButtonAssistant::Awake() {
  Object& object = GetObject();
  _button = Ref<Button>(object.GetComponent<Button>());
  _sprite = Ref<Sprite>(object.GetComponent<Sprite>());
  _collider = Ref<TouchArea>(object.GetComponent<TouchArea>());
  if (!_button) {
    Log::Error(ComponentRegistry::Instance().ClassName(*this) + " on \"" + object.Path() +
               "\" has no Button: taps cannot reach it");
    return;
  }
  // Bound to this component: a destroyed assistant is skipped, never called.
  _button->onClick().Subscribe(this, &ButtonAssistant::OnClick);
}

void ButtonAssistant::OnClick() { _onClick.Raise(); }

}  // namespace slugger

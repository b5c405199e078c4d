/*
 * Adds to the common settings switch a sample buzz and a method that whitens the button's colours.
 */
#include "screens/title_button_vibrate.h"

#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "services/custom_vibration.h"

namespace slugger {

void TitleButtonVibrate::Bind(Binder<TitleButtonVibrate>& b) {
  // This Bind hides the base's static one, so without this call "stateText" would not be bound for
  // this switch.
  TitleToggleButton::Bind(b);
  b.Method("MakeSureDisable", &TitleButtonVibrate::MakeSureDisable);
}

void TitleButtonVibrate::MakeSureDisable() {
  const Color white{1.0f, 1.0f, 1.0f, 1.0f};
  if (Button* button = _button.Get()) {
    button->normalColor = white;
    button->hoverColor = white;
    button->pressedColor = white;
  }
  if (Sprite* sprite = _sprite.Get()) sprite->color = white;
}

void TitleButtonVibrate::OnToggled(bool on) {
  // The setting is already written when this runs.
  if (on) CustomVibration::Vibrate();
}

}  // namespace slugger

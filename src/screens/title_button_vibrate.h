// TitleButtonVibrate: the settings switch of vibration; "on" while vibration is on. Turning it on buzzes
// the device once with the plain vibration, as a sample of what the player chose.
#pragma once

#include "core/user_data.h"
#include "platform/scene/binder.h"
#include "screens/title_toggle_button.h"

namespace slugger {

class TitleButtonVibrate : public TitleToggleButton {
 public:
  TitleButtonVibrate() : TitleToggleButton({&UserData::IsVibrate, &UserData::SetIsVibrate, true}) {}

  // Field "stateText" as every switch, and method "MakeSureDisable", for content to wire.
  static void Bind(Binder<TitleButtonVibrate>& b);

  // Sets the button's normal, hover and pressed colours and its sprite's colour to white. Nothing in the
  // game calls it; it is there for content that wants the switch's colours plain.
  void MakeSureDisable();

 protected:
  void OnToggled(bool on) override;
};

}  // namespace slugger

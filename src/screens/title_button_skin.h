// TitleButtonSkin: the title's entry to the character and stadium picker.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class SkinManager;

class TitleButtonSkin : public ButtonAssistant {
 public:
  // Scene-supplied.
  Ref<SkinManager> skinManager;

  // Field "skinManager".
  static void Bind(Binder<TitleButtonSkin>& b);

  // The base click, then the picker shows itself and opens; without a picker it is logged.
  void OnClick() override;
};

}  // namespace slugger

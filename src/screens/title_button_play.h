// TitleButtonPlay: the title's Play button. A tap starts the game through the title, unless a rewarded
// video bought on the title is still playing; then it only logs and the title stays.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class TitleManager;

class TitleButtonPlay : public ButtonAssistant {
 public:
  // Scene-supplied: the title it starts the game through.
  Ref<TitleManager> Title;

  // Field "Title".
  static void Bind(Binder<TitleButtonPlay>& b);

  void OnClick() override;
};

}  // namespace slugger

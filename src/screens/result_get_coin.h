// ResultGetCoin: the results panel's plain claim button: a tap takes the game's metres as coins, one per
// metre.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class NewResultManager;

class ResultGetCoin : public ButtonAssistant {
 public:
  // Scene-supplied: the panel that pays.
  Ref<NewResultManager> newResultManager;

  // Field "newResultManager".
  static void Bind(Binder<ResultGetCoin>& b);

  // The base click, then the panel's GetCoin(false).
  void OnClick() override;
};

}  // namespace slugger

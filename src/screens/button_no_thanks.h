// ButtonNoThanks: a decline button of an offer. Its case names the offer it declines; a tap does only
// what every button does (what declining means is wired to the button's click in the content).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "services/button_assistant.h"

namespace slugger {

class ButtonNoThanks : public ButtonAssistant {
 public:
  enum class QuestionCase { Continue = 0, BonusChest = 1, ItemGet = 2 };

  // Field "_case" ("Continue", "BonusChest", "ItemGet"). Nothing reads it yet.
  static void Bind(Binder<ButtonNoThanks>& b);

  void OnClick() override;

 private:
  QuestionCase _case = QuestionCase::Continue;
};

// Content reads the case by its member name.
void ReadValue(const nlohmann::json& value, ButtonNoThanks::QuestionCase& out, BindContext& context);

}  // namespace slugger

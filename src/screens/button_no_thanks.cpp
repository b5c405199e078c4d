/*
 * Reads a decline button's case from content and passes its tap on to the base class.
 */
#include "screens/button_no_thanks.h"

#include "platform/ui/enum_names.h"

namespace slugger {

void ButtonNoThanks::Bind(Binder<ButtonNoThanks>& b) { b.Field("_case", &ButtonNoThanks::_case); }

void ButtonNoThanks::OnClick() { ButtonAssistant::OnClick(); }

void ReadValue(const nlohmann::json& value, ButtonNoThanks::QuestionCase& out, BindContext& context) {
  size_t index = 0;
  // The names must keep the order of QuestionCase, because the index is cast to it.
  if (ReadEnumName(value, {"Continue", "BonusChest", "ItemGet"}, index, context))
    out = static_cast<ButtonNoThanks::QuestionCase>(index);
}

}  // namespace slugger

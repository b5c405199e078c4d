/*
 * Lets a developer step a stored tuning value up and down or back to its default. Start and the
 * three button methods each change _myValue and then call UpdateTextAndSave, the one place that
 * shows and stores it, so label and store stay in step.
 */
#include "field/value_item.h"

#include <string>

#include "core/main_manager.h"
#include "platform/log/log.h"
#include "platform/text/text_format.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/label.h"

namespace slugger {

void ValueItem::Bind(Binder<ValueItem>& b) {
  b.Field("valueName", &ValueItem::valueName);
  b.Field("valueText", &ValueItem::valueText);
  b.Field("_valueType", &ValueItem::_valueType);
  b.Field("_offsetChange", &ValueItem::_offsetChange);
  b.Method("OnUpvalueClicked", &ValueItem::OnUpvalueClicked);
  b.Method("OnDownValueClicked", &ValueItem::OnDownValueClicked);
  b.Method("ResetValue", &ValueItem::ResetValue);
}

void ValueItem::Start() {
  if (Label* name = valueName.Get()) {
    name->SetText(std::string(TuningValues::KeyOf(_valueType)));
  } else {
    Log::Info("ValueItem " + std::string(TuningValues::KeyOf(_valueType)) +
              ": no valueName label, the key is not shown");
  }
  _myValue = TuningValues::Stored(_valueType);
  UpdateTextAndSave();
}

void ValueItem::OnUpvalueClicked() {
  _myValue += _offsetChange;
  UpdateTextAndSave();
}

void ValueItem::OnDownValueClicked() {
  // Nothing limits the value: a tuning experiment may want zero or a negative value.
  _myValue -= _offsetChange;
  UpdateTextAndSave();
}

void ValueItem::ResetValue() {
  _myValue = TuningValues::DefaultOf(_valueType);
  UpdateTextAndSave();
}

void ValueItem::UpdateTextAndSave() {
  std::string shown;
  if (_valueType == ValueType::POWER) {
    // Only the label and the run's Power get the cut number; _myValue keeps its fraction and is
    // stored with it. At 2.7 the label shows 2 and Power becomes 2, while 2.7 is stored, so steps
    // smaller than 1 still add up.
    const int power = static_cast<int>(_myValue);  // cut toward zero
    shown = FormatText("{0}", power);
    if (MainManager* main = MainManager::Instance()) {
      main->SetPower(static_cast<float>(power));
    } else {
      Log::Warning("ValueItem POWER: no MainManager, Power is not set");
    }
  } else {
    shown = TuningValues::TwoDecimals(_myValue);
  }
  if (Label* text = valueText.Get()) text->SetText(std::move(shown));
  TuningValues::Store(_valueType, _myValue);
}

void ReadValue(const nlohmann::json& value, ValueItem::ValueType& out, BindContext& context) {
  size_t index = 0;
  // The position in this list is cast straight to the enum, so the names must stay in the order of
  // ValueType's members. When no name is read, out keeps the value it had.
  if (ReadEnumName(value,
                   {"BallMass", "Gravity", "ThrowSpeed", "ForwardForce", "ForwardForceOffset", "UpForce",
                    "UpForceOffset", "POWER", "Lvl_B", "Lvl_R", "Lvl_W", "Coin_B", "Coin_R", "Coin_W"},
                   index, context)) {
    out = static_cast<ValueItem::ValueType>(index);
  }
}

}  // namespace slugger

// ValueItem: one row of the developer tuning panel. It shows a tuning value's key and value, steps it up
// or down by its offset, resets it to its default, and stores it; the table of values itself, with its
// keys, defaults and the reading every reader shares, is TuningValues.
#pragma once

#include "core/tuning_values.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;

class ValueItem : public Component {
 public:
  using ValueType = TuningValues::ValueType;

  Ref<Label> valueName;
  Ref<Label> valueText;
  ValueType _valueType = ValueType::BallMass;
  float _offsetChange = 1.0f;

  // Fields "valueName", "valueText", "_valueType" (a member name), "_offsetChange"; methods
  // "OnUpvalueClicked", "OnDownValueClicked", "ResetValue".
  static void Bind(Binder<ValueItem>& b);

  // Shows the key, reads the stored value (default when absent) and shows and stores it.
  void Start() override;

  void OnUpvalueClicked();
  void OnDownValueClicked();
  void ResetValue();
  // POWER shows its value cut to a whole number ("{0}") and sets the run-wide Power to that number;
  // every other value shows two decimals. Then the value is stored under its key.
  void UpdateTextAndSave();

  float MyValue() const { return _myValue; }

 private:
  float _myValue = 0.0f;
};

// Content names the value type by its member name.
void ReadValue(const nlohmann::json& value, ValueItem::ValueType& out, BindContext& context);

}  // namespace slugger

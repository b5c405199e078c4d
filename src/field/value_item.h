// ValueItem: one row of the developer tuning panel, and the one table of the fourteen tuning values the
// feel of the game rests on. Each value lives in the preference store as a float under the name of its
// ValueType member; every reader goes through Stored(), so a reader with no stored key and the panel's
// reset use the same default.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;

class ValueItem : public Component {
 public:
  enum class ValueType {
    BallMass = 0,
    Gravity = 1,
    ThrowSpeed = 2,
    ForwardForce = 3,
    ForwardForceOffset = 4,
    UpForce = 5,
    UpForceOffset = 6,
    POWER = 7,
    Lvl_B = 8,
    Lvl_R = 9,
    Lvl_W = 10,
    Coin_B = 11,
    Coin_R = 12,
    Coin_W = 13,
  };
  static constexpr int VALUE_TYPE_COUNT = 14;

  // The defaults, indexed by ValueType.
  static constexpr std::array<float, VALUE_TYPE_COUNT> DefaultValue = {
      1.0f, -20.0f, 24.0f, 16.0f, 0.45f, 1100.0f, 35.0f, 0.0f, 400.0f, 50.0f, 2.0f, 100.0f, 20.0f, 1.1f};

  // The preference key of a value: its member's name exactly ("BallMass", "POWER", "Lvl_B" ...).
  static std::string_view KeyOf(ValueType type);
  static float DefaultOf(ValueType type);
  // The stored tuning value, or its default when the key is absent or the value makes no sense (not a
  // number, infinite, a mass of zero or less); the latter is logged.
  static float Stored(ValueType type);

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

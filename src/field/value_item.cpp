#include "field/value_item.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/main_manager.h"
#include "core/prefs_utility.h"
#include "platform/log/log.h"
#include "platform/text/text_format.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/label.h"

namespace slugger {
namespace {

constexpr std::array<std::string_view, ValueItem::VALUE_TYPE_COUNT> KEYS = {
    "BallMass", "Gravity",       "ThrowSpeed", "ForwardForce", "ForwardForceOffset",
    "UpForce",  "UpForceOffset", "POWER",      "Lvl_B",        "Lvl_R",
    "Lvl_W",    "Coin_B",        "Coin_R",     "Coin_W"};

size_t IndexOf(ValueItem::ValueType type) { return static_cast<size_t>(type); }

bool IsKnown(ValueItem::ValueType type) { return IndexOf(type) < KEYS.size(); }

// "F2": two decimals with a point, whatever the device's locale.
std::string TwoDecimals(float value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string_view ValueItem::KeyOf(ValueType type) { return IsKnown(type) ? KEYS[IndexOf(type)] : std::string_view(); }

float ValueItem::DefaultOf(ValueType type) { return IsKnown(type) ? DefaultValue[IndexOf(type)] : 0.0f; }

float ValueItem::Stored(ValueType type) {
  if (!IsKnown(type)) {
    Log::Error("ValueItem: unknown value type " + std::to_string(IndexOf(type)));
    return 0.0f;
  }
  const float value = PrefsUtility::LoadFloat(KeyOf(type), DefaultOf(type));
  // Not a number, infinite, or a mass that is none: the physics would turn it into a ball that is not a
  // number and a game that never ends.
  const bool sound = std::isfinite(value) && (type != ValueType::BallMass || value > 0.0f);
  if (sound) return value;
  Log::Warning("ValueItem: the stored " + std::string(KeyOf(type)) + " (" + std::to_string(value) +
               ") makes no sense; its default " + TwoDecimals(DefaultOf(type)) + " is used");
  return DefaultOf(type);
}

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
    name->SetText(std::string(KeyOf(_valueType)));
  } else {
    Log::Info("ValueItem " + std::string(KeyOf(_valueType)) + ": no valueName label, the key is not shown");
  }
  _myValue = Stored(_valueType);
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
  _myValue = DefaultOf(_valueType);
  UpdateTextAndSave();
}

void ValueItem::UpdateTextAndSave() {
  std::string shown;
  if (_valueType == ValueType::POWER) {
    const int power = static_cast<int>(_myValue);  // cut toward zero
    shown = FormatText("{0}", power);
    if (MainManager* main = MainManager::Instance()) {
      main->SetPower(static_cast<float>(power));
    } else {
      Log::Info("ValueItem POWER: no MainManager, Power is not set");
    }
  } else {
    shown = TwoDecimals(_myValue);
  }
  if (Label* text = valueText.Get()) text->SetText(std::move(shown));
  if (!IsKnown(_valueType)) return;
  PrefsUtility::SaveFloat(KeyOf(_valueType), _myValue);
}

void ReadValue(const nlohmann::json& value, ValueItem::ValueType& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value,
                   {"BallMass", "Gravity", "ThrowSpeed", "ForwardForce", "ForwardForceOffset", "UpForce",
                    "UpForceOffset", "POWER", "Lvl_B", "Lvl_R", "Lvl_W", "Coin_B", "Coin_R", "Coin_W"},
                   index, context)) {
    out = static_cast<ValueItem::ValueType>(index);
  }
}

}  // namespace slugger

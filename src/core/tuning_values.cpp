#include "core/tuning_values.h"

#include <cmath>
#include <string>

#include "core/prefs_utility.h"
#include "platform/log/log.h"
#include "platform/text/number_text.h"

namespace slugger {
namespace {

size_t IndexOf(TuningValues::ValueType type) { return static_cast<size_t>(type); }

bool IsKnown(TuningValues::ValueType type) { return IndexOf(type) < TuningValues::KEYS.size(); }

}  // namespace

std::string TuningValues::TwoDecimals(float value) { return FixedText(value, 2); }

std::string_view TuningValues::KeyOf(ValueType type) {
  return IsKnown(type) ? KEYS[IndexOf(type)] : std::string_view();
}

float TuningValues::DefaultOf(ValueType type) { return IsKnown(type) ? DefaultValue[IndexOf(type)] : 0.0f; }

float TuningValues::Stored(ValueType type) {
  // The lines below keep the panel's name: players' reports and the developers' searches know them so.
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

void TuningValues::Store(ValueType type, float value) {
  if (!IsKnown(type)) return;
  PrefsUtility::SaveFloat(KeyOf(type), value);
}

}  // namespace slugger

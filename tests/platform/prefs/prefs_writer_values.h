// The values the kill-test writer (support/prefs_writer.cpp) saves on each iteration, shared with the
// test that checks what survived: 40 keys of all three types, every value derived from the iteration,
// plus the iteration itself. One string is long enough to span several database pages.
#pragma once

#include <cstdint>
#include <string>

#include "platform/prefs/pref_store.h"

namespace slugger::prefs_writer {

constexpr const char* ITERATION_KEY = "iteration";
constexpr int INT_KEYS = 13;
constexpr int FLOAT_KEYS = 13;
constexpr int STRING_KEYS = 13;

inline std::string Key(const char* kind, int k) { return std::string(kind) + "_" + std::to_string(k); }

inline int32_t IntValue(int32_t iteration, int k) { return static_cast<int32_t>(iteration * 1000 + k); }
inline float FloatValue(int32_t iteration, int k) {
  return static_cast<float>(iteration) + 0.125f * static_cast<float>(k);
}
inline std::string StringValue(int32_t iteration, int k) {
  std::string value = "v" + std::to_string(iteration) + "-" + std::to_string(k);
  if (k == 0) {
    std::string longValue;
    while (longValue.size() < 9000) longValue += value + "|";
    return longValue;
  }
  return value;
}

inline void Fill(PrefStore& store, int32_t iteration) {
  store.SetInt(ITERATION_KEY, iteration);
  for (int k = 0; k < INT_KEYS; ++k) store.SetInt(Key("int", k), IntValue(iteration, k));
  for (int k = 0; k < FLOAT_KEYS; ++k) store.SetFloat(Key("float", k), FloatValue(iteration, k));
  for (int k = 0; k < STRING_KEYS; ++k) store.SetString(Key("string", k), StringValue(iteration, k));
}

// The iteration whose whole save the store holds: 0 for an empty store, -1 when the contents are not
// exactly one iteration's values.
inline int32_t WholeSaveIn(const PrefStore& store) {
  if (!store.HasKey(ITERATION_KEY)) {
    bool anyKey = false;
    for (int k = 0; k < INT_KEYS; ++k) anyKey = anyKey || store.HasKey(Key("int", k));
    for (int k = 0; k < FLOAT_KEYS; ++k) anyKey = anyKey || store.HasKey(Key("float", k));
    for (int k = 0; k < STRING_KEYS; ++k) anyKey = anyKey || store.HasKey(Key("string", k));
    return anyKey ? -1 : 0;
  }
  int32_t iteration = store.GetInt(ITERATION_KEY, -1);
  for (int k = 0; k < INT_KEYS; ++k) {
    if (store.GetInt(Key("int", k), -1) != IntValue(iteration, k)) return -1;
  }
  for (int k = 0; k < FLOAT_KEYS; ++k) {
    if (store.GetFloat(Key("float", k), -1.0f) != FloatValue(iteration, k)) return -1;
  }
  for (int k = 0; k < STRING_KEYS; ++k) {
    if (store.GetString(Key("string", k), "?") != StringValue(iteration, k)) return -1;
  }
  return iteration;
}

}  // namespace slugger::prefs_writer

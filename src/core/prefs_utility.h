// Typed reads and writes of player data in the preference store of this run (Prefs::Store()), in the
// text forms stored data relies on. Every load takes the value to return when the key is absent; a
// stored text that does not parse reads as that default too, with a warning naming the key.
// Writes reach the store's memory at once and the device at the store's next Save.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/date_time.h"

namespace slugger {

class PrefsUtility {
 public:
  PrefsUtility() = delete;

  static void SaveInt(std::string_view key, int32_t value);
  static int32_t LoadInt(std::string_view key, int32_t def = 0);
  static void SaveFloat(std::string_view key, float value);
  static float LoadFloat(std::string_view key, float def = 0.0f);
  static void SaveString(std::string_view key, std::string value);
  static std::string LoadString(std::string_view key, std::string def = "");

  // A string: the number's shortest text that reads back exactly, invariant form ("1234.5").
  static void SaveDecimal(std::string_view key, double value);
  static double LoadDecimal(std::string_view key, double def = 0.0);

  // A string: the decimal text of the date-time binary form. Loads come back as local time.
  static void SaveDateTime(std::string_view key, const DateTime& value);
  static DateTime LoadDateTime(std::string_view key, const DateTime& def);

  // A string: the key's name itself for true, "" for false. Loads true when the string is
  // present and not empty, false when present and empty, the default when no string is stored.
  static void SaveBool(std::string_view key, bool value);
  static bool LoadBool(std::string_view key, bool def = false);

  // A string: Base64 of the collection as JSON text. A key that is absent or holds no readable
  // collection of the asked element types loads as an empty collection.
  static void SaveList(std::string_view key, const std::vector<std::string>& list);
  static void SaveList(std::string_view key, const std::vector<int32_t>& list);
  static std::vector<std::string> LoadStringList(std::string_view key);
  static std::vector<int32_t> LoadIntList(std::string_view key);

  static void SaveDictionary(std::string_view key, const std::map<std::string, std::string>& dictionary);
  static void SaveDictionary(std::string_view key, const std::map<std::string, int32_t>& dictionary);
  static std::map<std::string, std::string> LoadStringDictionary(std::string_view key);
  static std::map<std::string, int32_t> LoadIntDictionary(std::string_view key);
};

}  // namespace slugger

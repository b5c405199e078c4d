/*
 * Keeps typed player values in the run's preference store and turns the ones the store has no type
 * for into strings. Ints, floats and plain strings pass straight through; decimals, date-times and
 * bools become short texts. Collections go through SaveJson, which makes JSON text and then
 * Base64, and come back through LoadJson and a check of each element's type. Loads of the
 * converted forms first ask StoredString whether a string is there, so an absent key gives the
 * default or an empty collection without a warning, while an unreadable text logs one.
 */
#include "core/prefs_utility.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/text/number_text.h"

namespace slugger {
namespace {

using Json = nlohmann::json;

// A character's position here is its six-bit value, so the order must agree with Base64Value or
// stored collections stop reading back.
constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four six-bit characters; a remainder of one or
// two bytes is filled with zero bits and '='. "Man" gives "TWFu", and "M" alone gives "TQ==".
std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The cast to uint8_t comes first because char may be signed: a byte above 127 would otherwise
    // widen to a negative number and set bits belonging to its neighbours.
    uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    out += BASE64_ALPHABET[n >> 18];
    out += BASE64_ALPHABET[(n >> 12) & 63];
    out += BASE64_ALPHABET[(n >> 6) & 63];
    out += BASE64_ALPHABET[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += BASE64_ALPHABET[n >> 18];
    out += BASE64_ALPHABET[(n >> 12) & 63];
    out += rest == 2 ? BASE64_ALPHABET[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict: whole groups of four, padding only at the end.
std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int padding = 0;
    // Padding is recognised in the last group only. An '=' anywhere else reaches Base64Value,
    // which gives -1, and the whole text is refused.
    if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      int value = 0;
      // Padded places count as zero bits, so the group still fills 24 bits and the shifts below
      // stay the same. "TQ==" gives 19, 16, 0, 0, whose top eight bits are 77, the letter M.
      if (j < 4 - static_cast<size_t>(padding)) {
        value = Base64Value(text[i + j]);
        if (value < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(value);
    }
    out += static_cast<char>(n >> 16);
    if (padding < 2) out += static_cast<char>((n >> 8) & 255);
    if (padding < 1) out += static_cast<char>(n & 255);
  }
  return out;
}

std::string KeyName(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The string stored under the key, if a string is stored there.
std::optional<std::string> StoredString(std::string_view key) {
  // The type is asked first so that callers can tell an absent key from a stored empty string;
  // LoadBool depends on that difference.
  PrefStore& store = Prefs::Store();
  if (store.TypeOf(key) != PrefStore::ValueType::String) return std::nullopt;
  return store.GetString(key);
}

void SaveJson(std::string_view key, const Json& value) {
  std::string text;
  try {
    // dump throws on text that is not UTF-8, so it runs before the store is touched. An empty list
    // still saves as "[]", stored as "W10=".
    text = value.dump();
  } catch (const Json::exception&) {
    // Only text that is not UTF-8 fails to serialise; the stored value is left as it was.
    Log::Error("preferences: " + KeyName(key) + " not saved, it holds text that is not UTF-8");
    return;
  }
  Prefs::Store().SetString(key, Base64Encode(text));
}

// The JSON under the key; discarded (with a warning) when the text is not Base64 of JSON, null when
// the key holds no string.
Json LoadJson(std::string_view key) {
  std::optional<std::string> stored = StoredString(key);
  if (!stored) return Json();
  std::optional<std::string> text = Base64Decode(*stored);
  // With exceptions turned off, parse reports bad JSON as a discarded value, the same mark given
  // here to text that is not Base64, so one check covers both failures.
  Json value = text ? Json::parse(*text, nullptr, false) : Json(Json::value_t::discarded);
  if (value.is_discarded()) Log::Warning("preferences: " + KeyName(key) + " holds no readable collection");
  return value;
}

void WarnWrongShape(std::string_view key) {
  Log::Warning("preferences: " + KeyName(key) + " holds a collection of other element types");
}

bool IsInt32(const Json& value) {
  // Unsigned values are tested first because is_number_integer is true for them too:
  // 18446744073709551615 read as int64_t would become -1 and pass the range check below.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!value.is_number_integer()) return false;
  int64_t n = value.get<int64_t>();
  return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

template <typename Element>
bool IsElement(const Json& value) {
  if constexpr (std::is_same_v<Element, std::string>) {
    return value.is_string();
  } else {
    return IsInt32(value);
  }
}

template <typename Element>
std::vector<Element> LoadListOf(std::string_view key) {
  // Null and discarded both end in an empty list without a further warning: null means no string
  // was stored, and LoadJson has already reported a discarded value.
  Json value = LoadJson(key);
  if (value.is_null() || value.is_discarded()) return {};
  std::vector<Element> list;
  if (!value.is_array()) {
    WarnWrongShape(key);
    return {};
  }
  for (const Json& element : value) {
    // One unfit element empties the whole result, including those already read, so a caller never
    // gets part of a list. For an int list, [1, 2.5] loads as empty.
    if (!IsElement<Element>(element)) {
      WarnWrongShape(key);
      return {};
    }
    list.push_back(element.get<Element>());
  }
  return list;
}

template <typename Element>
std::map<std::string, Element> LoadDictionaryOf(std::string_view key) {
  Json value = LoadJson(key);
  if (value.is_null() || value.is_discarded()) return {};
  std::map<std::string, Element> dictionary;
  if (!value.is_object()) {
    WarnWrongShape(key);
    return {};
  }
  // As with lists, a single value of the wrong type gives up the whole dictionary.
  for (const auto& [name, element] : value.items()) {
    if (!IsElement<Element>(element)) {
      WarnWrongShape(key);
      return {};
    }
    dictionary.emplace(name, element.template get<Element>());
  }
  return dictionary;
}

}  // namespace

void PrefsUtility::SaveInt(std::string_view key, int32_t value) { Prefs::Store().SetInt(key, value); }
int32_t PrefsUtility::LoadInt(std::string_view key, int32_t def) { return Prefs::Store().GetInt(key, def); }
void PrefsUtility::SaveFloat(std::string_view key, float value) { Prefs::Store().SetFloat(key, value); }
float PrefsUtility::LoadFloat(std::string_view key, float def) { return Prefs::Store().GetFloat(key, def); }
void PrefsUtility::SaveString(std::string_view key, std::string value) {
  Prefs::Store().SetString(key, std::move(value));
}
std::string PrefsUtility::LoadString(std::string_view key, std::string def) {
  return Prefs::Store().GetString(key, std::move(def));
}

void PrefsUtility::SaveDecimal(std::string_view key, double value) {
  // The shortest text never consults the locale, so a device set to a comma-decimal culture writes
  // the same text and reads it back.
  Prefs::Store().SetString(key, ShortestText(value));
}

double PrefsUtility::LoadDecimal(std::string_view key, double def) {
  std::optional<std::string> text = StoredString(key);
  if (!text) return def;
  const std::optional<double> value = ReadDecimal(*text);
  if (!value) {
    Log::Warning("preferences: " + KeyName(key) + " holds no readable decimal number; using the default");
    return def;
  }
  return *value;
}

void PrefsUtility::SaveDateTime(std::string_view key, const DateTime& value) {
  Prefs::Store().SetString(key, std::to_string(value.ToBinary()));
}

DateTime PrefsUtility::LoadDateTime(std::string_view key, const DateTime& def) {
  std::optional<std::string> text = StoredString(key);
  if (!text) return def;
  int64_t binary = 0;
  const char* end = text->data() + text->size();
  auto result = std::from_chars(text->data(), end, binary);
  std::optional<DateTime> value;
  // The whole text must be one number within int64_t: "12x" stops before the end, and an empty or
  // too large text sets an error code. Either leaves value empty, and the default is returned.
  if (result.ec == std::errc() && result.ptr == end) value = DateTime::FromBinary(binary);
  if (!value) {
    Log::Warning("preferences: " + KeyName(key) + " holds no readable date-time; using the default");
    return def;
  }
  return value->ToLocal();
}

void PrefsUtility::SaveBool(std::string_view key, bool value) {
  // Only emptiness is read back, so the key's name serves as a non-empty text for true.
  Prefs::Store().SetString(key, value ? std::string(key) : std::string());
}

bool PrefsUtility::LoadBool(std::string_view key, bool def) {
  std::optional<std::string> text = StoredString(key);
  // Text content does not matter here: a stored "0" or "false" also loads as true.
  return text ? !text->empty() : def;
}

void PrefsUtility::SaveList(std::string_view key, const std::vector<std::string>& list) { SaveJson(key, Json(list)); }
void PrefsUtility::SaveList(std::string_view key, const std::vector<int32_t>& list) { SaveJson(key, Json(list)); }
std::vector<std::string> PrefsUtility::LoadStringList(std::string_view key) { return LoadListOf<std::string>(key); }
std::vector<int32_t> PrefsUtility::LoadIntList(std::string_view key) { return LoadListOf<int32_t>(key); }

void PrefsUtility::SaveDictionary(std::string_view key, const std::map<std::string, std::string>& dictionary) {
  SaveJson(key, Json(dictionary));
}
void PrefsUtility::SaveDictionary(std::string_view key, const std::map<std::string, int32_t>& dictionary) {
  SaveJson(key, Json(dictionary));
}
std::map<std::string, std::string> PrefsUtility::LoadStringDictionary(std::string_view key) {
  return LoadDictionaryOf<std::string>(key);
}
std::map<std::string, int32_t> PrefsUtility::LoadIntDictionary(std::string_view key) {
  return LoadDictionaryOf<int32_t>(key);
}

}  // namespace slugger

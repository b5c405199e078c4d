/*
 * Turns JSON content into field values. ReadFields looks up each member among the bindings and
 * calls its read function, which ends in a ReadValue overload for the field's type. All of them
 * share one BindContext: scoped Step objects lengthen and shorten its pointer so an error names
 * the exact place, and FieldScope marks the field being filled. The readers mostly return nothing,
 * so failure travels through the context's flag, which ReadFields checks after each field.
 */
#include "platform/scene/binder.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

using nlohmann::json;

// JSON pointer escaping of a member name: "~" is "~0" and "/" is "~1".
void AppendToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (char c : token) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
}

constexpr const char* OUT_OF_FLOAT_RANGE = "the number is out of range";

// A JSON number as a float. False when it lies beyond what a float holds (1e39): a plain cast would
// make it infinite, or worse.
bool ToFloat(const json& value, float& out) {
  const double number = value.get<double>();
  // The negated comparison also turns away NaN, for which every ordered comparison is false.
  if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  out = static_cast<float>(number);
  return true;
}

template <int N>
void ReadVector(const json& value, glm::vec<N, float>& out, BindContext& context) {
  static const std::string EXPECTED = "expected an array of " + std::to_string(N) + " numbers";
  if (!value.is_array() || value.size() != static_cast<size_t>(N)) {
    context.Error(EXPECTED);
    return;
  }
  // Components gather in a local, so a bad third number leaves the caller's vector as it was.
  glm::vec<N, float> read{0.0f};
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) {
      context.Error(EXPECTED);
      return;
    }
    if (!ToFloat(value[i], read[i])) {
      // The index joins the pointer only here, since the range error concerns one component while
      // the other errors concern the whole array.
      BindContext::Step step(context, static_cast<size_t>(i));
      context.Error(OUT_OF_FLOAT_RANGE);
      return;
    }
  }
  out = read;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr const char* COLOR_EXPECTED = "expected a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB(AA)\"";

// The text is "#" plus three or four pairs of hex digits, and alpha stays 1 when its pair is
// absent. The target is written only after every digit has proved valid.
bool ReadColorText(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // i steps over pairs: in "#FF8000", i = 2 reads "80", which is 8 * 16 + 0 = 128, and stores 128
  // / 255, about 0.5, in channel 1. For seven characters the loop ends at i = 6.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ReadColorArray(const json& value, Color& out) {
  if (value.size() != 3 && value.size() != 4) return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < value.size(); ++i) {
    float channel = 0.0f;
    if (!value[i].is_number() || !ToFloat(value[i], channel)) return false;
    if (!(channel >= 0.0f && channel <= 1.0f)) return false;
    channels[i] = channel;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

constexpr const char* CURVE_KEY_EXPECTED = "expected a key: [t, v] or {\"t\": .., \"v\": .., \"in\": .., \"out\": ..}";

// Fills one key from either form and returns false once an error is reported. The array form sets
// only time and value, so the tangents keep the key's defaults, as they do when the object form
// omits them.
bool ReadCurveKey(const json& item, Curve::Key& key, BindContext& context) {
  if (item.is_array()) {
    if (item.size() != 2 || !item[0].is_number() || !item[1].is_number()) {
      context.Error(CURVE_KEY_EXPECTED);
      return false;
    }
    for (size_t i = 0; i < 2; ++i) {
      if (!ToFloat(item[i], i == 0 ? key.time : key.value)) {
        BindContext::Step step(context, i);
        context.Error(OUT_OF_FLOAT_RANGE);
        return false;
      }
    }
    return true;
  }
  if (!item.is_object()) {
    context.Error(CURVE_KEY_EXPECTED);
    return false;
  }
  bool hasTime = false;
  bool hasValue = false;
  for (const auto& [name, member] : item.items()) {
    BindContext::Step step(context, name);
    // Stays null for "in" and "out", which are told apart by name once the number has been read.
    float* target = nullptr;
    if (name == "t") {
      hasTime = true;
      target = &key.time;
    } else if (name == "v") {
      hasValue = true;
      target = &key.value;
    } else if (name != "in" && name != "out") {
      context.Error("unknown member of a curve key (known: t, v, in, out)");
      return false;
    }
    if (!member.is_number()) {
      context.Error("expected a number");
      return false;
    }
    float number = 0.0f;
    if (!ToFloat(member, number)) {
      context.Error(OUT_OF_FLOAT_RANGE);
      return false;
    }
    if (target) {
      *target = number;
    } else if (name == "in") {
      key.inTangent = number;
    } else {
      key.outTangent = number;
    }
  }
  // The member steps have ended by now, so this error points at the key itself.
  if (!hasTime || !hasValue) {
    context.Error("a curve key needs both \"t\" and \"v\"");
    return false;
  }
  return true;
}

}  // namespace

void BindContext::Error(std::string_view message) {
  // Only the first error gets through. The flag may be shared between contexts by ShareFailure, in
  // which case an error in one file also silences the others. At the root the pointer is empty and
  // is left out of the line.
  if (*_failed) return;
  *_failed = true;
  std::string line = _file;
  if (!_pointer.empty()) line += ": " + _pointer;
  line += ": ";
  line += message;
  Log::Error(line);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the loader's override keeps both by moving them
void BindContext::ResolveLater(std::string, std::function<void(Object*)>) {
  Error("references to objects are not possible here (only in scenes and templates)");
}

void BindContext::CheckLater(std::function<void()> check) { check(); }

bool BindContext::Failed() const { return *_failed; }

BindContext::FieldScope::FieldScope(BindContext& context, const void* target, const FieldBinding& binding)
    : _context(context), _outermost(context._field.target == nullptr) {
  // A nested read finds a field already marked and leaves it alone, so the key stays that of the
  // outer field and FieldWritten runs once for it.
  if (!_outermost) return;
  context._field = {target, &binding};
  context.FieldWritten(context._field);
}

BindContext::FieldScope::~FieldScope() {
  // Only the scope that set the key clears it; a nested one doing so would unmark the outer field
  // too early.
  if (_outermost) _context._field = {};
}

BindContext::Step::Step(BindContext& context, std::string_view member)
    : _context(context), _restore(context._pointer.size()) {
  AppendToken(context._pointer, member);
}

BindContext::Step::Step(BindContext& context, size_t index) : _context(context), _restore(context._pointer.size()) {
  context._pointer += '/';
  context._pointer += std::to_string(index);
}

BindContext::Step::~Step() { _context._pointer.resize(_restore); }

void ReadValue(const json& value, int& out, BindContext& context) {
  if (value.is_number_integer()) {
    // Unsigned values are compared as uint64_t, because one above the int64_t range would not
    // survive a signed read. 2147483648 fails here, one past the largest 32-bit int.
    if (value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                                   : (value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                      value.get<int64_t>() <= std::numeric_limits<int>::max())) {
      out = value.get<int>();
    } else {
      context.Error("the whole number is out of range");
    }
    return;
  }
  // A number written with a fraction or exponent, even 1.0, is not an integer to the JSON library
  // and gets the first message.
  context.Error(value.is_number() ? "expected a whole number" : "expected a number");
}

void ReadValue(const json& value, float& out, BindContext& context) {
  if (!value.is_number()) {
    context.Error("expected a number");
    return;
  }
  if (!ToFloat(value, out)) context.Error(OUT_OF_FLOAT_RANGE);
}

void ReadValue(const json& value, bool& out, BindContext& context) {
  if (!value.is_boolean()) {
    context.Error("expected true or false");
    return;
  }
  out = value.get<bool>();
}

void ReadValue(const json& value, std::string& out, BindContext& context) {
  if (!value.is_string()) {
    context.Error("expected a text");
    return;
  }
  out = value.get<std::string>();
}

void ReadValue(const json& value, glm::vec2& out, BindContext& context) { ReadVector<2>(value, out, context); }
void ReadValue(const json& value, glm::vec3& out, BindContext& context) { ReadVector<3>(value, out, context); }
void ReadValue(const json& value, glm::vec4& out, BindContext& context) { ReadVector<4>(value, out, context); }

void ReadValue(const json& value, Color& out, BindContext& context) {
  // Any value that is neither text nor array fails without being read. Both helpers leave the
  // colour alone on failure, and one message covers every cause.
  const bool read =
      value.is_string() ? ReadColorText(value.get<std::string>(), out) : value.is_array() && ReadColorArray(value, out);
  if (!read) context.Error(COLOR_EXPECTED);
}

void ReadValue(const json& value, Curve& out, BindContext& context) {
  if (!value.is_array()) {
    context.Error("expected a curve: an array of keys [t, v] or {\"t\", \"v\", \"in\", \"out\"}");
    return;
  }
  // The curve is replaced only after every key has been read, so a bad key leaves the old one. An
  // empty array gives a curve without keys.
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < value.size(); ++i) {
    BindContext::Step step(context, i);
    Curve::Key key;
    if (!ReadCurveKey(value[i], key, context)) return;
    keys.push_back(key);
  }
  out = Curve(std::move(keys));
}

void ReadArray(const json& value, BindContext& context,
               const std::function<void(size_t index, const json& item)>& element) {
  if (!value.is_array()) {
    context.Error("expected an array");
    return;
  }
  // The loop does not stop at a failed element; later ones are still visited, but their errors go
  // unlogged.
  for (size_t i = 0; i < value.size(); ++i) {
    BindContext::Step step(context, i);
    element(i, value[i]);
  }
}

size_t ArraySize(const json& value) { return value.is_array() ? value.size() : 0; }

// False means either null or a wrong type; only the context's failure flag tells them apart.
bool ReadPath(const json& value, std::string& path, BindContext& context) {
  if (value.is_null()) return false;
  if (!value.is_string()) {
    context.Error("expected a path text (or null for no reference)");
    return false;
  }
  path = value.get<std::string>();
  return true;
}

// Stops at the first failure, and fields filled before it keep their new values.
bool ReadFields(void* target, const std::vector<FieldBinding>& fields, const json& values, BindContext& context,
                std::string_view owner) {
  if (!values.is_object()) {
    context.Error("expected an object of field values");
    return false;
  }
  for (const auto& [name, value] : values.items()) {
    // Covers the lookup as well as the read, so an unknown field is reported at its own name.
    BindContext::Step step(context, name);
    const FieldBinding* field = nullptr;
    for (const auto& candidate : fields) {
      if (candidate.name == name) {
        field = &candidate;
        break;
      }
    }
    if (!field) {
      std::string message = "unknown field \"" + name + "\"";
      if (!owner.empty()) message += " of " + std::string(owner);
      context.Error(message);
      return false;
    }
    {
      // The inner block ends the scope right after the read, so the next member can mark its own
      // field.
      BindContext::FieldScope scope(context, target, *field);
      field->read(target, value, context);
    }
    if (context.Failed()) return false;
  }
  // Asks the context again because it may have failed before this call, which an empty object
  // would otherwise report as success.
  return !context.Failed();
}

}  // namespace slugger

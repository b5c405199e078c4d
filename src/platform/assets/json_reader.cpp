/*
 * Recursive descent over the text with one cursor that moves forward only. Value looks at the
 * first byte and hands over to the method for that kind of value; Object and Array call Value
 * again for what they hold, one depth further down. Each method leaves the cursor just past what
 * it accepted. A false goes straight up through the callers and ends the parse, so no method
 * restores the cursor or clears what it has built.
 */
#include "platform/assets/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include <fast_float/fast_float.h>
#include <nlohmann/json.hpp>

namespace slugger {
namespace {

using nlohmann::json;

class Reader {
 public:
  // Both pointers point into the caller's text, which must outlive the reader.
  explicit Reader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

  bool Document(json& out) {
    SkipSpace();
    // The document itself is depth 0 and each container adds one, so 256 nested arrays are read
    // and the 257th declines.
    if (!Value(out, 0)) return false;
    SkipSpace();
    return _at == _end;
  }

 private:
  void SkipSpace() {
    while (_at < _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  bool Literal(std::string_view word) {
    // The length is compared first, so the view never reaches past the end of the text.
    if (static_cast<size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
  }

  bool Value(json& out, int depth) {
    if (_at == _end) return false;
    switch (*_at) {
      case '{': return Object(out, depth + 1);
      case '[': return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      // The value is set before the word is checked; a wrong word fails the whole parse, so it
      // does no harm. "truex" passes here and declines when the caller finds the x.
      case 't': out = true; return Literal("true");
      case 'f': out = false; return Literal("false");
      case 'n': out = nullptr; return Literal("null");
      // Number also refuses bytes that start no value: in "[1,]" it is given the "]" and declines.
      default: return Number(out);
    }
  }

  bool Object(json& out, int depth) {
    if (depth > JsonReader::MAX_DEPTH) return false;
    ++_at;
    out = json::object();
    json::object_t& members = *out.get_ptr<json::object_t*>();
    SkipSpace();
    // The empty object is taken here because the loop insists on a key, which is also why a comma
    // before "}" declines.
    if (_at < _end && *_at == '}') {
      ++_at;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (_at == _end || *_at != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (_at == _end || *_at != ':') return false;
      ++_at;
      SkipSpace();
      // A key given twice keeps its last value, as the library's reader does.
      json& member = members[std::move(key)];
      member = json();
      if (!Value(member, depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == '}') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  bool Array(json& out, int depth) {
    if (depth > JsonReader::MAX_DEPTH) return false;
    ++_at;
    out = json::array();
    json::array_t& items = *out.get_ptr<json::array_t*>();
    SkipSpace();
    if (_at < _end && *_at == ']') {
      ++_at;
      return true;
    }
    for (;;) {
      SkipSpace();
      // The element is built in place. Its reference holds during the nested call, since items
      // grows again only on the next turn.
      if (!Value(items.emplace_back(), depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == ']') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  // Plain runs are copied whole; the short escapes are read, and a \u escape or a byte beyond ASCII
  // that is not well-formed UTF-8 declines.
  bool String(std::string& out) {
    ++_at;
    for (;;) {
      // Text between escapes is appended in one piece: ab\ncd gives three appends, "ab", the
      // newline and "cd".
      const char* run = _at;
      while (_at < _end) {
        const auto byte = static_cast<unsigned char>(*_at);
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
        ++_at;
      }
      out.append(run, static_cast<size_t>(_at - run));
      if (_at == _end) return false;
      const auto byte = static_cast<unsigned char>(*_at);
      if (byte == '"') {
        ++_at;
        return true;
      }
      // JSON allows control characters in a string only as escapes, so a raw newline or tab
      // declines.
      if (byte < 0x20) return false;
      if (byte >= 0x80) {
        if (!Utf8Sequence(out)) return false;
        continue;
      }
      if (++_at == _end) return false;
      switch (*_at) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
      }
      ++_at;
    }
  }

  // One well-formed UTF-8 sequence (no overlong forms, no surrogates, nothing past U+10FFFF), copied.
  bool Utf8Sequence(std::string& out) {
    // Plain char may be signed, and a byte such as 0xC2 would then compare as negative.
    const auto at = [this](ptrdiff_t i) { return static_cast<unsigned char>(_at[i]); };
    const ptrdiff_t left = _end - _at;
    const unsigned char lead = at(0);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // Only the second byte's range depends on the lead: E0 A0 80 is U+0800, the first to need
      // three bytes, and ED 9F BF is U+D7FF, the last before the surrogates.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Checked before the bytes after the lead are read, as the text may end inside a sequence.
    if (left < length) return false;
    if (at(1) < low || at(1) > high) return false;
    for (int i = 2; i < length; ++i) {
      if (at(i) < 0x80 || at(i) > 0xBF) return false;
    }
    out.append(_at, static_cast<size_t>(length));
    _at += length;
    return true;
  }

  // The grammar's number; integers without a fraction or exponent as the library types them (unsigned
  // when not negative, signed when negative), others as doubles. Any that does not fit declines.
  bool Number(json& out) {
    const char* start = _at;
    bool integer = true;
    if (_at < _end && *_at == '-') ++_at;
    if (_at == _end) return false;
    // A leading zero stands alone: "012" reads as 0, and the caller declines at the 1.
    if (*_at == '0') {
      ++_at;
    } else if (*_at >= '1' && *_at <= '9') {
      while (_at < _end && *_at >= '0' && *_at <= '9') ++_at;
    } else {
      return false;
    }
    if (_at < _end && *_at == '.') {
      integer = false;
      ++_at;
      if (_at == _end || *_at < '0' || *_at > '9') return false;
      while (_at < _end && *_at >= '0' && *_at <= '9') ++_at;
    }
    if (_at < _end && (*_at == 'e' || *_at == 'E')) {
      integer = false;
      ++_at;
      if (_at < _end && (*_at == '+' || *_at == '-')) ++_at;
      if (_at == _end || *_at < '0' || *_at > '9') return false;
      while (_at < _end && *_at >= '0' && *_at <= '9') ++_at;
    }
    if (integer && *start == '-') {
      int64_t value = 0;
      const auto [end, error] = std::from_chars(start, _at, value);
      // -9223372036854775808 still fits; one lower is reported as out of range and declines
      // instead of becoming a double.
      if (error != std::errc() || end != _at) return false;
      out = value;
      return true;
    }
    if (integer) {
      uint64_t value = 0;
      const auto [end, error] = std::from_chars(start, _at, value);
      if (error != std::errc() || end != _at) return false;
      out = value;
      return true;
    }
    // The browser's C++ library reads no floating-point numbers with std::from_chars; this reader gives
    // an infinity for a number too large, which is declined as std::from_chars declines it.
    double value = 0.0;
    const auto [end, error] = fast_float::from_chars(start, _at, value);
    // The conversion must end exactly where the grammar walk above ended.
    if (error != std::errc() || end != _at || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  const char* _at;
  const char* _end;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::json& out) { return Reader(text).Document(out); }

}  // namespace slugger

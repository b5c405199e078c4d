// JsonReader: a quick reader for the game's content files, building the same document the JSON library
// builds from the same text. The library's reader keeps every token's text for its error messages and
// reads numbers through the C library, which makes it the larger part of loading a start's megabyte of
// content; this one reads strings in runs and numbers with std::from_chars. It declines (returns false)
// wherever the outcome could differ in the least from the library's, so the caller parses declined text
// with the library, which then gives its own result or its own error: malformed text, a byte order mark,
// escapes beyond the plain ones, numbers out of a double's range, nesting deeper than MAX_DEPTH.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace slugger {

class JsonReader {
 public:
  JsonReader() = delete;

  static constexpr int MAX_DEPTH = 256;

  // The document of `text` into `out`; false (with `out` unspecified) where it declines.
  static bool Parse(std::string_view text, nlohmann::json& out);
};

}  // namespace slugger

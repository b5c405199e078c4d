// UTF-8 decoding for text measurement and line breaking.
#pragma once

#include <cstddef>
#include <string_view>

namespace slugger {

// The code point starting at `position`, which moves past it. A malformed or cut-off sequence reads as
// U+FFFD and skips one byte, so any bytes can be walked.
char32_t DecodeUtf8(std::string_view text, size_t& position);

// Chinese, Japanese and Korean ideographs, syllables, their punctuation and full-width forms: text in
// which a line may break between any two characters.
bool IsCjk(char32_t character);

// Punctuation that must not begin a line (closing brackets, full stops, commas ...).
bool IsNoBreakBefore(char32_t character);

}  // namespace slugger

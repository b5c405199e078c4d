// Localization: the interface language and its texts by key. The tables are content files,
// content/Localization/<language>.json, each a flat object of key to text; "en" and "zh" exist. A table
// is read the first time its language is used. The language, the tables read and the keys already
// reported missing belong to the current device (Device::RunState), like the system language they follow,
// so the next device in the process starts in "en" with nothing read. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/event/event.h"

namespace slugger {

class Localization {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "en";

  // Switches the language ("en" or "zh") and raises OnLanguageChanged when it changed. A language
  // without a readable table is logged and "en" is used instead.
  static void SetLanguage(std::string language);
  // "en" until a language is set.
  static const std::string& Language();

  // The text of `key` in the current language. A missing key logs a warning (once per key and language)
  // and returns the key itself, so the gap shows on screen rather than as an empty label.
  static std::string Get(std::string_view key);
  static bool Has(std::string_view key);

  // Raised after the language changed; labels with a key take their new text from it.
  static Sink<>& OnLanguageChanged();
};

}  // namespace slugger

// The quick content reader: on every content file of the game, and on text chosen to sit at the edges
// of the grammar and of the number types, it either builds exactly the document the JSON library builds
// (the same types, the same bits of every double) or declines; it never accepts what the library rejects.
#include "platform/assets/json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace slugger {
namespace {

using nlohmann::json;

// Equal in type and value all the way down; doubles bit for bit (so -0.0 is not 0.0).
bool SameDocument(const json& a, const json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case json::value_t::object: {
      if (a.size() != b.size()) return false;
      for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
        if (it.key() != other.key() || !SameDocument(it.value(), other.value())) return false;
      }
      return true;
    }
    case json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (!SameDocument(a[i], b[i])) return false;
      }
      return true;
    }
    case json::value_t::number_float: {
      const double x = a.get<double>();
      const double y = b.get<double>();
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: return a == b;
  }
}

// What the library makes of the text: its document, or discarded when it rejects it.
json LibraryReads(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::exception&) {
    return json(json::value_t::discarded);
  }
}

struct ContentFile {
  std::filesystem::path path;
  std::string text;
};

// Every JSON file of the game's content, written by hand and generated.
std::vector<ContentFile> ContentFiles() {
  std::vector<ContentFile> files;
  for (const char* root : {SLUGGER_CONTENT_DIR, SLUGGER_GENERATED_CONTENT_DIR}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::stringstream text;
      text << file.rdbuf();
      files.push_back({entry.path(), text.str()});
    }
  }
  return files;
}

TEST(JsonReaderTest, EveryContentFileReadsAsTheLibraryReadsIt) {
  const std::vector<ContentFile> files = ContentFiles();
  for (const ContentFile& file : files) {
    json quick;
    ASSERT_TRUE(JsonReader::Parse(file.text, quick)) << file.path << ": the game's content is read quickly";
    EXPECT_TRUE(SameDocument(quick, json::parse(file.text))) << file.path;
  }
  EXPECT_GT(files.size(), 50u);
}

// Both readers keep the last of two fields of the same name, so a field named twice (two objects run
// together by a bad merge, say) would silently drop the first: no content file may name one twice.
TEST(JsonReaderTest, NoContentObjectNamesAFieldTwice) {
  for (const ContentFile& file : ContentFiles()) {
    std::vector<std::set<std::string>> open;  // the field names of each object being read, innermost last
    const json::parser_callback_t note = [&](int, json::parse_event_t event, json& parsed) {
      if (event == json::parse_event_t::object_start) open.emplace_back();
      if (event == json::parse_event_t::object_end) open.pop_back();
      if (event == json::parse_event_t::key) {
        const std::string name = parsed.get<std::string>();
        EXPECT_TRUE(open.back().insert(name).second) << file.path << " names \"" << name << "\" twice in one object";
      }
      return true;
    };
    EXPECT_FALSE(json::parse(file.text, note).is_discarded()) << file.path;
  }
}

TEST(JsonReaderTest, EdgesEitherAgreeWithTheLibraryOrDecline) {
  const std::vector<std::string> texts = {
      // numbers and their types
      "0", "-0", "7", "-7", "1.0", "-0.0", "1e2", "1E+2", "2.5e-3", "0.1", "123456789.123456789",
      "18446744073709551615", "18446744073709551616", "9223372036854775807", "-9223372036854775808",
      "-9223372036854775809", "1e308", "1e309", "1e-400", "4.9e-324", "01", "1.", ".5", "-", "+1", "1e", "0x10",
      "1.5e+", "NaN", "Infinity",
      // strings
      R"("plain")", R"("tab\tquote\"slash\/back\\")", R"("\u00e9")", R"("\ud83d\ude00")", R"("\ud800")",
      "\"caf\xC3\xA9\"", "\"\xE5\x85\xA8\xE5\x9E\x92\xE6\x89\x93\"", "\"\xF0\x9F\x98\x80\"", "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\x80\"", "\"a\nb\"", R"("\x")", "\"open",
      // structure
      "{}", "[]", " { \"a\" : [1, 2, {\"b\": null}], \"c\": true, \"d\": false } ", R"({"k": 1, "k": 2})",
      R"({"b": 1, "a": 2})", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{1: 2}", "[", "]", "", "   ",
      "\xEF\xBB\xBF{}", "{} x", "[true, false, null]", "[tru]", "nul", std::string(300, '[') + std::string(300, ']'),
      std::string(100, '[') + std::string(100, ']')};
  for (const std::string& text : texts) {
    const json library = LibraryReads(text);
    json quick;
    if (!JsonReader::Parse(text, quick)) continue;  // declined: the library reads it
    EXPECT_FALSE(library.is_discarded()) << "accepted what the library rejects: " << text;
    EXPECT_TRUE(SameDocument(quick, library))
        << text << " read as " << quick.dump() << ", the library reads " << library.dump();
  }
  // The common cases are not declined.
  for (const char* text : {"-0", "18446744073709551615", "-9223372036854775808", "2.5e-3", "\"caf\xC3\xA9\"",
                           R"({"k": 1, "k": 2})", R"("tab\tquote\"")"}) {
    json quick;
    EXPECT_TRUE(JsonReader::Parse(text, quick)) << text;
  }
}

}  // namespace
}  // namespace slugger

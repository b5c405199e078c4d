/*
 * Turns resource paths into files under the content roots and keeps the parsed documents. Read
 * does the main work: cache, path check, root search, then the quick reader with the library
 * behind it. RootOf and DisplayName do not check the path, so callers that open or test a file run
 * IsResourcePath first. Failures travel up as text in `error`, and FillAsset is where a failed
 * read gets logged.
 */
#include "platform/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/json_reader.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

// The extension is appended, not replaced, so a dot in a name survives: "UI/v1.2" becomes
// "UI/v1.2.json".
std::filesystem::path FilePath(const std::string& root, std::string_view path) {
  return std::filesystem::path(root) / (std::string(path) + ".json");
}

// Walks a document without keeping it, to learn where parsing stops: the JSON pointer of the value the
// parser was reading, and its text. The library's own failure names a line and column at best, and for
// a number too large for a double (1e400) not even that.
class WhereParsingStops : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Values are dropped; each one, whatever its type, goes through Value so that an enclosing
  // array's index moves on.
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    _open.push_back({true, {}, 0});
    return true;
  }
  bool key(string_t& name) override {
    _open.back().key = name;
    return true;
  }
  bool end_object() override {
    // Popped first, so that Value counts the closed object in its parent and not in itself.
    _open.pop_back();
    return Value();
  }
  bool start_array(std::size_t) override {
    _open.push_back({false, {}, 0});
    return true;
  }
  bool end_array() override {
    _open.pop_back();
    return Value();
  }
  // Returning false stops the parser with _open as it stood, which is what Pointer reads
  // afterwards.
  bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::json::exception&) override {
    _token = lastToken;
    return false;
  }

  // "" for the document itself, else "/sprites/3/x" (with "~" and "/" in names escaped).
  std::string Pointer() const {
    // For {"sprites":[{},{},{},{"x":1e400}]} three closed objects have moved the index to 3, so
    // the open levels give "sprites", 3 and "x".
    std::string pointer;
    for (const Open& open : _open) {
      pointer += '/';
      if (!open.isObject) {
        pointer += std::to_string(open.index);
        continue;
      }
      // Escaping one character at a time keeps the "~" written for a "/" from being escaped again:
      // "a/b~" gives "a~1b~0".
      for (char c : open.key) pointer += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return pointer;
  }
  const std::string& Token() const { return _token; }

 private:
  struct Open {
    bool isObject;
    std::string key;
    size_t index;  // arrays: how many elements came before the one being read
  };
  bool Value() {
    // In an object the key names the place, and a top-level value has nothing open, so neither
    // counts.
    if (!_open.empty() && !_open.back().isObject) ++_open.back().index;
    return true;
  }

  std::vector<Open> _open;
  std::string _token;
};

}  // namespace

Resources::Resources() : Resources(std::vector<std::string>{SLUGGER_CONTENT_DIR, SLUGGER_GENERATED_CONTENT_DIR}) {}

Resources::Resources(std::string contentRoot) : Resources(std::vector<std::string>{std::move(contentRoot)}) {}

Resources::Resources(std::vector<std::string> contentRoots) : _roots(std::move(contentRoots)) {
  // RootOf and LocateFile use the first root without a check, so the list must never be empty.
  if (_roots.empty()) _roots.emplace_back(".");
  // A path ending in "/" has an empty filename, which would lose the folder in messages. A root of
  // just "/" is kept.
  for (std::string& root : _roots) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
  }
}

Resources::~Resources() = default;

bool Resources::IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // "UI/Shop" gives "UI" with start at 3, then "Shop" up to 7, and start becomes 8, past the size,
  // which ends the loop. Segments are compared whole, so a name like "..x" passes.
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = slash + 1;
  }
  return true;
}

const std::string& Resources::RootOf(std::string_view path) const {
  std::error_code error;
  for (const std::string& root : _roots) {
    // With an error code, a file system failure counts as "not here" and the search goes on, where
    // the other overload would throw.
    if (std::filesystem::is_regular_file(FilePath(root, path), error)) return root;
  }
  return _roots.front();
}

bool Resources::Exists(std::string_view path) const {
  if (!IsResourcePath(path)) return false;
  std::error_code error;
  // RootOf falls back to the first root when none holds the file, so its answer still has to be
  // tested.
  return std::filesystem::is_regular_file(FilePath(RootOf(path), path), error);
}

std::string Resources::DisplayName(std::string_view path) const {
  const std::string folder = std::filesystem::path(RootOf(path)).filename().string();
  return (folder.empty() ? std::string() : folder + "/") + std::string(path) + ".json";
}

bool Resources::LocateFile(std::string_view address, std::string& path, std::string& error) const {
  if (!IsResourcePath(address)) {
    error = "\"" + std::string(address) + "\" is not a content address (a relative path such as \"UI/Atlas.png\")";
    return false;
  }
  std::error_code code;
  for (const std::string& root : _roots) {
    // The address already carries its extension, so FilePath, which adds ".json", is not used.
    const std::filesystem::path candidate = std::filesystem::path(root) / std::string(address);
    if (std::filesystem::is_regular_file(candidate, code)) {
      path = candidate.string();
      return true;
    }
  }
  const std::string folder = std::filesystem::path(_roots.front()).filename().string();
  error = (folder.empty() ? std::string() : folder + "/") + std::string(address) + " is missing";
  return false;
}

const nlohmann::json* Resources::Read(std::string_view path, std::string& error) {
  // Only paths that passed the check below are ever stored, so a hit needs none. Failures are not
  // stored: the next call tries the file again. A hit leaves `error` untouched.
  if (auto cached = _documents.find(path); cached != _documents.end()) return cached->second.get();
  if (!IsResourcePath(path)) {
    error = "\"" + std::string(path) + "\" is not a resource path (a relative path such as \"UI/Shop\")";
    return nullptr;
  }
  std::ifstream file(FilePath(RootOf(path), path), std::ios::binary);
  if (!file) {
    error = DisplayName(path) + " is missing";
    return nullptr;
  }
  std::ostringstream text;
  // An empty file leaves the contents empty, which both parsers refuse, so it is reported as a
  // syntax error.
  text << file.rdbuf();
  const std::string contents = std::move(text).str();
  auto document = std::make_unique<nlohmann::json>();
  try {
    // The quick reader builds what the library would; what it declines, the library reads (and reports).
    if (!JsonReader::Parse(contents, *document)) *document = nlohmann::json::parse(contents);
  } catch (const nlohmann::json::parse_error& failure) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the library's tag.
    std::string_view what = failure.what();
    if (const size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
    error = DisplayName(path) + ": JSON syntax: " + std::string(what);
    return nullptr;
  } catch (const nlohmann::json::exception&) {
    // Well-formed, but a number beyond what a double holds (the only other failure parsing reports).
    WhereParsingStops where;
    nlohmann::json::sax_parse(contents, &where);
    // Empty when the number is the whole document; the message then leaves the place out.
    const std::string pointer = where.Pointer();
    error = DisplayName(path) + (pointer.empty() ? "" : ": " + pointer) + ": the number " + where.Token() +
            " is out of range";
    return nullptr;
  }
  // Taken before the move. The map owns the document through a pointer, so this address stays good
  // as more entries are added.
  const nlohmann::json* parsed = document.get();
  _documents.emplace(std::string(path), std::move(document));
  return parsed;
}

bool Resources::FillAsset(std::string_view path, const std::function<bool(const nlohmann::json&, BindContext&)>& fill) {
  std::string error;
  const nlohmann::json* document = Read(path, error);
  if (!document) {
    Log::Error("Asset \"" + std::string(path) + "\" cannot be loaded: " + error);
    return false;
  }
  BindContext context(DisplayName(path));
  // What fill returns is passed on as it is; a false from it adds no log line here.
  return fill(*document, context);
}

}  // namespace slugger

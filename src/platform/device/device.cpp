/*
 * Holds what the game knows of the machine it runs on: language, screen and window size, data
 * directory, and requests to the system such as links, clipboard, sharing and screenshots. One
 * device is current at a time through a shared InstalledService, which a Use object fills and
 * later restores. Locale names are split into lower-case parts, from which both the language kind
 * and the two-letter text language follow. Size changes are stored in full before listeners hear
 * of them, and outward requests are recorded or passed to handlers.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/installed_service.h"

namespace slugger {
namespace {

// A function-local static is built on first use, so it is ready even when called while other
// globals are still being initialised.
InstalledService<Device>& Installed() {
  static InstalledService<Device> installed;
  return installed;
}

// A variable set to nothing counts as unset, which lets LocaleFromEnvironment go on to the next
// one.
std::string NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::string();
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The cast to unsigned char is required: tolower is undefined for the negative values that bytes
  // above 127 may have as char.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The parts of a locale name before its encoding and modifier: "zh_Hant_TW.UTF-8@x" -> zh, hant, tw.
std::vector<std::string> LocaleParts(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t begin = 0;
  // `<=` makes an empty name yield one empty part, so callers may use front() without a check. For
  // "zh_TW" the parts end at 2 and 5, and begin = 6 stops the loop.
  while (begin <= locale.size()) {
    const size_t end = std::min(locale.find_first_of("_-", begin), locale.size());
    parts.push_back(Lowered(locale.substr(begin, end - begin)));
    begin = end + 1;
  }
  return parts;
}

bool IsChinese(Device::Language language) {
  return language == Device::Language::ChineseSimplified || language == Device::Language::ChineseTraditional;
}

}  // namespace

Device::Device(std::filesystem::path dataDir, std::string language)
    : _dataDir(std::move(dataDir)), _languageKind(LanguageOfLocale(language)) {
  // Both Chinese scripts share "zh"; the rest, Japanese included, get "en", while _languageKind
  // keeps the finer answer.
  _language = IsChinese(_languageKind) ? "zh" : "en";
  const std::string code = LocaleParts(language).front();
  // An empty, "C" or "POSIX" locale names no language, so it falls back to English without a
  // warning.
  if (!IsChinese(_languageKind) && code != "en" && code != "c" && code != "posix" && !code.empty()) {
    Log::Warning("system language \"" + language + "\" is not supported; using \"en\"");
  }
}

Device& Device::Current() {
  return Installed().CurrentOr("no device installed; using a headless device without a data directory", [] {
    return std::make_unique<Device>(std::filesystem::path(), LocaleFromEnvironment());
  });
}

bool Device::HasCurrent() { return Installed().HasCurrent(); }

// Keeps what Install returned, for the destructor to hand to Restore.
Device::Use::Use(Device& device) : _previous(Installed().Install(device)) {}

Device::Use::~Use() { Installed().Restore(_previous); }

std::string Device::LocaleFromEnvironment() {
  // The first of these that is set decides, as it does for the C library's messages.
  std::string locale = NonEmptyEnv("LC_ALL");
  if (locale.empty()) locale = NonEmptyEnv("LC_MESSAGES");
  if (locale.empty()) locale = NonEmptyEnv("LANG");
  return locale;
}

std::string Device::LanguageFromEnvironment() {
  return IsChinese(LanguageOfLocale(LocaleFromEnvironment())) ? "zh" : "en";
}

Device::Language Device::LanguageOfLocale(std::string_view locale) {
  const std::vector<std::string> parts = LocaleParts(locale);
  if (parts.front() == "ja") return Language::Japanese;
  if (parts.front() != "zh") return Language::Other;
  // A script, where the name gives one, decides over the region.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hant") return Language::ChineseTraditional;
    if (parts[i] == "hans") return Language::ChineseSimplified;
  }
  // Reached only when no script is named: "zh_HK" is traditional here, while "zh_Hans_HK" was
  // already settled as simplified above.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return Language::ChineseTraditional;
  }
  return Language::ChineseSimplified;
}

void Device::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                 " ignored: both sides must be positive");
    return;
  }
  const int oldWidth = _screenWidth;
  const int oldHeight = _screenHeight;
  // The screen fills the window here, with no width limit and no offset, unlike in SetWindowSize.
  _screenWidth = _windowWidth = width;
  _screenHeight = _windowHeight = height;
  _screenOffset = {0, 0};
  RaiseIfScreenChanged(oldWidth, oldHeight);
}

void Device::SetWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("window size " + std::to_string(width) + "x" + std::to_string(height) +
                 " ignored: both sides must be positive");
    return;
  }
  // Whole pixels, rounded down, so the column never reaches past the window; at least one.
  const int widest =
      std::max(static_cast<int>(static_cast<int64_t>(height) * WIDEST_SCREEN_WIDTH / WIDEST_SCREEN_HEIGHT), 1);
  const int oldWidth = _screenWidth;
  const int oldHeight = _screenHeight;
  _windowWidth = width;
  _windowHeight = height;
  _screenWidth = std::min(width, widest);
  _screenHeight = height;
  // Centres the column; with an odd number of spare pixels the extra one goes to the right, so 5
  // spare give an offset of 2.
  _screenOffset = {(width - _screenWidth) / 2, 0};
  RaiseIfScreenChanged(oldWidth, oldHeight);
}

// Called after the fields are set, so a listener that reads the device sees the new size. Widening
// a window already past the widest screen moves only the offset and raises nothing.
void Device::RaiseIfScreenChanged(int oldWidth, int oldHeight) {
  if (_screenWidth != oldWidth || _screenHeight != oldHeight) _screenSizeChanged.Raise(_screenWidth, _screenHeight);
}

// Not clamped: with an offset of 200, window x 150 gives -50, a point left of the column.
glm::vec2 Device::WindowToScreen(glm::vec2 window) const { return window - glm::vec2(_screenOffset); }

void Device::OpenURL(const std::string& url) {
  // Recorded first, so the list also holds URLs that are not opened or fail to open.
  _openedUrls.push_back(url);
  if (!_opensUrls) return;
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open URL " + url + ": " + SDL_GetError());
}

void Device::SetClipboardText(std::string text) {
  _clipboardText = std::move(text);
  if (_clipboardHandler) _clipboardHandler(_clipboardText);
}

bool Device::OpenShareSheet(const std::string& text, const std::filesystem::path& image) {
  // False when no handler is set; otherwise the handler's own answer.
  return _shareSheetHandler && _shareSheetHandler(text, image);
}

void Device::CaptureScreenshot(std::filesystem::path file) { _screenshotRequests.push_back(std::move(file)); }

std::vector<std::filesystem::path> Device::TakeScreenshotRequests() {
  std::vector<std::filesystem::path> taken;
  // The swap empties the queue as it is read, so each request is handed out once, in the order
  // made.
  taken.swap(_screenshotRequests);
  return taken;
}

}  // namespace slugger

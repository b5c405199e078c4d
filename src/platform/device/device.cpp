#include "platform/device/device.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "platform/log/log.h"

namespace slugger {
namespace {

Device*& Installed() {
  static Device* installed = nullptr;
  return installed;
}

std::string NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::string();
}

}  // namespace

Device::Device(std::filesystem::path dataDir, std::string language) : _dataDir(std::move(dataDir)) {
  if (language != "en" && language != "zh") {
    Log::Warning("system language \"" + language + "\" is not supported; using \"en\"");
    language = "en";
  }
  _language = std::move(language);
}

Device& Device::Current() {
  if (Device* device = Installed()) return *device;
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("no device installed; using a headless device without a data directory");
  }
  static Device fallback{std::filesystem::path(), LanguageFromEnvironment()};
  return fallback;
}

bool Device::HasCurrent() { return Installed() != nullptr; }

Device::Use::Use(Device& device) : _previous(Installed()) { Installed() = &device; }

Device::Use::~Use() { Installed() = _previous; }

std::string Device::LanguageFromEnvironment() {
  // The first of these that is set decides, as it does for the C library's messages.
  std::string locale = NonEmptyEnv("LC_ALL");
  if (locale.empty()) locale = NonEmptyEnv("LC_MESSAGES");
  if (locale.empty()) locale = NonEmptyEnv("LANG");
  return locale.rfind("zh", 0) == 0 ? "zh" : "en";
}

void Device::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                 " ignored: both sides must be positive");
    return;
  }
  _screenWidth = width;
  _screenHeight = height;
}

void Device::OpenURL(const std::string& url) {
  _openedUrls.push_back(url);
  if (!_opensUrls) return;
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open URL " + url + ": " + SDL_GetError());
}

}  // namespace slugger

// Device: the services of the machine the game runs on, as game code sees them: the screen size in pixels,
// the system language, the platform's and the model's names, the wall clock, URL opening and the data
// directory. The host makes one per run and installs it with Device::Use; game code reaches it through
// Device::Current(). Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/device/wall_clock.h"
#include "platform/event/event.h"
#include "platform/scene/run_state_slots.h"

namespace slugger {

class Device {
 public:
  // The screen of a run without a window: a portrait phone's proportions.
  static constexpr int HEADLESS_WIDTH = 540;
  static constexpr int HEADLESS_HEIGHT = 960;
  static constexpr std::string_view PLATFORM_NAME = "desktop";
  static constexpr std::string_view DESKTOP_MODEL_NAME = "Desktop";

  // The system languages the game tells apart: the interface follows simplified Chinese, and every
  // other language (traditional Chinese and Japanese included) reads English.
  enum class Language { Other, ChineseSimplified, ChineseTraditional, Japanese };

  // `language` is "en", "zh" (simplified Chinese) or a locale name as the environment gives it
  // ("zh_TW.UTF-8", "ja_JP", "C"; see LanguageOfLocale). SystemLanguage() is then "zh" for any Chinese and
  // "en" for the rest; a language that is neither English nor Chinese is logged once here.
  Device(std::filesystem::path dataDir, std::string language);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The installed device. With none installed, a headless device with the environment's language and no
  // data directory, and a warning the first time, so a missing install shows in the log; the next install
  // drops that device with what was kept on it.
  static Device& Current();
  static bool HasCurrent();

  // Installs a device for its own lifetime and restores the one before it on destruction. Nestable;
  // instances must end in the reverse order of their creation, as scoped objects do.
  class Use {
   public:
    explicit Use(Device& device);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Device* _previous;
  };

  // The environment's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, or empty.
  static std::string LocaleFromEnvironment();
  // "zh" when the environment's locale names Chinese, else "en".
  static std::string LanguageFromEnvironment();
  // The kind of language a locale or language name names: zh_CN, zh_SG and zh_Hans (or zh-Hans, and a
  // bare "zh") are simplified Chinese; zh_TW, zh_HK, zh_MO and zh_Hant (or zh-Hant) traditional; "ja..."
  // Japanese; anything else, "C" and the empty name included, Other. Chinese of another region reads
  // simplified, the script most regions write.
  static Language LanguageOfLocale(std::string_view locale);

  // The widest screen the portrait layout fills, width over height: the phone shape whose 640 units
  // across are at least 1136 tall, the height the screens are laid out in. A wider window shows the game
  // in a centred column of this shape at the window's full height.
  static constexpr int WIDEST_SCREEN_WIDTH = 9;
  static constexpr int WIDEST_SCREEN_HEIGHT = 16;

  // The game's screen in pixels: all the game sees of the window (layout, cameras, pointer positions).
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  // The whole window (drawable pixels), of which the screen is the centred portrait part.
  int WindowWidth() const { return _windowWidth; }
  int WindowHeight() const { return _windowHeight; }
  // The screen's bottom-left corner in the window's pixels (origin bottom-left).
  glm::ivec2 ScreenOffset() const { return _screenOffset; }
  // A screen that is the whole window (a phone, a test standing in for one).
  void SetScreenSize(int width, int height);
  // The host's window, its drawable size, or the size a headless run is told: the screen is the whole
  // window when that is no wider than WIDEST_SCREEN_WIDTH : WIDEST_SCREEN_HEIGHT, else the centred
  // column of that shape at the full height.
  void SetWindowSize(int width, int height);
  // A position in the window's pixels (origin bottom-left, y up) as the screen's pixels; outside the
  // screen (on a side of a wide window) it lies below 0 or beyond the screen's width.
  glm::vec2 WindowToScreen(glm::vec2 window) const;
  // Raised with the screen's new width and height whenever SetScreenSize or SetWindowSize changes them (a
  // phone turned, a window resized); a window that only widens its sides around the same column raises
  // nothing.
  Sink<int, int>& ScreenSizeChanged() { return _screenSizeChanged.Listeners(); }

  // "en" or "zh".
  const std::string& SystemLanguage() const { return _language; }
  Language SystemLanguageKind() const { return _languageKind; }
  // The hardware model's name ("Desktop" here; a phone reports its own, "iPad8,1" ...). Settable so that
  // tests can stand in for a device.
  const std::string& ModelName() const { return _modelName; }
  void SetModelName(std::string name) { _modelName = std::move(name); }
  std::string_view PlatformName() const { return PLATFORM_NAME; }
  WallClock& Clock() { return _clock; }
  const WallClock& Clock() const { return _clock; }
  // Where the game keeps its files; empty when nothing can be kept (no home directory).
  const std::filesystem::path& DataDir() const { return _dataDir; }

  // Records the URL (tests and the script driver read the record) and, when URL opening is on (a
  // windowed run), hands it to the desktop's browser. A URL that cannot be opened is logged.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedURLs() const { return _openedUrls; }
  void SetOpensURLs(bool opens) { _opensUrls = opens; }

  // The clipboard. The text is kept (tests and headless runs read it back) and handed to the handler a
  // windowed host installs for the desktop's own clipboard.
  void SetClipboardText(std::string text);
  const std::string& ClipboardText() const { return _clipboardText; }
  void SetClipboardHandler(std::function<void(const std::string&)> handler) { _clipboardHandler = std::move(handler); }

  // The system's share sheet, where the host has one (a browser with sharing): the text and an image file
  // (or none) go to the handler the host installs, which says whether a sheet took them. With no handler,
  // or a handler that says no, nothing is shared and the caller falls back to its own way.
  bool OpenShareSheet(const std::string& text, const std::filesystem::path& image);
  void SetShareSheetHandler(std::function<bool(const std::string&, const std::filesystem::path&)> handler) {
    _shareSheetHandler = std::move(handler);
  }

  // Asks for the next drawn frame to be written to `file` as a PNG image. The host takes the requests
  // after it has drawn the frame; a host that draws nothing logs that the file was not written.
  void CaptureScreenshot(std::filesystem::path file);
  std::vector<std::filesystem::path> TakeScreenshotRequests();

  // What the platform keeps beside the machine for as long as this device serves a run (the interface
  // language and its tables, the records of vibration pulses): one T per device, made on first use and
  // gone with the device, so the next device starts with none of it.
  template <class T>
  T& RunState() { return _runState.Get<T>(); }

 private:
  std::filesystem::path _dataDir;
  std::string _language;
  Language _languageKind = Language::Other;
  std::string _modelName{DESKTOP_MODEL_NAME};
  int _screenWidth = HEADLESS_WIDTH;
  int _screenHeight = HEADLESS_HEIGHT;
  int _windowWidth = HEADLESS_WIDTH;
  int _windowHeight = HEADLESS_HEIGHT;
  glm::ivec2 _screenOffset{0, 0};
  Signal<int, int> _screenSizeChanged;
  WallClock _clock;
  std::vector<std::string> _openedUrls;
  bool _opensUrls = false;
  std::string _clipboardText;
  std::function<void(const std::string&)> _clipboardHandler;
  std::function<bool(const std::string&, const std::filesystem::path&)> _shareSheetHandler;
  std::vector<std::filesystem::path> _screenshotRequests;
  RunStateSlots _runState;

  void RaiseIfScreenChanged(int oldWidth, int oldHeight);
};

}  // namespace slugger

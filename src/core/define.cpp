/*
 * Builds a preference key, tests the screen's shape and turns colour text into channel values.
 * Colour parsing strips the markers, reads pairs of digits and replaces what it cannot read with a
 * default, so callers get a usable colour for any text.
 */
#include "core/define.h"

#include <optional>

#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte written by the two characters at `pos`, as a channel from 0 to 1.
std::optional<float> Channel(const std::string& digits, size_t pos) {
  // The caller must make sure that two characters exist at pos. "80" gives 128 / 255, about 0.5.
  const int high = HexDigit(digits[pos]);
  const int low = HexDigit(digits[pos + 1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<float>(high * 16 + low) / 255.0f;
}

void EraseAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

std::string Define::SpecialCharaUnlockedKey(int charaIndex) {
  std::string key(KEY_SPECIAL_CHARA_UNLOCKED);
  key.replace(key.find("{0}"), 3, std::to_string(charaIndex));
  return key;
}

bool Define::IsIphoneX() {
  const Device& device = Device::Current();
  return IsIphoneX(device.ScreenWidth(), device.ScreenHeight());
}

bool Define::IsIphoneX(int screenWidth, int screenHeight) {
  // Guards the division below; a screen with no width counts as not tall.
  if (screenWidth <= 0) return false;
  // 1125 x 2436 gives about 2.17 and passes; 1080 x 2160 gives exactly 2 and does not.
  return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > 2.0f;
}

Color Define::HexToColor(std::string_view hex) {
  std::string digits(hex);
  EraseAll(digits, "0x");
  EraseAll(digits, "#");
  std::optional<float> r, g, b;
  if (digits.size() >= 6) {
    r = Channel(digits, 0);
    g = Channel(digits, 2);
    b = Channel(digits, 4);
  }
  if (!r || !g || !b) {
    Log::Error("HexToColor: \"" + std::string(hex) + "\" is not a hexadecimal colour; using white");
    return Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
  std::optional<float> a = 1.0f;
  // A bad alpha pair loses only the alpha; the three colour channels are kept.
  if (digits.size() == 8) a = Channel(digits, 6);
  if (!a) {
    Log::Error("HexToColor: the alpha of \"" + std::string(hex) + "\" is not hexadecimal; using 1");
    a = 1.0f;
  }
  return Color{*r, *g, *b, *a};
}

}  // namespace slugger

/*
 * Turns the command line into an AppOptions with CLI11. Parse binds the flags and options to the
 * fields of one AppOptions, so the parse writes the values and a field whose flag is absent keeps
 * its default. The size text goes through a local string instead, which ParseSize checks during
 * the parse and splits into width and height after it.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace slugger {

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, int& exitCode) {
  AppOptions options;
  CLI::App app{"Skyline Slugger: a portrait batting game. Without flags it opens a window and plays."};
  app.add_flag("--headless", options.headless, "Run without a window or sound, in frames of exactly 1/60 s (--fps)");
  app.add_option("--fps", options.fps,
                 "Frames a second of a headless or scripted run: each frame is exactly 1/N s of game time "
                 "(default 60); script times (wait, drag) stay in seconds")
      ->type_name("N")
      ->check(CLI::Range(1, 1000));
  app.add_option("--script", options.script,
                 "Drive the game from a script FILE, or '-' for standard input; one JSON answer per line "
                 "on standard output")
      ->type_name("FILE|-");
  app.add_option("--data-dir", options.dataDir,
                 "Keep saves in DIR instead of $XDG_DATA_HOME/skyline-slugger (else "
                 "~/.local/share/skyline-slugger)")
      ->type_name("DIR");
  app.add_option("--seed", options.seed,
                 "Seed of the game's random generator (default: 1 headless, a fresh one in a window)")
      ->type_name("N");
  // excludes looks the other option up by name at once, so --script must already be added.
  app.add_option("--frames", options.frames, "Length of a headless run without a script, in frames")
      ->type_name("N")
      ->check(CLI::PositiveNumber)
      ->excludes("--script");
  app.add_option("--language,--lang", options.language, "System language to report (default: from the locale)")
      ->check(CLI::IsMember({"en", "zh"}));
  app.add_option("--width", options.width, "Screen width in pixels (the window's, or the headless screen's)")
      ->check(CLI::Range(1, 16384));
  app.add_option("--height", options.height, "Screen height in pixels")->check(CLI::Range(1, 16384));
  std::string size;
  // Must follow --width and --height, which it excludes by name. As neither may stand beside
  // --size, the split after the parse never overwrites a side given by its own flag.
  app.add_option("--size", size, "Screen size in pixels, as WIDTHxHEIGHT (540x960); the same as --width and --height")
      ->type_name("WxH")
      ->excludes("--width")
      ->excludes("--height")
      ->check(
          [](const std::string& text) {
            int width = 0;
            int height = 0;
            // CLI11 takes an empty string from a check as success and other text as the error.
            return ParseSize(text, width, height) ? std::string() : "expected WIDTHxHEIGHT, each 1 to 16384";
          },
          "WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Open the window fullscreen (F11 switches back)");
  app.add_option("--native-mode", options.nativeMode,
                 "How the desktop's native side answers adverts: 'panels' shows them (default in a window), "
                 "'auto' answers by itself (default headless), 'manual' waits for the script's `native`")
      ->check(CLI::IsMember({"auto", "manual", "panels"}));
  app.add_flag("--developer", options.developer,
               "Turn the development aids on: the tuning panel, the video offers' test path and the hidden "
               "debug controls (a developer build has them on without it)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help too; exit prints the text and returns the code.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  if (!size.empty()) ParseSize(size, options.width, options.height);
  return options;
}

bool AppOptions::ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  auto number = [](const std::string& digits, int& out) {
    // The cap of five digits keeps stoi from overflowing. The digit test refuses signs, spaces and
    // a second x: "1x2x3" leaves "2x3" as the height.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out = std::stoi(digits);
    return out >= 1 && out <= 16384;
  };
  // Locals first, so "540x0", a good width with a bad height, leaves the caller's values alone.
  int w = 0;
  int h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace slugger

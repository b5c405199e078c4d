// AppOptions: what the command line chose for this run, and the parser that fills it (with the help
// text). Kept apart from main() so the choices can be tested without starting a game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slugger {

struct AppOptions {
  // Long enough for the bot to play a whole game; the demo stops when it ends.
  static constexpr int DEFAULT_DEMO_FRAMES = 60 * 90;

  bool headless = false;
  std::string script;   // a file, "-" for standard input, or empty for none
  std::string dataDir;  // empty: the platform's data directory
  std::optional<uint64_t> seed;
  int frames = DEFAULT_DEMO_FRAMES;  // the length of a headless run without a script
  std::string language;              // "en", "zh", or empty for the environment's locale
  int width = 540;
  int height = 960;
  bool fullscreen = false;  // the window opens fullscreen (F11 leaves it)
  std::string nativeMode;   // "auto", "manual", "panels", or empty: panels in a window, auto headless
  bool developer = false;   // the development aids are on (as in a developer build)
  int fps = 60;             // frames a second of a headless or scripted run

  // Parses the arguments (argv[0] is the program). Empty with `exitCode` set when the run should end at
  // once: 0 after --help, non-zero after a usage error; the text has been printed either way.
  static std::optional<AppOptions> Parse(int argc, const char* const* argv, int& exitCode);
  // "540x960" into its two numbers, each 1 to 16384; false (and nothing written) for anything else.
  static bool ParseSize(const std::string& text, int& width, int& height);
};

}  // namespace slugger

// slugger: the game's program. Parses the command line, then runs one game in a window (the default) or
// headless (--headless), played or driven by a script (--script). See --help and the README.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/app_options.h"
#include "app/engine_script_hooks.h"
#include "app/game.h"
#include "app/headless_host.h"
#include "app/quit_signal.h"
#include "app/run_setup.h"
#include "app/script_driver.h"
#include "app/script_source.h"
#include "app/window_host.h"
#include "platform/device/heap_reserve.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "platform/ui/font_library.h"

namespace slugger {

// What a headless run's heap grows by at its start: more than a game builds (some 40 MB), so the whole
// run's objects lie in the huge pages reserved up front.
constexpr size_t HEADLESS_HEAP_RESERVE = size_t{64} << 20;

namespace {

// Runs the script to its end (or until quit, a closed window or a quit signal), then quits the game as
// the application does when it ends. Non-zero when any line failed or a scene failed to load.
int RunScript(Game& game, FrameHost& host, ScriptSource& source, Log::Capture& log) {
  ScriptRegistry registry;
  ScriptDriver driver(registry, std::cout);
  const EngineScriptContext context{game.GetEngine(), game.GetDevice(), host, driver, log, game.FrameSeconds()};
  RegisterScriptHooks(registry, context, game);

  int loadFailures = game.SceneLoadFailures();
  if (loadFailures > 0) driver.Fail("the scene failed to load; the log says why");
  // The first command meets a scene that has run its first frame, as after `reload`: every component
  // has started and subscribed, so `play` at once is the title's Play.
  host.RunFrame();
  while (!driver.Ended()) {
    std::optional<std::string> line = source.NextLine([&host] { return host.Idle(); });
    if (!line) break;
    driver.RunLine(*line);
    if (game.SceneLoadFailures() > loadFailures) {
      loadFailures = game.SceneLoadFailures();
      driver.Fail("a scene failed to load; the log says why");
    }
  }
  if (source.ReadFailed()) driver.Fail("the script could not be read to its end");
  if (QuitSignal::Requested()) {
    game.Quit(QuitSignal::Name());
  } else {
    game.Quit("the script is over");
  }
  return driver.Failed() ? 1 : 0;
}

std::unique_ptr<ScriptSource> OpenScript(const AppOptions& options) {
  if (options.script.empty()) return nullptr;
  auto source = std::make_unique<ScriptSource>(options.script);
  if (!source->Ok()) std::fprintf(stderr, "slugger: %s\n", source->Error().c_str());
  return source;
}

// Finding the game's faces through fontconfig, where they are not at their packages' paths, takes
// milliseconds that other start-up work can hide, on a thread started here. The library is a
// function-local static, so a first use on the main thread while the thread still looks waits for it;
// without a thread the faces are found when first needed, as before.
std::thread StartFindingFaces(const char* overlapping) {
  try {
    return std::thread([] { FontLibrary::Instance(); });
  } catch (const std::system_error& failure) {
    Log::Warning(std::string("no thread to look for the fonts ") + overlapping + " (" + failure.what() + ")");
  }
  return {};
}

// Ends a headless run's process once the game has quit (and saved), without taking the game apart: a
// run's objects, its parsed content and its physics world are thousands of blocks that the exit hands
// back all at once anyway, and freeing them one by one took a tenth of a whole run. The store lets go
// of its file first, so the file alone holds the save as after an ordinary end; no other part of the game
// writes on its way out. A build with the address checker takes everything apart, so its leak check
// still sees what the run left behind.
int EndHeadless(Game& game, int status) {
#if defined(__SANITIZE_ADDRESS__)
  (void)game;
  return status;
#else
  game.Store().Close();
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}

int RunHeadless(const AppOptions& options) {
  // The game's construction and the run-wide managers' loading come before the first label is measured.
  std::thread findFaces = StartFindingFaces("while the game starts");
  std::unique_ptr<ScriptSource> script = OpenScript(options);
  if (script && !script->Ok()) {
    if (findFaces.joinable()) findFaces.join();
    return 2;
  }
  // Started before the game, so the script's first `log` shows the start-up too.
  std::optional<Log::Capture> log;
  if (script) log.emplace(SCRIPT_LOG_WINDOW);
  Game game(SettingsFor(options, /*headless=*/true));
  HeadlessHost host(game);
  game.Start();
  if (findFaces.joinable()) findFaces.join();
  if (!script) return EndHeadless(game, host.RunDemo(options.frames));
  return EndHeadless(game, RunScript(game, host, *script, *log));
}

int RunWindowed(const AppOptions& options) {
  std::unique_ptr<ScriptSource> script = OpenScript(options);
  if (script && !script->Ok()) return 2;
  // The library is first used once the window is open (and the thread joined).
  std::thread findFaces = StartFindingFaces("while the window opens");
  std::string error;
  std::unique_ptr<WindowHost> window =
      WindowHost::Open(options.width, options.height, options.fullscreen, script != nullptr, error);
  if (findFaces.joinable()) findFaces.join();
  if (!window) {
    std::fprintf(stderr, "slugger: %s, so there is no window; run slugger --headless to play without one (--help).\n",
                 error.c_str());
    return 1;
  }
  std::optional<Log::Capture> log;
  if (script) log.emplace(SCRIPT_LOG_WINDOW);
  Game::Settings settings = SettingsFor(options, /*headless=*/false);
  window->DrawableSize(settings.screenWidth, settings.screenHeight);
  Game game(settings);
  game.GetDevice().SetOpensURLs(true);
  window->Attach(game);
  game.Start();
  if (!script) return window->Play();
  return RunScript(game, *window, *script, *log);
}

}  // namespace
}  // namespace slugger

int main(int argc, char** argv) {
  int exitCode = 0;
  std::optional<slugger::AppOptions> options = slugger::AppOptions::Parse(argc, argv, exitCode);
  if (!options) return exitCode;
  // Before the game's first allocation and before any thread starts.
  if (options->headless) slugger::HeapReserve::Prepare(slugger::HEADLESS_HEAP_RESERVE);
  slugger::QuitSignal::Install();
  return options->headless ? slugger::RunHeadless(*options) : slugger::RunWindowed(*options);
}

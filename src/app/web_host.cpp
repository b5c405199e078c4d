#include "app/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/engine_script_hooks.h"
#include "app/game.h"
#include "app/run_setup.h"
#include "app/script_driver.h"
#include "app/window_host.h"
#include "platform/device/file_exchange.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"

namespace slugger {
namespace {

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* host) {
  static_cast<WebHost*>(host)->PageHidden(event->hidden != 0);
  return EM_FALSE;
}

}  // namespace

void WebHost::Launch(const AppOptions& options) {
  // Owned by the page from here: the bridge and the main loop hold it until the page goes.
  auto* host = new WebHost(options);
  EM_ASM({ Module.sluggerHost.mount(UTF8ToString($0), $1); }, DATA_DIR, host);
}

WebHost::WebHost(const AppOptions& options) : _options(options), _log(SCRIPT_LOG_WINDOW) {}

WebHost::~WebHost() = default;

void WebHost::StorageLoaded(bool loaded) {
  if (!Start(loaded)) return;
  // Frames follow the page's animation frames (0 frames per second asks for exactly those); the window
  // host skips those that come before a frame is due at the player's frame rate.
  emscripten_set_main_loop_arg(&WebHost::AnimationFrame, this, 0, EM_FALSE);
}

void WebHost::StorageFailed(const std::string& why) {
  Log::Error("saves cannot be kept in this browser: " + why + "; the game plays on without them");
  if (_storageReported) return;
  _storageReported = true;
  Notice("storage", why);
}

bool WebHost::Start(bool storage) {
  _scripted = EM_ASM_INT({ return Module.sluggerHost.scripted ? 1 : 0; }) != 0;
  std::string error;
  _window = WindowHost::Open(_options.width, _options.height, /*fullscreen=*/false, /*scripted=*/false, error);
  if (_window == nullptr) {
    Log::Error("the game cannot start: " + error);
    Notice("webgl", error);
    return false;
  }
  AppOptions options = _options;
  options.dataDir = DATA_DIR;
  Game::Settings settings = SettingsFor(options, /*headless=*/false);
  if (!storage) settings.dataDir.clear();
  _window->DrawableSize(settings.screenWidth, settings.screenHeight);
  _game = std::make_unique<Game>(settings);
  _game->GetDevice().SetOpensURLs(true);
  _window->Attach(*_game);
  // SDL's clipboard in a page keeps the text to itself: the browser's own clipboard and share sheet instead.
  _game->GetDevice().SetClipboardHandler(
      [](const std::string& text) { EM_ASM({ Module.sluggerHost.copy(UTF8ToString($0)); }, text.c_str()); });
  _game->GetDevice().SetShareSheetHandler([](const std::string& text, const std::filesystem::path& image) {
    return EM_ASM_INT({ return Module.sluggerHost.share(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                      text.c_str(), image.string().c_str()) != 0;
  });
  // The data directory is inside the page: a file written for the player goes out as a download, and one
  // the player brings comes in through the page's file picker.
  FileExchange::SetHandlers(
      [](const std::filesystem::path& file) {
        EM_ASM({ Module.sluggerHost.download(UTF8ToString($0)); }, file.c_str());
      },
      [this](const std::filesystem::path& file, std::function<void(bool)> done) {
        _picked = std::move(done);
        EM_ASM({ Module.sluggerHost.pick(UTF8ToString($0), $1); }, file.c_str(), this);
      });
  // The file system the store writes lives in the page's memory: each save is copied on to IndexedDB.
  if (storage) _game->Store().SetSavedHandler([this] { EM_ASM({ Module.sluggerHost.save($0); }, this); });
  _game->Start();

  _registry = std::make_unique<ScriptRegistry>();
  _driver = std::make_unique<ScriptDriver>(*_registry, _answers);
  RegisterScriptHooks(*_registry, {_game->GetEngine(), _game->GetDevice(), *this, *_driver, _log}, *_game);
  if (emscripten_set_visibilitychange_callback(this, EM_FALSE, &VisibilityChanged) != EMSCRIPTEN_RESULT_SUCCESS) {
    Log::Warning("the page's visibility cannot be followed: the game does not pause while the page is hidden");
  }
  // The first script line meets a scene that has run its first frame, as in the desktop's script runs,
  // and that frame is 1/60 s long as theirs is: a timed one would last as long as the start took (up to
  // the longest frame), and every scripted frame after it would meet the fixed steps at another phase.
  if (_scripted) {
    _window->RunFrame();
  } else {
    _window->PlayFrame();
  }
  EM_ASM({ Module.sluggerHost.started($0); }, this);
  return true;
}

void WebHost::AnimationFrame(void* arg) {
  auto* host = static_cast<WebHost*>(arg);
  const bool going = host->_scripted ? host->_window->Idle() : host->_window->PlayFrame();
  if (!going) host->End();
}

bool WebHost::RunFrame() { return _window->RunFrame(); }

bool WebHost::Idle() { return _window->Idle(); }

const std::string& WebHost::ScriptLine(const std::string& line) {
  if (_ended || _driver->Ended()) {
    _answer = nlohmann::json{{"error", "the game has ended; reload the page to play again"},
                             {"line", _driver->LineNumber() + 1}}
                  .dump();
    return _answer;
  }
  _answers.str("");
  const int loadFailures = _game->SceneLoadFailures();
  _driver->RunLine(line);
  if (_game->SceneLoadFailures() > loadFailures) _driver->Fail("a scene failed to load; the log says why");
  if (_driver->Ended()) End();
  _answer = _answers.str();
  while (!_answer.empty() && _answer.back() == '\n') _answer.pop_back();
  return _answer;
}

void WebHost::PageHidden(bool hidden) {
  // A script run is paused by its script alone, as on the desktop.
  if (_scripted || _ended) return;
  _game->GetEngine().SetApplicationPaused(hidden);
}

void WebHost::PageLeft() {
  if (_ended) return;
  _game->Quit("the page was left");
  End();
}

void WebHost::End() {
  if (_ended) return;
  _ended = true;
  emscripten_cancel_main_loop();
}

void WebHost::FilePicked(bool copied) {
  if (_ended || !_picked) return;
  std::function<void(bool)> done = std::exchange(_picked, nullptr);
  done(copied);
}

void WebHost::Notice(const char* kind, const std::string& text) {
  EM_ASM({ Module.sluggerHost.notice(UTF8ToString($0), UTF8ToString($1)); }, kind, text.c_str());
}

}  // namespace slugger

// The page's bridge into the host (src/app/web_host.js calls these with the host it was given).
extern "C" {

EMSCRIPTEN_KEEPALIVE void slugger_storage_loaded(slugger::WebHost* host, int loaded) {
  host->StorageLoaded(loaded != 0);
}

EMSCRIPTEN_KEEPALIVE void slugger_storage_failed(slugger::WebHost* host, const char* why) {
  host->StorageFailed(why);
}

EMSCRIPTEN_KEEPALIVE const char* slugger_script(slugger::WebHost* host, const char* line) {
  return host->ScriptLine(line).c_str();
}

EMSCRIPTEN_KEEPALIVE void slugger_page_left(slugger::WebHost* host) { host->PageLeft(); }

EMSCRIPTEN_KEEPALIVE void slugger_file_picked(slugger::WebHost* host, int copied) { host->FilePicked(copied != 0); }

}  // extern "C"

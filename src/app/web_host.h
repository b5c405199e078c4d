// WebHost: runs the game in a browser page. The page's animation frames (emscripten's main loop, never a
// loop of ours) each run one played frame through the window host's frame step, input and drawing (or
// none, when the player's frame rate is below the display's and the frame is not due yet), on a
// WebGL 2 canvas whose pixels follow its size on the page times the device's pixel ratio. Hiding the page
// is the application pause, showing it the resume, leaving it the quit (each saves). The data directory is
// a folder kept in the browser's IndexedDB: loaded before the game starts, written back after every save
// of the preference store. Storage the browser refuses is reported to the page once and the game plays on
// with nothing saved; a browser without WebGL 2 is reported to the page and nothing starts.
//
// The page drives it through Module.slugger.script(line) with the desktop's script commands, between the
// page's frames. A page opened with ?scripted runs as the desktop's script runs do: only the script
// advances frames (exactly 1/60 s each) and pauses the game.
// Main thread only; the host lives as long as the page.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_options.h"
#include "app/frame_host.h"
#include "platform/log/log.h"

namespace slugger {

class Game;
class ScriptDriver;
class ScriptRegistry;
class WindowHost;

class WebHost : public FrameHost {
 public:
  // Where the data directory is mounted in the page's file system.
  static constexpr const char* DATA_DIR = "/data";

  // Mounts and loads the data directory, then (once the browser has answered) opens the canvas, starts
  // the game and hands its frames to the page's animation frames. Returns at once.
  static void Launch(const AppOptions& options);

  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  bool RunFrame() override;
  bool Idle() override;

  // What the page's bridge calls. StorageLoaded: the data directory was (or could not be) loaded.
  void StorageLoaded(bool loaded);
  // StorageFailed: the browser's storage could not be opened, read or written, `why` in its words.
  void StorageFailed(const std::string& why);
  // ScriptLine: the JSON answer to one script line ("" for a command that answers nothing).
  const std::string& ScriptLine(const std::string& line);
  // PageHidden: the page was hidden or shown again; PageLeft: the page is going away.
  void PageHidden(bool hidden);
  void PageLeft();
  // FilePicked: the file the player chose was copied where the game asked for it (or could not be).
  void FilePicked(bool copied);

 private:
  explicit WebHost(const AppOptions& options);

  // Starts the game; false (said to the page) when nothing can be drawn.
  bool Start(bool storage);
  // One animation frame of the page.
  static void AnimationFrame(void* host);
  // Tells the page (window.sluggerNotice) what failed, for it to explain to the player.
  static void Notice(const char* kind, const std::string& text);
  void End();

  AppOptions _options;
  // Started with the host, so the script's first `log` shows the start-up (and the storage's answer) too.
  Log::Capture _log;
  std::unique_ptr<WindowHost> _window;  // outlives the game, whose renderer's objects live in its GL context
  std::unique_ptr<Game> _game;
  std::unique_ptr<ScriptRegistry> _registry;
  std::ostringstream _answers;  // what the driver writes for the line it runs
  std::unique_ptr<ScriptDriver> _driver;
  std::string _answer;  // the last line's answer, read by the page's bridge
  // What follows the player's choice of a file, until it comes.
  std::function<void(bool)> _picked;
  bool _scripted = false;  // only the script advances frames
  bool _storageReported = false;
  bool _ended = false;
};

}  // namespace slugger

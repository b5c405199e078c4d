// Game: one run of the game, wired: the device's preference store, the Device and the native bridge
// installed for game code, the desktop's native side answering the bridge, the Engine with its platform systems, every
// component class registered, MainManager created before the first scene, and the scene "Game" registered (build index
// 0) and loaded from its content. The hosts (headless, windowed) run its frames; the script driver reaches in through
// the engine.
//
// Destruction order is part of the contract: the engine (and with it every object) goes first, while the
// store and the device are still installed, so nothing in a destructor reaches a dead service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "standin/stand_in_native_side.h"
#include "platform/device/device.h"
#include "platform/event/event.h"
#include "platform/native/native_bridge.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"

namespace slugger {

class Engine;
class Resources;
class SceneLoader;

class Game {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;

  struct Settings {
    std::filesystem::path dataDir;  // resolved; empty keeps everything in memory
    std::string language;           // "en" or "zh"
    uint64_t seed = 1;
    int screenWidth = Device::HEADLESS_WIDTH;
    int screenHeight = Device::HEADLESS_HEIGHT;
    // How the desktop's native side answers: panels in a window, by itself or only when told headless.
    StandInNativeMode nativeMode = StandInNativeMode::Auto;
    // The development aids (--developer); a developer build has them on whatever this says.
    bool developer = false;
    // The length of a frame headless and in script runs (--fps).
    double frameSeconds = FRAME_SECONDS;
  };

  // The native stand-in's settings file in the data directory.
  static constexpr std::string_view NATIVE_SETTINGS_FILE = "native.json";

  explicit Game(const Settings& settings);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Creates the run-wide objects (with the development aids on or off for the whole run) and loads the
  // first scene. False when the scene's content failed to build (logged); the run can still go on with
  // what was built.
  bool Start();

  // One frame of the run's frame length (headless and in script runs: 1/60 s unless --fps said otherwise).
  void Frame() { Frame(_frameSeconds); }
  // One frame of the given length.
  void Frame(double seconds);
  double FrameSeconds() const { return _frameSeconds; }

  // Quits through the engine (OnApplicationQuit: the player data is saved), once; logs why.
  void Quit(std::string_view reason);

  // How many scene builds failed so far in this run (start-up, reloads, navigation).
  int SceneLoadFailures() const { return _sceneLoadFailures; }

  Engine& GetEngine() { return *_engine; }
  Device& GetDevice() { return _device; }
  PrefStore& Store() { return _store; }
  Resources& GetResources() { return *_resources; }
  NativeBridge& Bridge() { return _bridge; }
  StandInNativeSide& NativeSide() { return *_nativeSide; }

 private:
  PrefStore _store;
  Prefs::Use _usePrefs{_store};
  Device _device;
  Device::Use _useDevice{_device};
  NativeBridge _bridge;
  NativeBridge::Use _useBridge{_bridge};
  // Both outlive the engine: built objects may hold content, and the asset loader holds the loader.
  std::unique_ptr<Resources> _resources;
  std::unique_ptr<SceneLoader> _sceneLoader;
  std::unique_ptr<Engine> _engine;
  StandInNativeSide* _nativeSide = nullptr;  // an engine system
  ScopedSubscription _batterySavings;        // goes before the engine it sets
  bool _developer = false;
  double _frameSeconds = FRAME_SECONDS;
  int _sceneLoadFailures = 0;
};

}  // namespace slugger

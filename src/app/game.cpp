/*
 * Builds one run in the constructor, then starts, steps and ends it through the engine. The
 * constructor sets up the store, device, loader and engine, installs the engine's systems and
 * registers the component classes with the shared registry. Start() then creates the run-wide
 * manager and loads the first scene, so it has to come before the first Frame(). Scene builds
 * report failure through one counter, which Start() compares across its own load and the headless
 * and script runs turn into their exit status.
 */
#include "app/game.h"
#include "app/battery_savings.h"
#include "app/engine_systems.h"

#include "app/run_wide_managers.h"
#include "core/build_setting.h"
#include "core/core_components.h"
#include "core/main_manager.h"
#include "core/scene_name.h"
#include "core/user_data.h"
#ifdef __EMSCRIPTEN__
#include "web/web_share_service.h"
#else
#include "desktop/desktop_share_service.h"
#endif
#include "standin/stand_in_native_components.h"
#include "field/field_components.h"
#include "game/game_components.h"
#include "native/common_native_plugin.h"
#include "native/native_components.h"
#include "native/native_plugin.h"
#include "platform/anim/anim_components.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_components.h"
#include "platform/log/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/ui_components.h"
#include "screens/consent_components.h"
#include "screens/continue_components.h"
#include "screens/level_up_components.h"
#include "screens/offline_components.h"
#include "screens/picker_components.h"
#include "screens/play_button_components.h"
#include "screens/progress_components.h"
#include "screens/result_components.h"
#include "screens/shop_components.h"
#include "screens/start_frame_components.h"
#include "screens/title_components.h"
#include "services/services_components.h"

namespace slugger {
namespace {

// Where a share goes: the page's share sheet in a browser, the clipboard and a kept card on the desktop.
#ifdef __EMSCRIPTEN__
using HostShareService = WebShareService;
#else
using HostShareService = DesktopShareService;
#endif

// What the native stand-in takes from the game unless native.json says otherwise: the key of the
// player's best distance.
StandInNativeSettings NativeSideDefaults() {
  StandInNativeSettings defaults;
  defaults.bestDistanceKey = std::string(UserData::KEY_HIGH_SCORE_ALL);
  return defaults;
}

// An empty data directory has to stay an empty path: joining it with the file name would give a
// bare relative name, and the store would land in the working directory.
std::filesystem::path StorePath(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? std::filesystem::path() : dataDir / PrefStore::FILE_NAME;
}

}  // namespace

Game::Game(const Settings& settings)
    : _store(StorePath(settings.dataDir)),
      _device(settings.dataDir, settings.language),
      _resources(std::make_unique<Resources>()),
      _sceneLoader(std::make_unique<SceneLoader>(*_resources)),
      _developer(settings.developer || BuildSetting::DEVELOPER_BUILD),
      _frameSeconds(settings.frameSeconds) {
  if (settings.dataDir.empty()) Log::Warning("no data directory: this run keeps the player data in memory only");
  _device.SetWindowSize(settings.screenWidth, settings.screenHeight);
  // Made in the body, once every member initialiser has run, so the store, device and bridge are
  // already installed when systems are added to the engine.
  _engine = std::make_unique<Engine>(settings.seed);
  const std::filesystem::path nativeSettings =
      settings.dataDir.empty() ? std::filesystem::path() : settings.dataDir / NATIVE_SETTINGS_FILE;
  // The parts lend raw pointers to members declared before _engine, which are therefore destroyed
  // after it.
  SystemParts parts{.bridge = &_bridge, .loader = _sceneLoader.get(), .resources = _resources.get()};
  // Captures the locals and settings by reference, so it may only be called before this
  // constructor returns. It also fills _nativeSide, which NativeSide() dereferences without a
  // check.
  parts.nativeSide = [&](Engine& engine) {
    _nativeSide = &engine.AddSystem<StandInNativeSide>(
        StandInNativeSide::Context{engine, _bridge, _device, *_sceneLoader,
                                   NativePlugin::FullClassName(CommonNativePlugin::PLUGIN_NAME),
                                   std::string(MainManager::NATIVE_MANAGER_NAME)},
        StandInNativeSettings::Load(nativeSettings, NativeSideDefaults()), settings.nativeMode,
        std::make_unique<HostShareService>(_device));
  };
  InstallSystems(*_engine, parts);
  _batterySavings = ApplyBatterySavings(*_engine);
  // Registering again (a second run in one process) changes nothing.
  RegisterCoreComponents(ComponentRegistry::Instance());
  RegisterAudioComponents(ComponentRegistry::Instance());
  RegisterServicesComponents(ComponentRegistry::Instance());
  RegisterUiComponents(ComponentRegistry::Instance());
  RegisterNativeComponents(ComponentRegistry::Instance());
  RegisterStandInNativeComponents(ComponentRegistry::Instance());
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  RegisterRenderComponents(ComponentRegistry::Instance());
  RegisterAnimComponents(ComponentRegistry::Instance());
  RegisterGameComponents(ComponentRegistry::Instance());
  RegisterFieldComponents(ComponentRegistry::Instance());
  RegisterResultComponents(ComponentRegistry::Instance());
  RegisterLevelUpComponents(ComponentRegistry::Instance());
  RegisterPlayButtonComponents(ComponentRegistry::Instance());
  RegisterContinueComponents(ComponentRegistry::Instance());
  RegisterTitleComponents(ComponentRegistry::Instance());
  RegisterShopComponents(ComponentRegistry::Instance());
  RegisterPickerComponents(ComponentRegistry::Instance());
  RegisterConsentComponents(ComponentRegistry::Instance());
  RegisterProgressComponents(ComponentRegistry::Instance());
  RegisterOfflineComponents(ComponentRegistry::Instance());
  RegisterStartFrameComponents(ComponentRegistry::Instance());
}

// Defaulted here because the header only forward-declares Engine, Resources and SceneLoader, and
// unique_ptr needs the complete types to delete them.
Game::~Game() = default;

bool Game::Start() {
  // Comes before the scene load, so the developer flag is set by the time the scene's objects are
  // built. On a null result the flag is skipped and the start goes on.
  if (MainManager* run = MainManager::CreateSelf(RunWideManagers())) run->SetIsDeveloper(_developer);
  if (_developer) Log::Info("the development aids are on");
  // The builder keeps `this` for later loads, so a Game has to stay at one address; its deleted
  // copy operations see to that.
  _engine->RegisterScene(std::string(SceneName::GAME), SceneName::GAME_BUILD_INDEX, [this](Engine& engine) {
    const bool built = _sceneLoader->LoadScene(engine, "Scenes/" + std::string(SceneName::GAME));
    // Counted inside the builder rather than in Start(), so every later load that goes through it
    // is counted too.
    if (!built) ++_sceneLoadFailures;
    return built;
  });
  const int failuresBefore = _sceneLoadFailures;
  _engine->LoadScene(SceneName::GAME);
  // Carries out the requested load at once, so the builder has run before the counts are compared.
  // A count of 0 before and 1 after makes Start() return false.
  _engine->ApplyPendingSceneLoad();
  return _sceneLoadFailures == failuresBefore;
}

void Game::Frame(double seconds) { _engine->Frame(seconds); }

void Game::Quit(std::string_view reason) {
  // A repeated call ends before the log line, so only the first reason is written. RunDemo's
  // closing Quit() is silent in this way when the engine was already asked to quit during a frame.
  if (_engine->QuitRequested()) return;
  Log::Info("quitting: " + std::string(reason));
  _engine->Quit();
}

}  // namespace slugger

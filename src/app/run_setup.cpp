/*
 * Prepares a run in two steps: the options become the settings a Game is built from, and once that
 * Game exists its script commands are registered. The second step needs the constructed Game
 * because the native hooks take its engine, bridge and native side.
 */
#include "app/run_setup.h"

#include <random>
#include <string>

#include "app/engine_script_hooks.h"
#include "app/input_script_hooks.h"
#include "app/native_script_hooks.h"
#include "app/progress_script_hooks.h"
#include "app/pacing_script_hooks.h"
#include "core/core_script_hooks.h"
#include "core/main_manager.h"
#include "field/field_script_hooks.h"
#include "game/game_script_hooks.h"
#include "platform/device/data_dir.h"
#include "platform/log/log.h"
#include "platform/render/render_script_hooks.h"
#include "platform/script/script_registry.h"
#include "platform/ui/ui_script_hooks.h"
#include "screens/title_script_hooks.h"
#include "services/audio_script_hooks.h"

namespace slugger {

Game::Settings SettingsFor(const AppOptions& options, bool headless) {
  Game::Settings settings;
  settings.dataDir = ResolveDataDir(options.dataDir);
  // An explicit language wins; the environment's locale is consulted only when none was given.
  settings.language = options.language.empty() ? Device::LocaleFromEnvironment() : options.language;
  settings.screenWidth = options.width;
  settings.screenHeight = options.height;
  // The default for the kind of run is set first, so that a mode named in the options can replace
  // it below.
  settings.nativeMode = headless ? StandInNativeMode::Auto : StandInNativeMode::Panels;
  settings.developer = options.developer;
  // The rate must not be zero. At 60 frames per second a frame lasts about 0.01667 s.
  settings.frameSeconds = 1.0 / static_cast<double>(options.fps);
  if (!options.nativeMode.empty()) ParseStandInNativeMode(options.nativeMode, settings.nativeMode);
  // A given seed wins in any run, and a headless run without one keeps the default of
  // Game::Settings. The fresh seed joins two 32-bit draws, and the first is widened before the
  // shift because shifting a 32-bit value by 32 is undefined.
  if (options.seed) {
    settings.seed = *options.seed;
  } else if (!headless) {
    // A played game draws a fresh seed; the log keeps it so the game can be replayed with --seed.
    settings.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
  }
  Log::Info("data directory " + settings.dataDir.string() + ", language " + settings.language + ", seed " +
            std::to_string(settings.seed));
  return settings;
}

void RegisterScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context, Game& game) {
  RegisterEngineScriptHooks(registry, context);
  RegisterInputScriptHooks(registry, context);
  RegisterPacingScriptHooks(registry, context);
  RegisterCoreScriptHooks(registry);
  RegisterAudioScriptHooks(registry);
  RegisterUiScriptHooks(registry);
  RegisterRenderScriptHooks(registry);
  RegisterGameScriptHooks(registry);
  RegisterTitleScriptHooks(registry);
  RegisterFieldScriptHooks(registry);
  RegisterProgressScriptHooks(registry);
  // The name must be the one RunWideManagers gives the object holding the native components, so
  // both use the same MainManager constant.
  RegisterNativeScriptHooks(
      registry, {game.GetEngine(), game.Bridge(), game.NativeSide(), std::string(MainManager::NATIVE_MANAGER_NAME)});
}

}  // namespace slugger

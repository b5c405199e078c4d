// What every program that runs the game sets up alike, whichever host runs it (the desktop's window or
// headless loop, the browser's page): the game's settings from the chosen options, and the script driver's
// commands of every module.
#pragma once

#include "app/app_options.h"
#include "app/game.h"

namespace slugger {

struct EngineScriptContext;
class ScriptRegistry;

// The settings of a run with these options; logs the data directory, language and seed it chose.
// `headless` runs keep a fixed seed and answer adverts by themselves unless told otherwise.
Game::Settings SettingsFor(const AppOptions& options, bool headless);

// Registers every module's script commands and `state` sections for `game`; everything referenced must
// outlive the registry's use.
void RegisterScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context, Game& game);

}  // namespace slugger

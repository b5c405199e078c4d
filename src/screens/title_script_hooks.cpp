/*
 * Turns the script command into a press of the title's button and passes any refusal back as the
 * script's error.
 */
#include "screens/title_script_hooks.h"

#include <string>

#include "game/game_manager.h"
#include "platform/script/script_registry.h"
#include "screens/title_manager.h"

namespace slugger {

void RegisterTitleScriptHooks(ScriptRegistry& registry) {
  registry.AddCommand("play", "play", [](const ScriptRegistry::Words& words) {
    // The command takes no arguments, so "play now" gets the usage line and presses nothing.
    if (!words.empty()) return ScriptAnswer::Error("usage: play");
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return ScriptAnswer::Error("play: no GameManager in the scene");
    const std::string refused = TitleManager::PressPlay(game->GetEngine());
    if (!refused.empty()) return ScriptAnswer::Error("play: " + refused);
    return ScriptAnswer::None();
  });
}

}  // namespace slugger

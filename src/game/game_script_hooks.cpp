/*
 * Builds a JSON snapshot of the running game for the script driver. GameState reads the game
 * manager and, through its references, the level display and the energy panel, each turned into a
 * nested object by its own helper. Whatever is absent becomes null instead of failing, and nothing
 * in the game is changed.
 */
#include "game/game_script_hooks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/ball_energy_manager.h"
#include "game/game_manager.h"
#include "game/level_score_manager.h"
#include "platform/scene/object.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace slugger {
namespace {

using json = nlohmann::json;

// An empty reference gives null, so a script can tell a missing label from one whose text is
// empty.
json TextOf(const Ref<Label>& label) { return label ? json(label->Text()) : json(nullptr); }

json LevelScoreState(const LevelScoreManager& level) {
  const Sprite* bar = level.ProgressSprite.Get();
  return {{"Level", level.Level},
          {"TargetScore", level.TargetScore},
          {"ScoreText", TextOf(level.ScoreText)},
          {"LevelText", TextOf(level.LevelText)},
          {"LeftScoreText", TextOf(level.LeftScoreText)},
          {"Fill", bar != nullptr ? ScriptValues::Float(bar->FillAmount()) : json(nullptr)},
          {"TargetFill", ScriptValues::Float(level.TargetFill)}};
}

json BallEnergyState(const BallEnergyManager& panel) {
  json balls = json::array();
  // Hidden or missing icons still add a null, which keeps positions aligned with BallList: three
  // icons with the second hidden give name, null, name.
  for (const Ref<Sprite>& icon : panel.BallList) {
    if (icon && icon->GetObject().ActiveInHierarchy()) {
      balls.push_back(icon->spriteName);
    } else {
      balls.push_back(nullptr);
    }
  }
  return {{"shown", panel.GetObject().ActiveInHierarchy()},
          {"balls", std::move(balls)},
          {"EnergyText", TextOf(panel.EnergyText)},
          {"EnergyNotifyText", TextOf(panel.EnergyNotifyText)}};
}

json GameState() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return nullptr;
  // ResultType starts as "Foul" in the manager, so before the first result only an empty ScoreList
  // shows that no ball was judged.
  json state = {{"State", std::string(GameManager::GameStateName(game->State))},
                {"score", game->score},
                {"ScoreList", game->ScoreList},
                {"CountHit", game->CountHit},
                {"ResultType", std::string(GameManager::ResultTypeName(game->GetResultType()))}};
  state["levelScore"] = game->levelScoreManager ? LevelScoreState(*game->levelScoreManager) : json(nullptr);
  state["ballEnergy"] = game->ballEnergyManager ? BallEnergyState(*game->ballEnergyManager) : json(nullptr);
  return state;
}

}  // namespace

void RegisterGameScriptHooks(ScriptRegistry& registry) { registry.AddStateSection("game", GameState); }

}  // namespace slugger

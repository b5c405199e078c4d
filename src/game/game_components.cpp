/*
 * Ties four component classes to the names content uses for them; each string is a lookup key, so
 * renaming a class must leave its string unchanged.
 */
#include "game/game_components.h"

#include "game/ball_energy_manager.h"
#include "game/game_manager.h"
#include "game/gentle_pop.h"
#include "game/level_score_manager.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  registry.Register<LevelScoreManager>("LevelScoreManager");
  registry.Register<BallEnergyManager>("BallEnergyManager");
  registry.Register<GentlePop>("GentlePop");
}

}  // namespace slugger

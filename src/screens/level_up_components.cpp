/*
 * Registers five component classes, each under a string equal to its class name; content finds
 * them by that string, so a spelling such as "SpecialCharaProgess" has to stay the same on both
 * sides.
 */
#include "screens/level_up_components.h"

#include "platform/scene/component_registry.h"
#include "screens/level_up_manager.h"
#include "screens/open_effect.h"
#include "screens/special_button_claim.h"
#include "screens/special_chara_progess.h"
#include "screens/stadium_unlock_manager.h"

namespace slugger {

void RegisterLevelUpComponents(ComponentRegistry& registry) {
  registry.Register<OpenEffect>("OpenEffect");
  registry.Register<LevelUpManager>("LevelUpManager");
  registry.Register<StadiumUnlockManager>("StadiumUnlockManager");
  registry.Register<SpecialCharaProgess>("SpecialCharaProgess");
  registry.Register<SpecialButtonClaim>("SpecialButtonClaim");
}

}  // namespace slugger

/*
 * Registers the component classes of the title screen under the names that content uses for them.
 * Each string matches its class name, but the two are not linked: renaming a class leaves the
 * string as it is, and changing a string requires the same change in the content.
 */
#include "screens/title_components.h"

#include "platform/scene/component_registry.h"
#include "screens/new_enemy.h"
#include "screens/title_best_score.h"
#include "screens/title_button_play.h"
#include "screens/title_button_setting.h"
#include "screens/title_button_sound.h"
#include "screens/title_button_sound_bgm.h"
#include "screens/title_button_vibrate.h"
#include "screens/title_manager.h"

namespace slugger {

void RegisterTitleComponents(ComponentRegistry& registry) {
  registry.Register<TitleManager>("TitleManager");
  registry.Register<TitleButtonPlay>("TitleButtonPlay");
  registry.Register<TitleButtonSetting>("TitleButtonSetting");
  registry.Register<TitleButtonSound>("TitleButtonSound");
  registry.Register<TitleButtonSoundBGM>("TitleButtonSoundBGM");
  registry.Register<TitleButtonVibrate>("TitleButtonVibrate");
  registry.Register<TitleBestScore>("TitleBestScore");
  registry.Register<NewEnemy>("NewEnemy");
}

}  // namespace slugger

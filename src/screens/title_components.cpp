/*
 * Ties the component names that content uses to the C++ classes behind them. A single function
 * hands the registry one pair of class and name after another, and here each string equals the
 * name of its class. Nothing is kept on this side: the registry passed in receives the entries.
 */
#include "screens/title_components.h"

#include "platform/scene/component_registry.h"
#include "screens/house_ad_button_assistant.h"
#include "screens/new_enemy.h"
#include "screens/ranking_button_assistant.h"
#include "screens/review_button_assistant.h"
#include "screens/settings_button_battery_mode.h"
#include "screens/settings_button_larger_text.h"
#include "screens/settings_button_reduced_motion.h"
#include "screens/settings_button_timing_ring.h"
#include "screens/settings_button_swing_readout.h"
#include "screens/settings_frame_rate_button.h"
#include "screens/settings_tab_button.h"
#include "screens/settings_volume_slider.h"
#include "screens/title_best_score.h"
#include "screens/title_button_play.h"
#include "screens/title_button_setting.h"
#include "screens/title_button_sound.h"
#include "screens/title_button_sound_bgm.h"
#include "screens/title_button_vibrate.h"
#include "screens/title_manager.h"
#include "screens/tweet_button_assistant.h"

namespace slugger {

// A new component of these screens needs its header included above and a line here. The string is
// what content refers to, so renaming a C++ class must leave its string as it is unless the
// content changes too.
void RegisterTitleComponents(ComponentRegistry& registry) {
  registry.Register<TitleManager>("TitleManager");
  registry.Register<TitleButtonPlay>("TitleButtonPlay");
  registry.Register<TitleButtonSetting>("TitleButtonSetting");
  // This switch and TitleButtonSoundBGM declare no Bind of their own and inherit the template in
  // TitleToggleButton, which gives them "stateText". TitleButtonVibrate has its own, as it adds a
  // method.
  registry.Register<TitleButtonSound>("TitleButtonSound");
  registry.Register<TitleButtonSoundBGM>("TitleButtonSoundBGM");
  registry.Register<TitleButtonVibrate>("TitleButtonVibrate");
  registry.Register<SettingsTabButton>("SettingsTabButton");
  registry.Register<SettingsVolumeSlider>("SettingsVolumeSlider");
  registry.Register<SettingsButtonReducedMotion>("SettingsButtonReducedMotion");
  registry.Register<SettingsButtonSwingReadout>("SettingsButtonSwingReadout");
  registry.Register<SettingsButtonLargerText>("SettingsButtonLargerText");
  registry.Register<SettingsButtonBatteryMode>("SettingsButtonBatteryMode");
  registry.Register<SettingsButtonTimingRing>("SettingsButtonTimingRing");
  registry.Register<SettingsFrameRateButton>("SettingsFrameRateButton");
  registry.Register<TitleBestScore>("TitleBestScore");
  registry.Register<NewEnemy>("NewEnemy");
  registry.Register<RankingButtonAssistant>("RankingButtonAssistant");
  registry.Register<ReviewButtonAssistant>("ReviewButtonAssistant");
  registry.Register<TweetButtonAssistant>("TweetButtonAssistant");
  registry.Register<HouseAdButtonAssistant>("HouseAdButtonAssistant");
}

}  // namespace slugger

#include "field/setting_power.h"

#include "core/prefs_utility.h"
#include "core/scene_name.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "services/scene_navigator.h"

namespace slugger {

void SettingPower::Bind(Binder<SettingPower>& b) {
  b.Field("settingPanel", &SettingPower::settingPanel);
  b.Field("IsCloseButton", &SettingPower::IsCloseButton);
}

void SettingPower::Awake() {
  ButtonAssistant::Awake();
  if (PrefsUtility::LoadInt(HIDE_DEBUG_KEY, 0) != 1) return;
  // Practically invisible, yet still hit by taps: the panel stays reachable on a release build.
  const Color hidden{1.0f, 1.0f, 1.0f, HIDDEN_ALPHA};
  if (Button* button = _button.Get()) button->normalColor = hidden;
  if (Sprite* sprite = _sprite.Get()) sprite->color = hidden;
}

void SettingPower::OnClick() {
  ButtonAssistant::OnClick();
  if (IsCloseButton) {
    // Rebuilding the play scene makes every reader take the new values.
    SceneNavigator* navigator = SceneNavigator::Instance();
    if (navigator == nullptr) {
      Log::Error("SettingPower: no SceneNavigator to reload \"Game\" with");
      return;
    }
    navigator->MoveToScene(SceneName::GAME);
    return;
  }
  if (Object* panel = settingPanel.Get()) {
    panel->SetActive(true);
  } else {
    Log::Info("SettingPower: no settingPanel to show");
  }
}

}  // namespace slugger

#include "field/setting_power.h"

#include "core/main_manager.h"
#include "core/scene_name.h"
#include "game/game_manager.h"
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
  if (!MainManager::DeveloperAidsOn()) {
    if (!IsCloseButton) GetObject().SetActive(false);
    return;
  }
  if (IsCloseButton || !MainManager::DeveloperSwitchOn(HIDE_DEBUG_KEY)) return;
  // Practically invisible, yet still hit by taps.
  const Color hidden{1.0f, 1.0f, 1.0f, HIDDEN_ALPHA};
  if (Button* button = _button.Get()) button->normalColor = hidden;
  if (Sprite* sprite = _sprite.Get()) sprite->color = hidden;
}

void SettingPower::OnClick() {
  ButtonAssistant::OnClick();
  Object* panel = settingPanel.Get();
  if (!IsCloseButton) {
    if (panel != nullptr) {
      panel->SetActive(true);
    } else {
      Log::Warning("SettingPower: no settingPanel to show");
    }
    return;
  }
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && game->State != GameManager::GameState::Waiting) {
    // A reload would throw the game in progress away; its readers take the new values as they go.
    if (panel != nullptr) {
      panel->SetActive(false);
    } else {
      Log::Warning("SettingPower: no settingPanel to hide; the panel stays open over the game");
    }
    return;
  }
  // On the title, rebuilding the play scene makes every reader take the new values.
  SceneNavigator* navigator = SceneNavigator::Instance();
  if (navigator == nullptr) {
    Log::Warning("SettingPower: no SceneNavigator to reload \"Game\" with");
    return;
  }
  navigator->MoveToScene(SceneName::GAME);
}

}  // namespace slugger

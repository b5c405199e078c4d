/*
 * Runs the title from its first showing to its removal. Start settles whether a pitcher is
 * announced and keeps the answer in needShowNewEnemy, which Play later reads to choose between the
 * announcement and an immediate game. Both ways end in HideTitle, which destroys the title.
 * PressPlay comes in from outside, checks that a player could tap the button, and then goes
 * through the same click.
 */
#include "screens/title_manager.h"

#include <string>

#include "core/define.h"
#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "screens/new_enemy.h"
#include "services/audio_name.h"
#include "services/bgm_manager.h"

namespace slugger {
namespace {

// Pitchers are announced up to this level; later ones come round again in the cycle and are not new.
constexpr int LAST_ANNOUNCED_LEVEL = Define::TOTAL_ENEMY * 2 + 2;

}  // namespace

void TitleManager::Bind(Binder<TitleManager>& b) {
  b.Field("setting", &TitleManager::setting);
  b.Field("ButtonPlay", &TitleManager::ButtonPlay);
  b.Field("newEnemy", &TitleManager::newEnemy);
  b.Method("Play", &TitleManager::Play);
  b.Method("HideTitle", &TitleManager::HideTitle);
}

void TitleManager::Start() {
  if (BGMManager* music = BGMManager::Instance()) {
    music->PlayBGM(AudioName::TOVARIX_BGM);
  } else {
    Log::Info("TitleManager: no BGMManager, the title music is not heard");
  }
  CheckNewEnemy();
}

// Meant to run before Play, since it sets the flag Play reads and either shows or destroys the
// announcement.
void TitleManager::CheckNewEnemy() {
  const MainManager* run = MainManager::Instance();
  if (run == nullptr) Log::Error("TitleManager: no MainManager; the pitcher is taken as the first");
  // The fallback of 1 fails the test for 2 or more below, so without a MainManager nothing is
  // announced.
  const int enemy = run != nullptr ? run->GetEnemyIdx() : 1;
  // With 2 stored, pitcher 3 is new while the level is within the limit; once 3 is stored, the
  // same pitcher is not.
  const bool isNew =
      enemy >= 2 && enemy > UserData::NewEnemyIndex() && UserData::CurrentLevel() <= LAST_ANNOUNCED_LEVEL;
  Object* announcement = newEnemy.Get();
  if (!isNew) {
    if (announcement != nullptr) GetEngine().Destroy(*announcement);
    return;
  }
  needShowNewEnemy = true;
  if (announcement != nullptr) {
    announcement->SetActive(true);
  } else {
    Log::Error("TitleManager on \"" + GetObject().Path() + "\": no newEnemy to announce pitcher " +
               std::to_string(enemy));
  }
  // Stored even when the announcement object is absent, so that pitcher is not tried again on the
  // next title.
  UserData::SetNewEnemyIndex(enemy);
  if (Object* play = ButtonPlay.Get()) {
    play->SetActive(false);
    StartSequence(DelayExtension::DelayMethod(*this, PLAY_BUTTON_RETURN_DELAY, [this] {
      // Fetched again because the button may have been destroyed during the wait.
      if (Object* button = ButtonPlay.Get()) button->SetActive(true);
    }));
  }
}

void TitleManager::Play() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) Log::Error("TitleManager: no GameManager; Play starts no game");
  Object* announcement = newEnemy.Get();
  NewEnemy* announcer = announcement != nullptr ? announcement->GetComponent<NewEnemy>() : nullptr;
  // Both conditions are needed: if the flag is set but no NewEnemy component is found, the game
  // starts directly, so Play is not left without effect.
  if (needShowNewEnemy && announcer != nullptr) {
    announcer->Showing();
  } else if (game != nullptr) {
    game->GameStart();
  }
  // Called on both paths, after GameStart when there is no announcement.
  if (game != nullptr) game->PrepareStart();
  HideTitle();
}

void TitleManager::HideTitle() {
  // The flag is held by MainManager, so destroying the title would not reset it.
  if (MainManager* run = MainManager::Instance()) run->SetIsTitleViewingAds(false);
  if (Object* entry = setting.Get()) GetEngine().Destroy(*entry);
  // The title's own object goes last, after the final use of its members.
  GetEngine().Destroy(GetObject());
}

std::string TitleManager::PressPlay(Engine& engine) {
  const TitleManager* title = engine.FindComponent<TitleManager>();
  if (title == nullptr) {
    const GameManager* game = GameManager::Instance();
    const std::string state =
        game != nullptr ? std::string(GameManager::GameStateName(game->State)) : "no game manager";
    return "there is no title to press Play on (game state " + state + ")";
  }
  Object* play = title->ButtonPlay.Get();
  if (play == nullptr) return "the title has no Play button";
  Button* button = play->GetComponent<Button>();
  if (button == nullptr) return "\"" + play->Path() + "\" has no button";
  const std::string reason = button->UntappableReason();
  if (!reason.empty()) return "the Play button \"" + play->Path() + "\" " + reason;
  // A player's tap meets whatever lies on top: a dialog over the title (consent, offline earnings,
  // settings) takes it, so Play cannot be pressed through one either.
  const TouchArea* area = button->GetTouchArea();
  const UIRoot* root = UIRoot::Find();
  // Tests the centre of the button. With no UI root the area stands in for the hit, so the cover
  // check passes.
  const TouchArea* top = root != nullptr ? UIEventSystem::HitTest(*root, area->RootRect().Center()) : area;
  if (top != area) {
    return "the Play button \"" + play->Path() + "\" is covered by \"" +
           (top != nullptr ? top->GetObject().Path() : std::string("nothing touchable")) + "\"";
  }
  const MainManager* run = MainManager::Instance();
  // Read before the click, to describe the state the click meets. A blocked click is still sent;
  // TitleButtonPlay then logs it and keeps the title.
  const bool blocked = run != nullptr && run->IsTitleViewingAds();
  button->Click();
  if (blocked) return "Play is blocked while a video bought on the title plays (IsTitleViewingAds)";
  return {};
}

}  // namespace slugger

/*
 * Runs the new-stadium step of the level-up chain. Start finds the overlay and begins the sequence
 * that reveals the buttons; either button then ends in CheckShowSpecial, which passes control on.
 * Both handlers test `_answered`, which CheckShowSpecial sets.
 */
#include "screens/stadium_unlock_manager.h"

#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/level_up_manager.h"
#include "screens/open_effect.h"
#include "services/se_manager.h"

namespace slugger {

void StadiumUnlockManager::Bind(Binder<StadiumUnlockManager>& b) {
  b.Field("ButtonUse", &StadiumUnlockManager::ButtonUse);
  b.Field("ButtonLater", &StadiumUnlockManager::ButtonLater);
  b.Field("effect", &StadiumUnlockManager::effect);
  b.Method("OnStadiumUseClicked", &StadiumUnlockManager::OnStadiumUseClicked);
  b.Method("OnStadiumLaterClicked", &StadiumUnlockManager::OnStadiumLaterClicked);
}

void StadiumUnlockManager::Start() {
  // Climbs from the direct parent and stops at the nearest LevelUpManager; a reference that is
  // already set skips the walk.
  for (Object* parent = GetObject().Parent(); parent != nullptr && !levelUpManager; parent = parent->Parent())
    levelUpManager = parent->GetComponent<LevelUpManager>();
  if (!levelUpManager) Log::Error("StadiumUnlockManager: no LevelUpManager among the parents; the chain cannot go on");
  StartSequence(ShowSeq());
}

Sequence StadiumUnlockManager::ShowSeq() {
  SEManager::PlayNow(LevelUpManager::SE_LEVEL_UP, "StadiumUnlockManager");
  if (OpenEffect* burst = effect.Get()) burst->PlayParticleOnly();
  co_await Wait(LevelUpManager::BUTTONS_DELAY);
  if (Object* use = ButtonUse.Get()) use->SetActive(true);
  if (Object* later = ButtonLater.Get()) later->SetActive(true);
}

void StadiumUnlockManager::OnStadiumUseClicked() {
  if (_answered) return;
  // The stadium is taken from the unlocked index at the moment of the tap, so that index must
  // already include the new one.
  UserData::SetStadiumIndex(UserData::StadiumUnlockedIndex());
  CheckShowSpecial();
}

void StadiumUnlockManager::OnStadiumLaterClicked() {
  if (_answered) return;
  CheckShowSpecial();
}

// The flag is set here but tested only in the two button handlers, so a direct call is not held
// back by it.
void StadiumUnlockManager::CheckShowSpecial() {
  // One answer per view: a second tap during the overlay's fade must not move the chain twice.
  _answered = true;
  LevelUpManager* overlay = levelUpManager.Get();
  if (overlay == nullptr) {
    // Without the overlay the chain cannot go on; the results still open so the game is not stuck.
    if (GameManager* game = GameManager::Instance()) game->ShowEnding();
    return;
  }
  // Only the exact value 1 skips the special character bar.
  if (UserData::IsUnlockedAllSpecial() == 1) {
    overlay->Ending();
  } else {
    overlay->ShowSpecial();
  }
}

}  // namespace slugger

/*
 * Prepares the versus banner and plays it as one timed sequence. Awake requests both pictures and
 * subscribes to character selection, so SelectChara keeps the player's side current.
 * ShowStartFrame starts ShowAnimationSeq, which paces the tweens by waiting out their durations
 * and then either ends or hands a drink game over to the offer. Both endings destroy this object.
 */
#include "screens/start_frame.h"

#include "core/define.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/texture.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "screens/picture_by_address.h"
#include "screens/power_up_quest.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {

void StartFrame::Bind(Binder<StartFrame>& b) {
  b.Field("PlayerTexture", &StartFrame::PlayerTexture);
  b.Field("EnemyTexture", &StartFrame::EnemyTexture);
  b.Field("tweenPosition", &StartFrame::tweenPosition);
  b.Field("tweenScale", &StartFrame::tweenScale);
  b.Field("backTween", &StartFrame::backTween);
  b.Field("powerUpQuest", &StartFrame::powerUpQuest);
  b.Method("ShowStartFrame", &StartFrame::ShowStartFrame);
}

std::string StartFrame::EnemyPictureAddress(int enemyIdx) {
  // Pitcher numbers start at 1: number 1 reads entry 0, and a number equal to the table's size
  // reads the last entry.
  if (enemyIdx < 1 || enemyIdx > static_cast<int>(Define::ENEMY_NAME_LIST.size())) {
    Log::Error("StartFrame: no pitcher " + std::to_string(enemyIdx) + " in the table; no pitcher picture");
    return {};
  }
  return FormatText(ENEMY_PICTURE, {Define::ENEMY_NAME_LIST[static_cast<size_t>(enemyIdx - 1)]});
}

std::string StartFrame::PlayerPictureAddress(int charaIdx) { return FormatText(PLAYER_PICTURE, charaIdx); }

void StartFrame::Awake() {
  UserData::OnSelectCharaIndex().Subscribe(this, &StartFrame::SelectChara);
  if (const MainManager* run = MainManager::Instance()) {
    const std::string enemy = EnemyPictureAddress(run->GetEnemyIdx());
    // An empty address means the number was refused and already logged; skipping it keeps the
    // picture shown before.
    if (!enemy.empty()) PutPictureByAddress(*this, EnemyTexture.Get(), enemy, "StartFrame");
  } else {
    Log::Warning("StartFrame: no MainManager to tell the pitcher; the pitcher picture is unchanged");
  }
  // Puts the current choice in place directly instead of waiting for the next selection.
  SelectChara(UserData::CharaIndex());
}

void StartFrame::SelectChara(int idx) {
  PutPictureByAddress(*this, PlayerTexture.Get(), PlayerPictureAddress(idx), "StartFrame");
}

void StartFrame::ShowStartFrame() {
  SEManager::PlayNow(AudioName::START, "StartFrame");
  StartSequence(ShowAnimationSeq(0.0f));
}

Sequence StartFrame::ShowAnimationSeq(float /*delay*/) {
  TweenPosition* slide = tweenPosition.Get();
  TweenScale* pop = tweenScale.Get();
  TweenAlpha* back = backTween.Get();
  // A missing tween counts as zero seconds, so the later steps still run in the same order with
  // only the fixed pauses left.
  const float slideSeconds = slide != nullptr ? slide->duration : 0.0f;
  const float popSeconds = pop != nullptr ? pop->duration : 0.0f;

  if (slide != nullptr) {
    slide->GetObject().SetActive(true);
    slide->PlayForward();
  }
  if (back != nullptr) {
    back->GetObject().SetActive(true);
    back->PlayForward();
  }
  co_await Wait(slideSeconds);

  if (pop != nullptr) pop->PlayForward();
  // Covers the pop itself plus the hold: a pop of 0.25 seconds gives 0.25 + 0.75 = 1 second before
  // the fight call.
  co_await Wait(popSeconds + POP_HOLD);

  SEManager::PlayNow(AudioName::FIGHTING, "StartFrame");
  co_await Wait(FIGHT_TO_POP_OUT);

  if (pop != nullptr) pop->PlayReverse();
  // Lets the pop run back fully before the banner starts to leave.
  co_await Wait(popSeconds);

  if (slide != nullptr) slide->PlayReverse();
  if (back != nullptr) back->PlayReverse();
  co_await Wait(slideSeconds + SLIDE_OUT_EXTRA);

  const MainManager* run = MainManager::Instance();
  // A missing MainManager is treated like a game without a drink, so the intro ends here with no
  // offer.
  if (run == nullptr || !run->IsPowerDrinkGame()) {
    if (back != nullptr) back->GetObject().SetActive(false);
    GetEngine().Destroy(GetObject());
    co_return;
  }
  if (run->IsVideoMode()) co_await Wait(VIDEO_MODE_OFFER_DELAY);
  if (PowerUpQuest* offer = powerUpQuest.Get()) {
    // The offer is hidden in the scene, so its object is activated before Show runs.
    offer->GetObject().SetActive(true);
    offer->Show();
  } else {
    // The batter and the pitcher of a drink game wait for the offer: without one the game would never
    // start, so they start here as a declined offer would start them.
    Log::Error("StartFrame: no powerUpQuest to offer the drink; the game starts without it");
    if (Player* player = GetEngine().FindComponent<Player>()) player->GameStart(false);
    if (Pitcher* pitcher = GetEngine().FindComponent<Pitcher>()) pitcher->Pitching(0.0f);
  }
  // Comes last because the sequence belongs to this object; by now the offer or the fallback has
  // taken over the start of the game.
  GetEngine().Destroy(GetObject());
}

}  // namespace slugger

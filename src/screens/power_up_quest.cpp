/*
 * Runs the drink offer from its opening to the start of play. Show starts ShowSeq, and both the
 * decline button and the video's outcome arrive at PlayWithPowerUp, where _closing lets just the
 * first through. ApplyDrink then changes the power held by MainManager, and CloseSeq fades the
 * offer, starts the batter and the pitcher and destroys the object.
 */
#include "screens/power_up_quest.h"

#include "core/define.h"
#include "core/main_manager.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/number_text.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {

void PowerUpQuest::Bind(Binder<PowerUpQuest>& b) {
  b.Field("tweenScale", &PowerUpQuest::tweenScale);
  b.Field("backTweenAlpha", &PowerUpQuest::backTweenAlpha);
  b.Field("ButtonUse", &PowerUpQuest::ButtonUse);
  b.Field("ButtonLater", &PowerUpQuest::ButtonLater);
  b.RequiredField("player", &PowerUpQuest::player);
  b.RequiredField("pitcher", &PowerUpQuest::pitcher);
  b.Field("LevelUpValueText", &PowerUpQuest::LevelUpValueText);
  b.Method("Show", &PowerUpQuest::Show);
  b.Method("OnButtonLaterClicked", &PowerUpQuest::OnButtonLaterClicked);
}

void PowerUpQuest::Show() {
  // ShowSeq plays this range forward and CloseSeq plays it back, so it has to be set before the
  // sequence starts.
  if (TweenAlpha* back = backTweenAlpha.Get()) {
    back->from = 0.0f;
    back->to = BACKDROP_ALPHA;
  }
  if (Label* line = LevelUpValueText.Get()) line->SetText(FormatText(Localization::Get("POWER_UP"), POWER_UP_PERCENT));
  StartSequence(ShowSeq());
}

Sequence PowerUpQuest::ShowSeq() {
  if (TweenAlpha* back = backTweenAlpha.Get()) {
    back->GetObject().SetActive(true);
    back->PlayForward();
  }
  if (TweenScale* pop = tweenScale.Get()) pop->PlayForward();
  SEManager::PlayNow(AudioName::POWERUPDRINK_POPUP, "PowerUpQuest");
  if (Object* use = ButtonUse.Get()) {
    use->SetActive(true);
  } else {
    Log::Error("PowerUpQuest: no ButtonUse; the drink cannot be taken");
  }
  co_await Wait(LATER_DELAY);
  if (Object* later = ButtonLater.Get()) {
    later->SetActive(true);
  } else {
    Log::Error("PowerUpQuest: no ButtonLater; the offer can be closed only by the video");
  }
}

void PowerUpQuest::OnButtonLaterClicked() { PlayWithPowerUp(false); }

void PowerUpQuest::PlayWithPowerUp(bool usePowerUp) {
  if (_closing) return;
  _closing = true;
  // Applied before the close begins, so the power is already raised when CloseSeq starts the
  // batter.
  if (usePowerUp) ApplyDrink();
  StartSequence(CloseSeq(usePowerUp));
}

void PowerUpQuest::ApplyDrink() {
  MainManager* run = MainManager::Instance();
  if (run == nullptr) {
    Log::Error("PowerUpQuest: no MainManager; the drink raises nothing");
    return;
  }
  // A retried game already plays with the drink: its reset applied PowerScale again.
  if (run->PowerScale() != 1.0f) {
    Log::Info("PowerUpQuest: the game already has the drink; the power stays " + ShortestText(run->Power()));
    return;
  }
  // A scale other than 1 makes a later call stop at the test above, so the power is not multiplied
  // twice.
  run->SetPowerScale(DRINK_SCALE);
  // At power 0 there is nothing to multiply: the drink gives half a level's power instead.
  const float power = run->Power();
  // A power of 40 becomes 60; 0 becomes half of POWER_PER_LEVEL.
  run->SetPower(power != 0.0f ? power * DRINK_SCALE : Define::POWER_PER_LEVEL * 0.5f);
  Log::Info("PowerUpQuest: drink taken, power " + ShortestText(run->Power()));
}

Sequence PowerUpQuest::CloseSeq(bool usePowerUp) {
  if (TweenAlpha* back = backTweenAlpha.Get()) back->PlayReverse();
  if (TweenScale* pop = tweenScale.Get()) pop->PlayReverse();
  // Fades the offer's own object over the same CLOSE_SECONDS that the wait below lasts, so it is
  // hidden as the fade ends.
  TweenAlpha::Begin(GetObject(), CLOSE_SECONDS, 0.0f);
  co_await Wait(CLOSE_SECONDS);
  GetObject().SetActive(false);
  if (Player* batter = player.Get()) {
    batter->GameStart(usePowerUp);
  } else {
    Log::Error("PowerUpQuest: no player to start");
  }
  if (Pitcher* thrower = pitcher.Get()) {
    thrower->Pitching(0.0f);
  } else {
    Log::Error("PowerUpQuest: no pitcher to start");
  }
  // Last, because the steps above still use this component's object and references; a missing
  // batter or pitcher does not prevent it.
  GetEngine().Destroy(GetObject());
}

}  // namespace slugger

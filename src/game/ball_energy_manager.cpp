/*
 * Draws the ball icons and the energy number, floats a notice for a change of energy and slides
 * the panel away at the end. Start prepares the icons and the notice and subscribes GameEnd, which
 * starts SlideOut; the update methods only draw the values they are given. Number and notices both
 * go through ShownEnergy, so they round alike.
 */
#include "game/ball_energy_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/vec3.hpp>

#include "core/define.h"
#include "core/main_manager.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"

namespace slugger {

namespace {

constexpr std::string_view GAIN_FORMAT = "+{0}";
constexpr std::string_view LOSS_FORMAT = "-{0}";
constexpr std::string_view ENERGY_FORMAT = "{0}";

}  // namespace

void BallEnergyManager::Bind(Binder<BallEnergyManager>& b) {
  b.Field("BallList", &BallEnergyManager::BallList);
  b.Field("EnergyNotifyText", &BallEnergyManager::EnergyNotifyText);
  b.Field("NotifyAnimCurve", &BallEnergyManager::NotifyAnimCurve);
  b.Field("EnergyText", &BallEnergyManager::EnergyText);
  b.Field("FirstTween", &BallEnergyManager::FirstTween);
}

// std::lrint follows the current rounding mode, by default halves to even: 0.25 becomes 2.5 and
// shows 2, 0.75 becomes 7.5 and shows 8.
int BallEnergyManager::ShownEnergy(float value) { return static_cast<int>(std::lrint(value * 10.0f)); }

void BallEnergyManager::Start() {
  if (Label* notice = EnergyNotifyText.Get()) {
    // Taken before any notice has moved the label, since ShowPowNotify starts each one from this
    // height.
    notifyY = notice->GetTransform().LocalPosition().y;
    notice->SetText("");
  }
  const MainManager* run = MainManager::Instance();
  const int balls = run != nullptr ? run->InitBall() : Define::ACTIVE_BALL;
  // A negative count must be raised to 0 before the cast, or it would turn into a huge unsigned
  // number.
  const size_t lit = static_cast<size_t>(std::max(0, balls));
  if (lit > BallList.size()) {
    Log::Error("BallEnergyManager: " + std::to_string(balls) + " balls but only " + std::to_string(BallList.size()) +
               " icons");
  }
  for (size_t i = 0; i < std::min(lit, BallList.size()); ++i) {
    if (Sprite* icon = BallList[i].Get()) icon->GetObject().SetActive(true);
  }

  if (GameManager* game = GameManager::Instance()) {
    game->OnGameEnd().Subscribe(this, &BallEnergyManager::GameEnd);
  } else {
    Log::Warning("BallEnergyManager: no GameManager in the scene; the panel does not slide away at the end");
  }
}

void BallEnergyManager::UpdateActiveBall(int activeball) {
  for (size_t i = 0; i < BallList.size(); ++i) {
    if (Sprite* icon = BallList[i].Get()) {
      // The index is compared as a signed number, so a negative activeball turns all icons off.
      // With activeball 2, icons 0 and 1 are on.
      icon->spriteName = static_cast<int>(i) < activeball ? BALL_ON_SPRITE : BALL_OFF_SPRITE;
    }
  }
}

void BallEnergyManager::UpdateEnergy(float value) {
  if (Label* text = EnergyText.Get()) text->SetText(FormatText(ENERGY_FORMAT, ShownEnergy(value)));
}

// The sign is dropped before rounding, so gains and losses share one threshold: -0.04 rounds to 0
// and stays hidden, -0.06 rounds to 1 and shows.
bool BallEnergyManager::ShowsChange(float value) { return ShownEnergy(std::fabs(value)) != 0; }

void BallEnergyManager::ShowPowNotify(float value) {
  Label* notice = EnergyNotifyText.Get();
  if (notice == nullptr || !ShowsChange(value)) return;

  // The more digits the energy number has, the further right the notice beside it sits.
  const MainManager* run = MainManager::Instance();
  // An energy of 6.1 gives 61 and the two-digit place at -10, 12 gives 120 and the place at 15.
  // Without a MainManager the energy counts as 0, which takes the one-digit place.
  const float shown = (run != nullptr ? run->EnergyInGame() : 0.0f) * 10.0f;
  const float x = shown > 99.0f ? NOTIFY_X_THREE_DIGITS : shown > 9.0f ? NOTIFY_X_TWO_DIGITS : NOTIFY_X_ONE_DIGIT;
  Transform& transform = notice->GetTransform();
  const glm::vec3 resting(x, notifyY, transform.LocalPosition().z);
  // An earlier notice may have left the label part way along its travel and faded, so place and
  // alpha are both set back before the new tweens begin.
  transform.SetLocalPosition(resting);

  const bool gain = value > 0.0f;
  notice->SetText(FormatText(gain ? GAIN_FORMAT : LOSS_FORMAT, ShownEnergy(std::fabs(value))));
  notice->color = Define::HexToColor(gain ? GAIN_COLOR : LOSS_COLOR);
  notice->SetAlpha(1.0f);
  // With notifyY at -25, a gain ends at 0 and a loss at -50.
  const glm::vec3 target = resting + glm::vec3(0.0f, gain ? NOTIFY_TRAVEL : -NOTIFY_TRAVEL, 0.0f);

  Object& object = notice->GetObject();
  TweenPosition& move = TweenPosition::Begin(object, NOTIFY_DURATION, target);
  move.curve = NotifyAnimCurve;
  TweenAlpha& fade = TweenAlpha::Begin(object, NOTIFY_DURATION, 0.0f);
  fade.curve = NotifyAnimCurve;
}

// The event's own argument is ignored; the delay depends on the result type the game manager
// holds. Without a manager the shorter delay applies.
void BallEnergyManager::GameEnd(bool /*value*/) {
  const GameManager* game = GameManager::Instance();
  const bool homeRun = game != nullptr && game->GetResultType() == GameManager::ResultType::HomeRun;
  StartSequence(SlideOut(homeRun ? HIDE_DELAY_HOME_RUN : HIDE_DELAY));
}

Sequence BallEnergyManager::SlideOut(float delay) {
  co_await Wait(delay);
  float slide = 0.0f;
  if (TweenPosition* tween = FirstTween.Get()) {
    tween->PlayReverse();
    slide = tween->duration;
  }
  // The panel must stay active while the tween plays, or the slide would be cut off. With no
  // tween, slide is 0 and only the first delay counts.
  co_await Wait(slide);
  GetObject().SetActive(false);
}

}  // namespace slugger

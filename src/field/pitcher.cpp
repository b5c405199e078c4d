/*
 * Places the opponent's model and throws balls in a timed sequence. GameStart and Reset both go
 * through Pitching, which starts SeqPitching only while the game is in play. The sequence places a
 * ball, hands it to the camera, releases it and then lowers the ball count. Reset cancels whatever
 * is pending, clears the ball and pitches again.
 */
#include "field/pitcher.h"

#include <string>

#include <glm/vec3.hpp>

#include "core/define.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "field/ball.h"
#include "field/camera_follow.h"
#include "game/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {

void Pitcher::Bind(Binder<Pitcher>& b) {
  b.Field("orginalBall", &Pitcher::orginalBall);
  b.Field("cameraFollow", &Pitcher::cameraFollow);
}

void Pitcher::Start() {
  GameManager* game = GameManager::Instance();
  const MainManager* run = MainManager::Instance();
  if (game == nullptr) {
    Log::Warning("Pitcher: no GameManager in the scene; nothing is thrown");
  } else {
    game->OnResetViewGame().Subscribe(this, &Pitcher::Reset);
    // In a power-drink game the start event is left unsubscribed, so it does not bring on a pitch;
    // Reset is subscribed in both cases.
    if (run == nullptr || !run->IsPowerDrinkGame()) {
      game->OnGameStart().Subscribe(this, &Pitcher::GameStart);
    }
  }
  LoadModel();
}

void Pitcher::LoadModel() {
  const MainManager* run = MainManager::Instance();
  const int number = run != nullptr ? run->GetEnemyIdx() : 1;
  // Enemy numbers count from 1 and the list from 0: number 1, also used without a MainManager,
  // reads entry 0. The number must lie between 1 and the length of the list.
  const std::string path = FormatText(MODEL_TEMPLATE, {Define::ENEMY_NAME_LIST[static_cast<size_t>(number - 1)]});
  Object* model = AssetLoader::PlaceTemplate(GetEngine(), path, &GetObject(), "Pitcher");
  if (model == nullptr) {
    Log::Error("Pitcher: the model \"" + path + "\" could not be placed; the pitcher throws unseen");
    return;
  }
  _model = model;
  _animator = model->GetComponent<Animator>();
  SetDefaultValue(*model);
  FireTrigger(IDLE_TRIGGER);
}

Object* Pitcher::Model() const { return _model.Get(); }

// Used after loading and again by Reset, so a new pitch starts from the same position, turn and
// scale.
void Pitcher::SetDefaultValue(Object& model) {
  Transform& transform = model.GetTransform();
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  transform.SetLocalScale(glm::vec3(0.475f));
}

void Pitcher::GameStart(bool /*usePowerDrink*/) { Pitching(0.0f); }

void Pitcher::Pitching(float delayStart) {
  const GameManager* game = GameManager::Instance();
  // The state is checked here once, before the waits; a pitch already under way is ended by
  // stopping its sequence, as Reset does.
  if (game == nullptr || game->State != GameManager::GameState::Playing) return;
  StartSequence(SeqPitching(delayStart));
}

Sequence Pitcher::SeqPitching(float delayStart) {
  co_await Wait(delayStart + PITCH_REST);
  FireTrigger(THROW_TRIGGER);
  co_await Wait(THROW_MOTION);
  SEManager::PlayNow(AudioName::SE_THROW, "Pitcher");

  Object* copy = AssetLoader::PlaceTemplate(GetEngine(), orginalBall, &GetObject(), "Pitcher");
  Ball* thrown = copy != nullptr ? copy->GetComponent<Ball>() : nullptr;
  if (thrown == nullptr) {
    Log::Error("Pitcher: the ball template \"" + orginalBall + "\" gave no ball; nothing is thrown");
    // A copy without a Ball component is removed so that it does not stay under the pitcher.
    // Ending here also leaves the ball count as it was.
    if (copy != nullptr) GetEngine().Destroy(*copy);
    co_return;
  }
  // Stored before the next wait so that a Reset during it can find this ball and destroy it.
  ball = thrown;
  if (cameraFollow) {
    cameraFollow->currentBall = thrown;
  } else {
    Log::Warning("Pitcher: no follow camera to hand the ball to");
  }
  co_await Wait(RELEASE_TO_FLIGHT);

  // Tested again because the ball may have been destroyed during the wait.
  if (ball) ball->GetObject().SetActive(true);
  MainManager* run = MainManager::Instance();
  if (run == nullptr) co_return;
  // The count drops only once the release wait is over, so a pitch cancelled earlier costs no
  // ball. With 10 left, 9 is stored and then passed to the game manager.
  run->SetActiveBall(run->ActiveBall() - 1);
  if (GameManager* game = GameManager::Instance()) game->UpdateActiveBall(run->ActiveBall());
}

void Pitcher::Reset() {
  // Must come before Pitching below, or it would stop the new pitch too; coming first, it also
  // keeps the old sequence from releasing a ball after the reset.
  StopAllSequences();
  if (Object* model = _model.Get()) {
    SetDefaultValue(*model);
    // Rebinding comes before the idle trigger, so the trigger is set on the animator's fresh
    // state.
    if (_animator) _animator->Rebind();
    FireTrigger(IDLE_TRIGGER);
  }
  if (Ball* live = ball.Get()) {
    // The particles are hidden while the ball still exists, before its object is handed over for
    // destruction.
    live->HideParticle();
    GetEngine().Destroy(live->GetObject());
  }
  ball = nullptr;
  Pitching(0.0f);
}

void Pitcher::FireTrigger(std::string_view trigger) {
  if (_animator) _animator->SetTrigger(std::string(trigger));
}

}  // namespace slugger

/*
 * Start fills the picture widgets, and Showing, reached by name through Bind, reveals the content
 * and starts a sequence that owns the rest of the object's life. That sequence plays two tweens
 * forward and then backward, waiting on their own durations, and hands over to GameManager before
 * destroying the object.
 */
#include "screens/new_enemy.h"

#include "core/define.h"
#include "core/main_manager.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/texture.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "screens/picture_by_address.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

// A missing tween counts as 0 seconds, so the sequence runs on instead of stalling.
template <class T>
float DurationOf(const Ref<T>& tween) {
  const T* playing = tween.Get();
  return playing != nullptr ? playing->duration : 0.0f;
}

template <class T>
void Play(const Ref<T>& tween, bool forward) {
  if (T* playing = tween.Get()) playing->Play(forward);
}

}  // namespace

void NewEnemy::Bind(Binder<NewEnemy>& b) {
  b.Field("EnemyTexture", &NewEnemy::EnemyTexture);
  b.Field("Cloud1", &NewEnemy::Cloud1);
  b.Field("Cloud2", &NewEnemy::Cloud2);
  b.Field("tweenPosition", &NewEnemy::tweenPosition);
  b.Field("tweenScale", &NewEnemy::tweenScale);
  b.Field("backTween", &NewEnemy::backTween);
  b.Field("ChildObject", &NewEnemy::ChildObject);
  b.Field("NewText", &NewEnemy::NewText);
  b.Method("Showing", &NewEnemy::Showing);
}

std::string NewEnemy::EnemyPictureAddress(int enemyIdx) {
  const auto& names = Define::ENEMY_NAME_LIST;
  // Pitchers are numbered from 1 and the table from 0, so pitcher 1 reads entry 0; 0 and size + 1
  // both fall back to pitcher 1.
  if (enemyIdx < 1 || enemyIdx > static_cast<int>(names.size())) {
    Log::Error("NewEnemy: pitcher " + std::to_string(enemyIdx) + " is outside the pitcher table; the first is shown");
    enemyIdx = 1;
  }
  return FormatText(ENEMY_PICTURE, {names[static_cast<size_t>(enemyIdx - 1)]});
}

void NewEnemy::Start() {
  const MainManager* run = MainManager::Instance();
  PutPictureByAddress(*this, EnemyTexture.Get(), EnemyPictureAddress(run != nullptr ? run->GetEnemyIdx() : 1),
                      "NewEnemy");
  for (const Ref<Texture>& cloud : Cloud1)
    PutPictureByAddress(*this, cloud.Get(), std::string(CLOUD_1_PICTURE), "NewEnemy");
  for (const Ref<Texture>& cloud : Cloud2)
    PutPictureByAddress(*this, cloud.Get(), std::string(CLOUD_2_PICTURE), "NewEnemy");
}

void NewEnemy::Showing() {
  if (Object* content = ChildObject.Get()) content->SetActive(true);
  SEManager::PlayNow(AudioName::NEW_ENEMY, "NewEnemy");
  StartSequence(ShowAnimationSeq(HOLD_SECONDS));
}

Sequence NewEnemy::ShowAnimationSeq(float delay) {
  Play(tweenPosition, true);
  Play(backTween, true);
  co_await Wait(DurationOf(tweenPosition));
  Play(tweenScale, true);
  co_await Wait(DurationOf(tweenScale) + delay);
  if (Object* caption = NewText.Get()) caption->SetActive(false);
  Play(tweenScale, false);
  co_await Wait(DurationOf(tweenScale));
  Play(tweenPosition, false);
  Play(backTween, false);
  co_await Wait(DurationOf(tweenPosition) + END_EXTRA_WAIT);
  if (GameManager* game = GameManager::Instance()) {
    game->GameStart();
  } else {
    Log::Error("NewEnemy: no GameManager; the announcement ends without a game");
  }
  // Last, because the sequence still reads this component's tweens up to here.
  GetEngine().Destroy(GetObject());
}

}  // namespace slugger

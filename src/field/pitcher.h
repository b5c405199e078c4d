// Pitcher: the opposing pitcher. It shows the model for the saved level and paces the game: one ball in
// play at a time, and each time the game manager's reset says a ball is settled it returns to its mark
// and throws again, as long as the game is Playing. Judging is left to the ball.
//
// Contracts:
// - A ball leaves the pitcher PITCH_REST + THROW_MOTION + RELEASE_TO_FLIGHT = 2.18 s after Pitching(0),
//   and the balls-left count falls as the ball starts moving, not when it is judged.
// - In a drink game (MainManager::IsPowerDrinkGame at first activation) the game start throws nothing;
//   the drink offer calls Pitching(0) once the player has chosen.
// - `orginalBall` is the resource path of the ball template: every throw places a copy of it (inactive,
//   at the template's local placement) under the pitcher's object.
// - A missing model template is logged and the pitcher throws without a model.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Animator;
class Ball;
class CameraFollow;
class Object;

class Pitcher : public Component {
 public:
  static constexpr std::string_view MODEL_TEMPLATE = "Prefabs/Enemy/enemy0{0}";
  static constexpr std::string_view IDLE_TRIGGER = "throw_idle";
  static constexpr std::string_view THROW_TRIGGER = "throw";
  static constexpr float PITCH_REST = 1.35f;
  static constexpr float THROW_MOTION = 0.73f;      // wait2
  static constexpr float RELEASE_TO_FLIGHT = 0.1f;  // wait3

  // Scene-supplied: the ball template's resource path, and the follow camera each new ball is handed to.
  std::string orginalBall;
  Ref<CameraFollow> cameraFollow;
  // The ball in play, or none.
  Ref<Ball> ball;

  // Fields "orginalBall", "cameraFollow".
  static void Bind(Binder<Pitcher>& b);

  // Subscribes to the game's reset and (unless a drink game) start events, and loads the model.
  void Start() override;

  // OnGameStart's handler; the argument is ignored.
  void GameStart(bool usePowerDrink);
  // Starts the throwing sequence after `delayStart` seconds, only while the game is Playing.
  void Pitching(float delayStart);
  // OnResetViewGame's handler: back to the idle pose, the live ball (if any) destroyed unjudged, and the
  // next throw.
  void Reset();

  // The model's placement under the pitcher.
  static void SetDefaultValue(Object& model);

  // The model shown, or null.
  Object* Model() const;

 private:
  void LoadModel();
  Sequence SeqPitching(float delayStart);
  void FireTrigger(std::string_view trigger);

  Ref<Object> _model;
  Ref<Animator> _animator;
};

}  // namespace slugger

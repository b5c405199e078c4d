// CameraFollow: switches from the still batting view to chasing a hit ball. Once the ball is away the rig
// pitches down, the field of view opens, the city's shadow set takes over, and the rig rides ten units
// over and ten behind the ball at the ball's peak height so far: it rises with the ball and stays at the
// top while the ball drops. The game manager's reset after each ball brings back the batting view.
//
// Contracts:
// - The camera moves only for a ball in Hit that is clear of the plate (y above 4, x outside
//   -3..3 or z above 0, in the ball's local frame, whose parent is the pitcher). The chase then lasts until
//   the next reset, also after the ball has been judged.
// - The rig is the object carrying this component; the chase sets its local position and rotation.
// - Scene references (cameras, light, shadow sets) may be empty: each empty one is logged once and its
//   step skipped.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Ball;
class Camera;
class Object;
class Player;

class CameraFollow : public Component {
 public:
  // The ball counts as having left the plate area above this height, outside +-PLATE_HALF_WIDTH in x, or
  // beyond PLATE_FRONT_Z.
  static constexpr float PLATE_TOP_Y = 4.0f;
  static constexpr float PLATE_HALF_WIDTH = 3.0f;
  static constexpr float PLATE_FRONT_Z = 0.0f;
  // Where the rig keeps itself relative to the ball (above the held height, behind the ball).
  static constexpr float CHASE_HEIGHT = 10.0f;
  static constexpr float CHASE_BEHIND = 10.0f;
  static constexpr float CHASE_PITCH = 60.0f;
  // View angles above the run's camera offset, and the rate the chase widens towards its own.
  static constexpr float BATTING_VIEW_ANGLE = 60.0f;
  static constexpr float CHASE_VIEW_ANGLE = 70.0f;
  static constexpr float VIEW_ANGLE_RATE = 0.5f;
  // Far clipping distances of the chase and of the batting view.
  static constexpr float CHASE_FAR_CLIP = 450.0f;
  static constexpr float BATTING_FAR_CLIP = 210.0f;
  // The height held before any chase frame.
  static constexpr float NO_HEIGHT = -999.0f;

  Ref<Camera> cam1;
  Ref<Camera> cam2;
  // The ball in play; the pitcher sets it for each throw.
  Ref<Ball> currentBall;
  // The batter's object; the follow logic does not use it.
  Ref<Player> player;
  // The scene's light; only video mode turns it.
  Ref<Object> lightObject;
  float posY = 0.0f;
  float maxY = NO_HEIGHT;
  Ref<Object> bigShadow;
  Ref<Object> smallShadow;

  // "cam1", "cam2", "player", "lightObject", "bigShadow", "smallShadow".
  static void Bind(Binder<CameraFollow>& b);

  // Subscribes Reset to the game manager's reset; in video mode also PrepareStart to the game start, and
  // places the rig and the light for the recording's opening view.
  void Start() override;
  // The chase.
  void Update() override;

  // Zeroes the rig's local position and rotation and sets the light to -10 degrees about the vertical
  // axis.
  void PrepareStart(bool value);
  // Back to the batting view: no ball, no held height, the batting view angle, the rig at zero and the
  // batting shadow set.
  void Reset();
  // The chase's shadow set and far clip (true) or the batting view's (false).
  void UpdateShadow(bool whenHit);

 private:
  // Turns the light to `degrees` about the vertical axis, keeping its other angles.
  void TurnLight(float degrees);
  // The run's camera offset, 0 without run-wide values.
  static float CameraOffset();
  // Logs a missing reference once.
  void Report(const char* text);

  Log::Once _logOnce;
};

}  // namespace slugger

/*
 * Moves the camera rig and sets the view angles from the position of the ball in currentBall,
 * polled once a frame. Start hooks Reset to the game manager, Update runs the chase, and Reset
 * undoes the chase before the next ball. Update and Reset share posY and maxY, which carry the
 * ball's peak from frame to frame and have to be cleared together. A missing scene reference goes
 * through Report, and the steps that do not need it still run.
 */
#include "field/camera_follow.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "core/main_manager.h"
#include "field/ball.h"
#include "field/player.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

namespace {
// The recording's opening view: the rig behind the pitcher, turned to face the batter.
constexpr glm::vec3 VIDEO_RIG_POSITION{-0.52f, -0.75f, -37.0f};
constexpr float VIDEO_TURN = 180.0f;
constexpr float PLAY_LIGHT_TURN = -10.0f;
}  // namespace

void CameraFollow::Bind(Binder<CameraFollow>& b) {
  b.RequiredField("cam1", &CameraFollow::cam1);
  b.Field("cam2", &CameraFollow::cam2);
  b.Field("player", &CameraFollow::player);
  b.Field("lightObject", &CameraFollow::lightObject);
  b.Field("bigShadow", &CameraFollow::bigShadow);
  b.Field("smallShadow", &CameraFollow::smallShadow);
}

void CameraFollow::Start() {
  GameManager* game = GameManager::Instance();
  if (game != nullptr) {
    game->OnResetViewGame().Subscribe(this, &CameraFollow::Reset);
  } else {
    Log::Warning("CameraFollow: no GameManager in the scene; the camera never returns to the batting view");
  }
  const MainManager* run = MainManager::Instance();
  // The reset is subscribed above this return because both modes need it; everything below is for
  // the recording alone.
  if (run == nullptr || !run->IsVideoMode()) return;
  if (game != nullptr) game->OnGameStart().Subscribe(this, &CameraFollow::PrepareStart);
  GetTransform().SetLocalPosition(VIDEO_RIG_POSITION);
  GetTransform().SetLocalEulerAngles({0.0f, VIDEO_TURN, 0.0f});
  TurnLight(VIDEO_TURN);
}

void CameraFollow::Update() {
  const Ball* ball = currentBall.Get();
  if (ball == nullptr || ball->state != Ball::State::Hit) return;
  const glm::vec3 p = ball->GetTransform().LocalPosition();
  const bool leftPlate = p.y > PLATE_TOP_Y || p.x < -PLATE_HALF_WIDTH || p.z > PLATE_FRONT_Z || p.x > PLATE_HALF_WIDTH;
  if (!leftPlate) return;

  GetTransform().SetLocalEulerAngles({CHASE_PITCH, 0.0f, 0.0f});
  if (Camera* main = cam1.Get()) {
    // The step is a share of the angle still missing, so the widening slows as it nears its goal.
    // With no camera offset and a 0.02 s frame, t is 0.01 and 60 degrees becomes 60.1. The clamp
    // keeps a frame longer than 2 s from overshooting.
    const float t = std::clamp(VIEW_ANGLE_RATE * GetEngine().Clock().DeltaTime(), 0.0f, 1.0f);
    main->fieldOfView = glm::mix(main->fieldOfView, CameraOffset() + CHASE_VIEW_ANGLE, t);
    if (Camera* second = cam2.Get()) {
      second->fieldOfView = main->fieldOfView;
    } else {
      Report("no second camera (cam2); it keeps its view angle");
    }
  } else {
    Report("no main camera (cam1); its view is not driven");
  }
  UpdateShadow(true);
  // NO_HEIGHT lets the first chase frame take the ball's height. For heights 5, 12 and 9 posY ends
  // at 12, so the rig stays at 22 while the ball drops.
  if (p.y > maxY) {
    posY = p.y;
    maxY = p.y;
  }
  GetTransform().SetLocalPosition({p.x, posY + CHASE_HEIGHT, p.z - CHASE_BEHIND});
}

void CameraFollow::PrepareStart(bool /*value*/) {
  GetTransform().SetLocalPosition(glm::vec3(0.0f));
  GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
  TurnLight(PLAY_LIGHT_TURN);
}

void CameraFollow::Reset() {
  currentBall.Reset();
  posY = 0.0f;
  // Left at an old peak of 30, a next ball topping out at 12 would never pass the height test in
  // Update, and the rig would stay at height 10, since posY is 0 by now.
  maxY = NO_HEIGHT;
  const float angle = CameraOffset() + BATTING_VIEW_ANGLE;
  if (Camera* main = cam1.Get()) {
    main->fieldOfView = angle;
  } else {
    Report("no main camera (cam1); its view is not driven");
  }
  if (Camera* second = cam2.Get()) {
    second->fieldOfView = angle;
  } else {
    Report("no second camera (cam2); it keeps its view angle");
  }
  GetTransform().SetLocalPosition(glm::vec3(0.0f));
  GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
  UpdateShadow(false);
}

void CameraFollow::UpdateShadow(bool whenHit) {
  if (Object* big = bigShadow.Get()) {
    big->SetActive(whenHit);
  } else {
    Report("no chase shadow set (bigShadow)");
  }
  if (Object* small = smallShadow.Get()) {
    small->SetActive(!whenHit);
  } else {
    Report("no batting shadow set (smallShadow)");
  }
  if (Camera* main = cam1.Get()) {
    main->farClipPlane = whenHit ? CHASE_FAR_CLIP : BATTING_FAR_CLIP;
  } else {
    Report("no main camera (cam1); its view is not driven");
  }
}

void CameraFollow::TurnLight(float degrees) {
  Object* light = lightObject.Get();
  if (light == nullptr) {
    Report("no light (lightObject); it is not turned");
    return;
  }
  glm::vec3 angles = light->GetTransform().LocalEulerAngles();
  angles.y = degrees;
  light->GetTransform().SetLocalEulerAngles(angles);
}

float CameraFollow::CameraOffset() {
  const MainManager* run = MainManager::Instance();
  return run != nullptr ? run->CameraOffset() : 0.0f;
}

void CameraFollow::Report(const char* text) {
  // Update comes here every frame, so without the once-only check a missing camera would flood the
  // log.
  if (_logOnce.First(text)) Log::Warning(std::string("CameraFollow: ") + text);
}

}  // namespace slugger

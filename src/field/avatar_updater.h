// AvatarUpdater: an animated spectator whose pose many static spectators share. Each frame it bakes its
// animated figure's pose into one mesh, and it freezes its animation once a new pose has settled, so a
// full stand costs a few animated figures. A home run sets them all cheering for a while.
#pragma once

#include <memory>
#include <string>

#include "platform/mesh/mesh.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Animator;
class GameManager;
class Object;
class SkinnedAvatar;

class AvatarUpdater : public Component {
 public:
  // Idle variants: a draw from 0 to IDLE_VARIANTS; 0 keeps the current idle, k fires "idle_anim_{k}".
  static constexpr int IDLE_VARIANTS = 6;
  static constexpr std::string_view IDLE_TRIGGER = "idle_anim_{0}";
  static constexpr std::string_view HOME_RUN_TRIGGER = "homerun_anim";
  static constexpr float IDLE_MIN_SPEED = 0.9f;
  static constexpr float IDLE_MAX_SPEED = 1.1f;
  // Seconds a new pose keeps animating before it freezes.
  static constexpr float POSE_SETTLE = 0.2f;
  static constexpr float HOME_RUN_SPEED = 2.59f;
  // The cheer plays its 2.533 s clip twice at its speed.
  static constexpr float HOME_RUN_CLIP_LENGTH = 2.533f;
  static constexpr float HOME_RUN_TIME = HOME_RUN_CLIP_LENGTH / HOME_RUN_SPEED * 2.0f;

  Ref<Object> skinnedMesh;  // the animated figure whose shown parts are baked
  Ref<Animator> animator;
  std::shared_ptr<Mesh> baked;  // made at creation; rewritten in place with each pose
  bool IsHomeRun = false;
  float delayPose = 0.0f;

  // Fields "skinnedMesh", "animator", "IsHomeRun", "delayPose".
  static void Bind(Binder<AvatarUpdater>& b);

  // Makes the empty `baked` mesh.
  void Awake() override;
  // Chooses a random idle and cheers on the game manager's home runs.
  void Start() override;
  // Freezes a settled pose, or bakes the current one.
  void LateUpdate() override;
  void OnDestroy() override;

  // Cheers for HOME_RUN_TIME, then settles into a random idle.
  void HomeRun();
  // Gives `avatar` the baked mesh and the look of the animated figure.
  void RegisterSkinedMesh(SkinnedAvatar& avatar);

 private:
  void RandomIdle();

  Ref<GameManager> _gameManager;  // the manager subscribed to, while it lives
};

}  // namespace slugger

/*
 * Ties each play-field component class to the text name by which content asks for it. The single
 * function fills the registry it is given and keeps no state of its own, so it has to run before
 * content that uses these names is loaded. Each class is passed as a template argument, which is
 * why the full headers are included here.
 */
#include "field/field_components.h"

#include "field/auto_player.h"
#include "field/avatar_updater.h"
#include "field/ball.h"
#include "field/ball_look.h"
#include "field/bat_capsule.h"
#include "field/bat_capsule_follower.h"
#include "field/building_manager.h"
#include "field/camera_follow.h"
#include "field/camera_shake.h"
#include "field/circle_line.h"
#include "field/combine_road_mesh.h"
#include "field/energy_point_manager.h"
#include "field/flag_point.h"
#include "field/home_run_style.h"
#include "field/home_run_text.h"
#include "field/just_meet_text.h"
#include "field/notify_frame.h"
#include "field/optimize_low_level_device.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "field/random_human.h"
#include "field/score_plus.h"
#include "field/setting_power.h"
#include "field/setting_power_manager.h"
#include "field/skinned_avatar.h"
#include "field/spawn_human.h"
#include "field/timing_ring.h"
#include "field/swing_readout.h"
#include "field/value_item.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterFieldComponents(ComponentRegistry& registry) {
  // The string is the key that content depends on, separate from the C++ type beside it: renaming
  // a class leaves content working as long as its string stays the same.
  registry.Register<ValueItem>("ValueItem");
  registry.Register<SettingPowerManager>("SettingPowerManager");
  registry.Register<SettingPower>("SettingPower");
  registry.Register<FlagPoint>("FlagPoint");
  registry.Register<NotifyFrame>("NotifyFrame");
  registry.Register<HomeRunText>("HomeRunText");
  registry.Register<HomeRunStyle>("HomeRunStyle");
  registry.Register<ScorePlus>("ScorePlus");
  registry.Register<JustMeetText>("JustMeetText");
  registry.Register<SwingReadout>("SwingReadout");
  registry.Register<EnergyPointManager>("EnergyPointManager");
  registry.Register<BuildingManager>("BuildingManager");
  registry.Register<SpawnHuman>("SpawnHuman");
  registry.Register<RandomHuman>("RandomHuman");
  registry.Register<AvatarUpdater>("AvatarUpdater");
  registry.Register<SkinnedAvatar>("SkinnedAvatar");
  registry.Register<OptimizeLowLevelDevice>("OptimizeLowLevelDevice");
  registry.Register<CombineRoadMesh>("CombineRoadMesh");
  registry.Register<CircleLine>("CircleLine");
  registry.Register<Ball>("Ball");
  registry.Register<BallLook>("BallLook");
  registry.Register<TimingRing>("TimingRing");
  // Only the class name is given here. The field names, such as "cam1" and "cam2", come from the
  // class's own Bind, so a new field needs no change in this list.
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<CameraShake>("CameraShake");
  registry.Register<Pitcher>("Pitcher");
  registry.Register<Player>("Player");
  registry.Register<BatCapsule>("BatCapsule");
  registry.Register<BatCapsuleFollower>("BatCapsuleFollower");
  registry.Register<AutoPlayer>("AutoPlayer");
}

}  // namespace slugger

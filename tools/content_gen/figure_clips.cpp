#include "figure_clips.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "figure_parts.h"
#include "figure_rig.h"

namespace slugger::content_gen {
namespace {

constexpr float RAD = 3.14159265358979f / 180.0f;

glm::quat Turn(const glm::vec3& euler) {
  return glm::angleAxis(euler.y * RAD, glm::vec3(0, 1, 0)) * glm::angleAxis(euler.x * RAD, glm::vec3(1, 0, 0)) *
         glm::angleAxis(euler.z * RAD, glm::vec3(0, 0, 1));
}

// The tracks of both arms, upper parts and forearms, side 0 the left.
struct ArmTracks {
  std::vector<Key> upper[2];
  std::vector<Key> lower[2];
  LimbPose previous[2];

  void Add(float time, int side, const LimbPose& pose) {
    previous[side] = pose;
    upper[side].push_back({time, pose.upper});
    lower[side].push_back({time, pose.lower});
  }
  void AppendTo(Json& tracks) const {
    tracks.push_back(Track("Body/ArmL", "rotation", upper[0]));
    tracks.push_back(Track("Body/ArmL/Forearm", "rotation", lower[0]));
    tracks.push_back(Track("Body/ArmR", "rotation", upper[1]));
    tracks.push_back(Track("Body/ArmR/Forearm", "rotation", lower[1]));
  }
};

// Elbows bend down, a little out and back.
glm::vec3 ElbowPole(int side) { return {side == 0 ? -0.5f : 0.5f, -1.0f, -0.4f}; }

LimbPose ReachArm(const FigureRig& rig, int side, const glm::vec3& hand, const LimbPose& previous) {
  return ReachLimb(rig.Shoulder(side == 0), hand, rig.UpperArm(), rig.Forearm(), ElbowPole(side), previous);
}

// The batter. Times are seconds after "hit"; the scene's bat starts turning 1/12 s after it and passes
// its centre (180 degrees) about 0.23 s after it, at about (0.07, 1.95, 0.63) in the figure's space, so
// the hands come through there then. The swing is back in the ready pose before its 1.5 s end.
struct BatterPose {
  float time;
  float yaw;        // Body about y: positive closes the chest towards the catcher (+x)
  float pitch;      // Body's lean forward
  glm::vec3 hands;  // in the figure's space
  float headYaw;    // the head keeps the pitcher (-x) in view
  float strideL;    // LegL about z: negative opens towards the pitcher
  float strideR;
};

// Both hands together above the right shoulder, in the figure's space.
constexpr glm::vec3 READY_HANDS{0.5f, 3.1f, 0.15f};

Json BatterClip(const std::vector<BatterPose>& poses, float length, bool loop) {
  const FigureRig rig;
  ArmTracks arms;
  std::vector<Key> body, head, legL, legR;
  for (const BatterPose& pose : poses) {
    const glm::vec3 turn{pose.pitch, pose.yaw, 0.0f};
    // The hands in Body's space: the Body turn of the pose undone.
    const glm::vec3 hands = glm::inverse(Turn(turn)) * (pose.hands - glm::vec3(0.0f, rig.HipHeight(), 0.0f));
    for (int side = 0; side < 2; ++side) arms.Add(pose.time, side, ReachArm(rig, side, hands, arms.previous[side]));
    body.push_back({pose.time, turn});
    head.push_back({pose.time, {0.0f, pose.headYaw, 0.0f}});
    legL.push_back({pose.time, {0.0f, 0.0f, pose.strideL}});
    legR.push_back({pose.time, {0.0f, 0.0f, pose.strideR}});
  }
  Json tracks = Json::array();
  tracks.push_back(Track("Body", "rotation", body));
  tracks.push_back(Track("Body/Head", "rotation", head));
  arms.AppendTo(tracks);
  tracks.push_back(Track("LegL", "rotation", legL));
  tracks.push_back(Track("LegR", "rotation", legR));
  return Clip(length, loop, std::move(tracks));
}

// The pitcher stands side-on, left shoulder to the plate (-x in its space). Its throwing arm turns over
// the top in Body's own plane while Body turns to face the plate; the ball leaves at 0.73 s.
struct PitcherPose {
  float time;
  float yaw;
  float pitch;
  // The throwing arm: its hand at `handR` (in Body) when `overhand` is false, else these rotations as
  // they are (the forearm's laid back, then whipped through).
  bool overhand;
  glm::vec3 armR;
  glm::vec3 foreR;
  glm::vec3 handR;
  glm::vec3 handL;  // in Body
  glm::vec3 legL;
  glm::vec3 legR;
  float headYaw;
};

constexpr glm::vec3 GLOVE{0.0f, 0.95f, 0.5f};  // both hands at the chest, in Body

Json PitcherClip(const std::vector<PitcherPose>& poses, float length, bool loop) {
  const FigureRig rig;
  ArmTracks arms;
  std::vector<Key> body, head, legL, legR;
  for (const PitcherPose& pose : poses) {
    arms.Add(pose.time, 0, ReachArm(rig, 0, pose.handL, arms.previous[0]));
    if (pose.overhand) {
      arms.Add(pose.time, 1, {pose.armR, pose.foreR});
    } else {
      LimbPose reached = ReachArm(rig, 1, pose.handR, arms.previous[1]);
      // Keep turning the way the arm came round: the same pose, a whole turn on.
      while (reached.upper.x < arms.previous[1].upper.x - 180.0f) reached.upper.x += 360.0f;
      arms.Add(pose.time, 1, reached);
    }
    body.push_back({pose.time, {pose.pitch, pose.yaw, 0.0f}});
    head.push_back({pose.time, {0.0f, pose.headYaw, 0.0f}});
    legL.push_back({pose.time, pose.legL});
    legR.push_back({pose.time, pose.legR});
  }
  Json tracks = Json::array();
  tracks.push_back(Track("Body", "rotation", body));
  tracks.push_back(Track("Body/Head", "rotation", head));
  arms.AppendTo(tracks);
  tracks.push_back(Track("LegL", "rotation", legL));
  tracks.push_back(Track("LegR", "rotation", legR));
  return Clip(length, loop, std::move(tracks));
}

}  // namespace

Json Track(std::string_view path, std::string_view property, const std::vector<Key>& keys) {
  Json list = Json::array();
  for (const Key& key : keys) {
    list.push_back(Json::array({key.time, Json::array({key.value.x, key.value.y, key.value.z})}));
  }
  return Json{{"path", std::string(path)}, {"property", std::string(property)}, {"keys", std::move(list)}};
}

Json Clip(float length, bool loop, Json tracks) {
  Json clip = Json::object();
  clip["length"] = length;
  if (loop) clip["loop"] = true;
  clip["tracks"] = std::move(tracks);
  return clip;
}

Json Controller(const std::vector<std::string>& triggers, const std::string& defaultState,
                const std::vector<ControllerState>& states, const std::vector<std::string>& endingStates,
                const std::string& returnTo) {
  Json controller = Json::object();
  controller["triggers"] = triggers;
  controller["default"] = defaultState;
  Json list = Json::array(), transitions = Json::array();
  for (const ControllerState& state : states) {
    list.push_back(Json{{"name", state.name}, {"clip", state.clip}});
    if (!state.trigger.empty()) {
      transitions.push_back(Json{{"from", "*"}, {"to", state.name}, {"trigger", state.trigger}});
    }
  }
  for (const std::string& ending : endingStates) {
    transitions.push_back(Json{{"from", ending}, {"to", returnTo}, {"atEnd", true}});
  }
  controller["states"] = std::move(list);
  controller["transitions"] = std::move(transitions);
  return controller;
}

glm::vec3 AimLimb(const glm::vec3& pivot, const glm::vec3& target, float previousY) {
  // A limb along -y turned by Ry(a) · Rx(b) points along (-sin b sin a, -cos b, -sin b cos a); with b in
  // [-180, 0] that is (h sin a, -cos b, h cos a) for the horizontal reach h = -sin b.
  const glm::vec3 d = glm::normalize(target - pivot);
  const float b = -std::acos(glm::clamp(-d.y, -1.0f, 1.0f)) / RAD;
  const float h = std::sqrt(d.x * d.x + d.z * d.z);
  float a = h > 1e-4f ? std::atan2(d.x, d.z) / RAD : previousY;
  while (a - previousY > 180.0f) a -= 360.0f;
  while (a - previousY < -180.0f) a += 360.0f;
  return {b, a, 0.0f};
}

LimbPose ReachLimb(const glm::vec3& pivot, const glm::vec3& target, float upperLength, float lowerLength,
                   const glm::vec3& pole, const LimbPose& previous) {
  const glm::vec3 toTarget = target - pivot;
  const float reach = upperLength + lowerLength;
  const float distance = glm::clamp(glm::length(toTarget), 0.05f * reach, 0.999f * reach);
  const glm::vec3 axis = glm::length(toTarget) > 1e-5f ? glm::normalize(toTarget) : glm::vec3(0, -1, 0);
  // The joint lies off the pivot-target line, in the plane that holds the pole.
  glm::vec3 across = pole - glm::dot(pole, axis) * axis;
  if (glm::length(across) < 1e-4f) across = glm::vec3(1, 0, 0) - axis.x * axis;
  across = glm::normalize(across);
  const float cosine =
      (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / (2.0f * upperLength * distance);
  const float angle = std::acos(glm::clamp(cosine, -1.0f, 1.0f));
  const glm::vec3 joint = pivot + upperLength * (std::cos(angle) * axis + std::sin(angle) * across);
  const glm::vec3 end = pivot + distance * axis;

  LimbPose pose;
  pose.upper = AimLimb(pivot, joint, previous.upper.y);
  const glm::vec3 lowerDirection = glm::inverse(Turn(pose.upper)) * (end - joint);
  pose.lower = AimLimb(glm::vec3(0.0f), lowerDirection, previous.lower.y);
  return pose;
}

bool WriteBatterAnimations(const std::filesystem::path& root) {
  const std::vector<BatterPose> idle = {
      {0.0f, 25.0f, 0.0f, READY_HANDS, -55.0f, -12.0f, 12.0f},
      {1.0f, 27.0f, 2.0f, READY_HANDS + glm::vec3(0.0f, -0.06f, 0.02f), -57.0f, -12.0f, 12.0f},
      {2.0f, 25.0f, 0.0f, READY_HANDS, -55.0f, -12.0f, 12.0f},
  };
  const std::vector<BatterPose> swing = {
      {0.0f, 25.0f, 0.0f, READY_HANDS, -55.0f, -12.0f, 12.0f},
      {1.0f / 12.0f, 35.0f, 0.0f, {0.6f, 3.1f, -0.05f}, -60.0f, -17.0f, 12.0f},  // load: the bat starts
      {0.16f, 15.0f, 5.0f, {0.45f, 2.5f, 0.5f}, -45.0f, -14.0f, 12.0f},
      {0.2333333f, -15.0f, 10.0f, {0.07f, 1.95f, 0.72f}, -25.0f, -12.0f, 10.0f},  // through the middle
      {0.3f, -55.0f, 8.0f, {-0.45f, 2.15f, 0.6f}, -10.0f, -12.0f, 8.0f},
      {0.3833333f, -85.0f, 5.0f, {-0.3f, 3.0f, -0.4f}, 0.0f, -12.0f, 4.0f},  // over the left shoulder
      {0.9f, -85.0f, 5.0f, {-0.3f, 3.0f, -0.4f}, 0.0f, -12.0f, 4.0f},
      {1.35f, 25.0f, 0.0f, READY_HANDS, -55.0f, -12.0f, 12.0f},
  };
  return WriteFigureContent(root, "Animations/Batter/HitIdle", BatterClip(idle, 2.0f, true)) &&
         WriteFigureContent(root, "Animations/Batter/Swing", BatterClip(swing, 1.5f, false)) &&
         WriteFigureContent(root, "Animations/Batter/Batter",
                            Controller({"hit_idle", "hit"}, "hit_idle",
                                       {{"hit", "Animations/Batter/Swing", "hit"},
                                        {"hit_idle", "Animations/Batter/HitIdle", "hit_idle"}},
                                       {"hit"}, "hit_idle"));
}

bool WritePitcherAnimations(const std::filesystem::path& root) {
  const glm::vec3 standL{0.0f, 0.0f, -5.0f}, standR{0.0f, 0.0f, 5.0f};
  const glm::vec3 none(0.0f);
  const glm::vec3 lift{0.0f, 0.04f, 0.0f};
  const std::vector<PitcherPose> idle = {
      {0.0f, 0.0f, 0.0f, false, none, none, GLOVE, GLOVE, standL, standR, -80.0f},
      {0.75f, 0.0f, 3.0f, false, none, none, GLOVE + lift, GLOVE + lift, standL, standR, -78.0f},
      {1.5f, 0.0f, 0.0f, false, none, none, GLOVE, GLOVE, standL, standR, -80.0f},
  };
  const std::vector<PitcherPose> pitch = {
      {0.0f, 0.0f, 0.0f, false, none, none, GLOVE, GLOVE, standL, standR, -80.0f},
      // Wind-up: hands up, the front knee lifts, the body coils away from the plate.
      {0.25f,
       10.0f,
       -5.0f,
       false,
       none,
       none,
       {0.0f, 1.4f, 0.45f},
       {0.0f, 1.4f, 0.45f},
       {-70, 0, 0},
       {0, 0, 3},
       -85.0f},
      // The hands part: the glove reaches for the plate, the ball hand swings down and back.
      {0.45f, 20.0f, -5.0f, true, {40, 0, 10}, {30, 0, 0}, none, {-0.9f, 1.2f, 0.6f}, {-75, 0, -10}, {0, 0, 5}, -95.0f},
      // Stride towards the plate, the forearm laid back behind the head.
      {0.6f,
       -40.0f,
       10.0f,
       true,
       {110, 0, 15},
       {70, 0, 0},
       none,
       {-0.9f, 1.1f, 1.0f},
       {-15, 0, -40},
       {0, 0, 12},
       -50.0f},
      // Release: chest to the plate, the arm over the top and forward.
      {0.73f,
       -90.0f,
       22.0f,
       true,
       {240, 0, 5},
       {10, 0, 0},
       none,
       {-0.45f, 0.7f, 0.35f},
       {-5, 0, -38},
       {0, 0, 22},
       0.0f},
      {0.9f,
       -100.0f,
       30.0f,
       true,
       {320, 0, -10},
       {-10, 0, 0},
       none,
       {-0.4f, 0.6f, 0.3f},
       {-5, 0, -35},
       {-30, 0, 25},
       0.0f},
      {1.4f, 0.0f, 0.0f, false, none, none, GLOVE, GLOVE, standL, standR, -80.0f},
  };
  return WriteFigureContent(root, "Animations/Pitcher/ThrowIdle", PitcherClip(idle, 1.5f, true)) &&
         WriteFigureContent(root, "Animations/Pitcher/Throw", PitcherClip(pitch, 1.4f, false)) &&
         WriteFigureContent(root, "Animations/Pitcher/Pitcher",
                            Controller({"throw_idle", "throw"}, "throw_idle",
                                       {{"throw", "Animations/Pitcher/Throw", "throw"},
                                        {"throw_idle", "Animations/Pitcher/ThrowIdle", "throw_idle"}},
                                       {"throw"}, "throw_idle"));
}

}  // namespace slugger::content_gen

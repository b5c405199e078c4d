// The joints every batter and pitcher figure shares, so the clips written once for all of them swing
// the parts they build. A figure stands with its feet at y = 0, faces +z, its right side at +x, about
// 3.7 units tall (the scene shows it at 0.475: about 1.75 m). "Body" pivots at the hips and carries the
// torso, "Head" and the arms; "LegL"/"LegR" pivot at the hips; "Body/ArmL"/"Body/ArmR" at the shoulders,
// each with its "Forearm" pivoting at the elbow.
// Limbs hang along -y from their pivots, so a rotation of a limb pivot swings the whole limb.
#pragma once

#include <glm/vec3.hpp>

namespace slugger::content_gen {

struct FigureRig {
  // Proportions of a figure of the reference build: `stretch` scales the heights, `girth` the widths of
  // the torso; the joints spread by half as much, so every build's hands still meet where the shared
  // clips put them.
  float stretch = 1.0f;
  float girth = 1.0f;

  static constexpr float HIP_HEIGHT = 1.75f;
  static constexpr float HIP_SPREAD = 0.22f;
  static constexpr float SHOULDER_HEIGHT = 1.1f;  // above the hips, in Body
  static constexpr float SHOULDER_SPREAD = 0.55f;
  static constexpr float NECK_HEIGHT = 1.27f;  // above the hips, in Body
  // Shoulder to elbow ("Body/ArmL"), elbow to the hand's centre ("Body/ArmL/Forearm").
  static constexpr float UPPER_ARM = 0.58f;
  static constexpr float FOREARM = 0.57f;
  static constexpr float LEG_LENGTH = 1.62f;  // hip to the ankle

  float HipHeight() const { return HIP_HEIGHT * stretch; }
  float Spread() const { return 0.5f + 0.5f * girth; }
  glm::vec3 Hip(bool left) const { return {(left ? -HIP_SPREAD : HIP_SPREAD) * Spread(), HipHeight(), 0.0f}; }
  // In Body.
  glm::vec3 Shoulder(bool left) const {
    return {(left ? -SHOULDER_SPREAD : SHOULDER_SPREAD) * Spread(), SHOULDER_HEIGHT * stretch, 0.0f};
  }
  glm::vec3 Neck() const { return {0.0f, NECK_HEIGHT * stretch, 0.0f}; }
  float UpperArm() const { return UPPER_ARM * stretch; }
  float Forearm() const { return FOREARM * stretch; }
  float LegLength() const { return LEG_LENGTH * stretch; }
};

}  // namespace slugger::content_gen

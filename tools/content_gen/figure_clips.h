// The figures' animation clips and controllers (content/Animations/FORMAT.md): builders for tracks,
// clips and controllers, the arm aiming that turns a hand target into a limb rotation, and the writers
// of the batter's and the pitcher's animations.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "prefab.h"

namespace slugger::content_gen {

struct Key {
  float time;
  glm::vec3 value;
};

// A track of [time, [x, y, z]] keys.
Json Track(std::string_view path, std::string_view property, const std::vector<Key>& keys);
Json Clip(float length, bool loop, Json tracks);

struct ControllerState {
  std::string name;
  std::string clip;
  // The trigger that enters it from any state; "" for none.
  std::string trigger;
};
// Trigger transitions come in the order of `states` (the first takes a frame on which several triggers
// are set); each of `endingStates` goes to `returnTo` at its end.
Json Controller(const std::vector<std::string>& triggers, const std::string& defaultState,
                const std::vector<ControllerState>& states, const std::vector<std::string>& endingStates,
                const std::string& returnTo);

// The Euler rotation (x, y, 0) that points a limb hanging along -y from `pivot` at `target` (both in the
// limb's parent space). The x angle lies in [-180, 0]; the y angle is brought within 180 degrees of
// `previousY`, so keys in sequence turn the short way.
glm::vec3 AimLimb(const glm::vec3& pivot, const glm::vec3& target, float previousY);

// A two-part limb (upper part from `pivot`, lower part from the joint) bent to put its end at `target`,
// or stretched towards it when out of reach; the joint bends towards `pole`. Rotations of the upper part
// in its parent's space and of the lower part in the upper part's, each as AimLimb gives them.
struct LimbPose {
  glm::vec3 upper{0.0f};
  glm::vec3 lower{0.0f};
};
LimbPose ReachLimb(const glm::vec3& pivot, const glm::vec3& target, float upperLength, float lowerLength,
                   const glm::vec3& pole, const LimbPose& previous);

// "Animations/Batter/*" and "Animations/Pitcher/*".
bool WriteBatterAnimations(const std::filesystem::path& root);
bool WritePitcherAnimations(const std::filesystem::path& root);

}  // namespace slugger::content_gen

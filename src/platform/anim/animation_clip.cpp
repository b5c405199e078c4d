#include "platform/anim/animation_clip.h"

#include <algorithm>

namespace slugger {

glm::vec3 AnimationClip::Track::Sample(float time) const {
  if (keys.empty()) return glm::vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; two keys at one time make a jump, and at that time the later one holds.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& before = *(next - 1);
  if (interpolation == Interpolation::Step || property == Property::Active) return before.value;
  const float span = next->time - before.time;
  const float f = (time - before.time) / span;
  return before.value + (next->value - before.value) * f;
}

}  // namespace slugger

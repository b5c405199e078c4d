// AnimationClip: keyframed tracks on the parts of a figure, played by an Animator. A track addresses a part
// by its path relative to the animated object ("Body/ArmR"; "" is the object itself) and one property of
// it: local position, local rotation as Euler degrees, local scale, or active. Rotations interpolate their
// Euler degrees component by component, never by quaternion, so a key pair 90 -> 270 sweeps through 180 the
// way it is written. Events name a method that content may call (ComponentRegistry) and fire when playback
// passes their time. A clip is immutable once loaded and shared by every animator that plays it.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace slugger {

class AnimationClip {
 public:
  enum class Property { Position, Rotation, Scale, Active };
  enum class Interpolation { Linear, Step };

  struct Key {
    float time = 0.0f;
    glm::vec3 value{0.0f};  // for Active: x is 1 (shown) or 0 (hidden)
  };

  struct Track {
    std::string path;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Key> keys;  // at least one, times not decreasing

    // The value at `time` (seconds into the clip): the first key's value before it, the last key's after
    // it, linear (or held, for Step and for Active) in between.
    glm::vec3 Sample(float time) const;
  };

  struct Event {
    float time = 0.0f;
    std::string function;  // a method bound for content on a component of the animated object
    std::string argument;  // passed to methods that take a text
  };

  std::string name;  // the resource path the clip was loaded from, for log lines
  float length = 0.0f;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  // in time order
};

}  // namespace slugger

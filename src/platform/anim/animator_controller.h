// AnimatorController: the states an Animator moves between and what moves it. Each state plays one clip
// at its own speed, looping or not; named triggers move from one state (or from any state) to another, and
// a non-looping state may move on by itself when its clip ends. The controller also lists, once, every
// (part path, property) pair that any of its clips animates: the channels an Animator binds to the parts
// of its figure. Immutable once loaded; shared by every animator that names it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace slugger {

class AnimatorController {
 public:
  static constexpr int ANY_STATE = -1;
  static constexpr int NONE = -1;

  struct Channel {
    int part = 0;  // index into `parts`
    AnimationClip::Property property = AnimationClip::Property::Position;
  };

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;               // the clip's own flag unless the state sets one
    std::vector<int> trackChannels;  // the channel of each of the clip's tracks
  };

  struct Transition {
    int from = ANY_STATE;  // a state index, or ANY_STATE
    int to = 0;
    int trigger = NONE;  // a trigger index, or NONE for a move at the end of a non-looping clip
  };

  std::string name;  // the resource path the controller was loaded from, for log lines
  std::vector<std::string> triggers;
  std::vector<State> states;
  // Trigger transitions are tried in this order, those from any state before those from the current one.
  std::vector<Transition> transitions;
  int defaultState = 0;
  std::vector<std::string> parts;  // every part path its clips animate, once each
  std::vector<Channel> channels;

  int FindState(std::string_view stateName) const;
  int FindTrigger(std::string_view triggerName) const;
  // The transition at the end of the state's clip, or nullptr.
  const Transition* EndTransition(int state) const;
};

}  // namespace slugger

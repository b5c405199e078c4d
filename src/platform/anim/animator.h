// Animator: plays an AnimatorController on the parts of its object's figure. Content sets `controller`
// (a resource path, "Animations/Batter/Batter") and `speed`; the component's own enabled flag is the
// animator's: a disabled animator is not evaluated and its figure holds the pose it had.
//
// Contracts:
// - `controller` is read the first time the animator is used (a trigger, a state, an evaluation); the
//   controller and its clips come from the AnimationSystem's library, shared with every other animator.
// - The engine's AnimationSystem evaluates every active, enabled animator once a frame in game time, in
//   scene order. Without an AnimationSystem nothing plays (logged once).
// - Parts are found by path below this object the first time the animator is evaluated or rebound; a path
//   to no part is logged once and its tracks are skipped. Each part's local values when first bound are its
//   rest pose: entering a state puts every animated property that the new clip does not key back to rest.
// - SetTrigger sets a named trigger that stays set until a transition uses it (at most one transition a
//   frame) or ResetTrigger clears it. Play moves to a state at once, from its first frame. Trigger and
//   state names the controller does not know are logged once each and ignored.
// - A transition from any state enters its target again even when it is the current state.
// - Rebind finds the parts again (after a figure's model was swapped), clears the triggers and returns to
//   the default state's first frame, posing the figure at once.
// - Events fire once for each pass of playback over their time, after the frame's pose is written, on
//   every component of this object that binds the method. An event that no component of the object
//   takes is a content error when the animator is loaded from a content file (its controller is read
//   then, to check); one that finds no taker when it fires (an animator made in code) is logged once.
// - Once bound, an evaluation allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class AnimationSystem;
class AnimatorController;
class Object;

class Animator : public Component {
 public:
  std::string controller;  // resource path of the controller
  float speed = 1.0f;      // multiplies every state's own speed

  Animator() = default;
  // Leaves the system's list in any case: at shutdown the engine frees its objects, without their
  // destruction hooks, before its systems.
  ~Animator() override;

  static void Bind(Binder<Animator>& b);

  void SetTrigger(const std::string& triggerName);
  void ResetTrigger(const std::string& triggerName);
  void Play(const std::string& stateName);
  void Rebind();

  // The current state's name ("" without a controller).
  const std::string& CurrentStateName() const;
  // Playback time over the clip's length: it counts on past 1 on a looping state (2.25 is a quarter into
  // the third pass) and stays at 1 once a non-looping clip has ended.
  float NormalizedTime() const;
  bool HasController() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;

  // Loads the controller on first use; false when there is none.
  bool EnsureController();
  // The trigger's index in the controller, or AnimatorController::NONE (logged once) when it has none.
  int TriggerIndex(const std::string& triggerName);
  void BindParts();
  void Enter(int state);
  // One frame of playback, called by the system.
  void Evaluate(float deltaSeconds);
  void ApplyPose();
  void FireEvents(double from, double to, bool inclusiveFrom);
  void Invoke(const std::string& function, const std::string& argument);
  double ClipTime() const;
  // Warns with `message`, naming this animator's object, the first time `key` is reported.
  void LogOnce(const std::string& key, const std::string& message);
  AnimationSystem* System();

  AnimationSystem* _system = nullptr;
  bool _systemLooked = false;
  bool _joined = false;
  bool _controllerLooked = false;
  std::shared_ptr<const AnimatorController> _controller;
  bool _bound = false;
  std::vector<Ref<Object>> _parts;  // by the controller's part index; empty where no part was found
  std::vector<glm::vec3> _rest;     // by channel
  std::vector<char> _triggers;      // by trigger index
  int _state = 0;
  double _time = 0.0;        // seconds into the state, counting on across loops
  bool _fresh = true;        // nothing played yet in this state: an event at 0 is still due
  bool _restPending = true;  // the next pose first puts every channel back to rest
  uint64_t _entries = 0;     // counts state entries, so event firing sees a handler's Play
  Log::Once _logOnce;
};

}  // namespace slugger

/*
 * Turns triggers, elapsed time and clip data into part poses and method calls. Evaluate drives a
 * frame: it takes at most one trigger transition, advances _time, has ApplyPose write the sampled
 * tracks and has FireEvents run the events in the stretch just played. Triggers, Play, Rebind and
 * clip ends all move through Enter, whose flags mark the state as new for the next pose and event
 * pass. Handlers may call back into the animator, so _entries is compared after they run.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator_controller.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

namespace {

const std::string NO_STATE;

void Write(Object& part, AnimationClip::Property property, const glm::vec3& value) {
  Transform& transform = part.GetTransform();
  switch (property) {
    case AnimationClip::Property::Position: transform.SetLocalPosition(value); break;
    case AnimationClip::Property::Rotation: transform.SetLocalEulerAngles(value); break;
    case AnimationClip::Property::Scale: transform.SetLocalScale(value); break;
    case AnimationClip::Property::Active: part.SetActive(value.x > 0.5f); break;
  }
}

glm::vec3 Read(const Object& part, AnimationClip::Property property) {
  const Transform& transform = part.GetTransform();
  switch (property) {
    case AnimationClip::Property::Position: return transform.LocalPosition();
    case AnimationClip::Property::Rotation: return transform.LocalEulerAngles();
    case AnimationClip::Property::Scale: return transform.LocalScale();
    case AnimationClip::Property::Active: break;
  }
  // Only Active gets here. The 1 or 0 passes back through the 0.5 threshold in Write, so the rest
  // pose restores the flag it was read from.
  return glm::vec3(part.ActiveSelf() ? 1.0f : 0.0f);
}

// At load, every event of the controller's clips must name a method that a component of the animator's
// object binds, as a click's method must: otherwise the event would only be logged when it first fires.
// A controller that cannot be read is not a fault of this file: the library logs it and nothing plays.
void CheckEvents(const Animator& animator, BindContext& context) {
  if (animator.controller.empty()) return;
  AnimationSystem* system = animator.GetEngine().GetSystem<AnimationSystem>();
  if (system == nullptr) return;
  const std::shared_ptr<const AnimatorController> controller = system->Library().Controller(animator.controller);
  if (!controller) return;
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const AnimatorController::State& state : controller->states) {
    for (const AnimationClip::Event& event : state.clip->events) {
      if (registry.MethodOwner(animator.GetObject(), event.function) != nullptr) continue;
      context.Error("no component on this object has a method \"" + event.function +
                    "\" that content may call, for the event of the clip \"" + state.clip->name + "\"");
      return;
    }
  }
}

}  // namespace

void Animator::Bind(Binder<Animator>& b) {
  b.Field("controller", &Animator::controller, CheckEvents);
  b.Field("speed", &Animator::speed);
  // Animation events can reach these names too, since Invoke offers an event to this component as
  // well: a clip may call Play on its own animator while FireEvents is running.
  b.Method("SetTrigger", &Animator::SetTrigger);
  b.Method("ResetTrigger", &Animator::ResetTrigger);
  b.Method("Play", &Animator::Play);
  b.Method("Rebind", &Animator::Rebind);
}

AnimationSystem* Animator::System() {
  // The answer is kept even when it is null, so a system added after the first call is not picked
  // up.
  if (!_systemLooked) {
    _systemLooked = true;
    _system = GetEngine().GetSystem<AnimationSystem>();
    if (_system == nullptr) LogOnce("system", "the engine has no AnimationSystem; nothing plays");
  }
  return _system;
}

void Animator::OnEnable() {
  if (AnimationSystem* system = System(); system != nullptr && !_joined) {
    system->Join(*this);
    _joined = true;
  }
}

void Animator::OnDisable() {
  // Uses _system directly, so leaving never starts a lookup. ~AnimationSystem clears both fields
  // and _joined is cleared below, so the repeated calls from OnDestroy and the destructor do
  // nothing.
  if (_system != nullptr && _joined) _system->Leave(*this);
  _joined = false;
}

void Animator::OnDestroy() { OnDisable(); }

Animator::~Animator() { OnDisable(); }

bool Animator::EnsureController() {
  if (!_controllerLooked) {
    // Set before the attempt, so a failed load is not tried again and a later change of
    // `controller` has no effect.
    _controllerLooked = true;
    if (controller.empty()) {
      LogOnce("controller", "no controller is set; nothing plays");
    } else if (AnimationSystem* system = System()) {
      // A controller that fails to load has been logged by the library.
      _controller = system->Library().Controller(controller);
    }
    if (_controller) {
      _triggers.assign(_controller->triggers.size(), 0);
      _state = _controller->defaultState;
      _time = 0.0;
      _fresh = true;
      _restPending = true;
    }
  }
  return _controller != nullptr;
}

bool Animator::HasController() const { return _controller != nullptr; }

void Animator::BindParts() {
  const AnimatorController& c = *_controller;
  _parts.resize(c.parts.size());
  _rest.resize(c.channels.size());
  std::vector<char> changed(c.parts.size(), 0);
  for (size_t i = 0; i < c.parts.size(); ++i) {
    Object* part = GetObject().Find(c.parts[i]);
    if (part == nullptr) LogOnce("part:" + c.parts[i], "no part at \"" + c.parts[i] + "\"; its tracks are skipped");
    // Compared before _parts[i] is overwritten. On the first bind every part counts as changed, so
    // each one found has its rest values read.
    changed[i] = (part != _parts[i].Get() || !_bound) ? 1 : 0;
    _parts[i] = Ref<Object>(part);
  }
  // A part bound again keeps the rest pose it had when first bound; a new part (a swapped model) brings
  // its own.
  for (size_t i = 0; i < c.channels.size(); ++i) {
    const AnimatorController::Channel& channel = c.channels[i];
    Object* part = _parts[static_cast<size_t>(channel.part)].Get();
    // Reading an unchanged part here would take its current animated pose for its rest.
    if (part != nullptr && changed[static_cast<size_t>(channel.part)]) _rest[i] = Read(*part, channel.property);
  }
  _bound = true;
}

void Animator::Enter(int state) {
  _state = state;
  _time = 0.0;
  _fresh = true;
  _restPending = true;
  // Counts re-entry into the same state too, which comparing _state would miss.
  ++_entries;
}

int Animator::TriggerIndex(const std::string& triggerName) {
  if (!EnsureController()) return AnimatorController::NONE;
  const int index = _controller->FindTrigger(triggerName);
  if (index == AnimatorController::NONE) {
    LogOnce("trigger:" + triggerName,
            "the controller \"" + _controller->name + "\" has no trigger \"" + triggerName + "\"; it is ignored");
  }
  return index;
}

void Animator::SetTrigger(const std::string& triggerName) {
  const int index = TriggerIndex(triggerName);
  if (index != AnimatorController::NONE) _triggers[static_cast<size_t>(index)] = 1;
}

void Animator::ResetTrigger(const std::string& triggerName) {
  const int index = TriggerIndex(triggerName);
  if (index != AnimatorController::NONE) _triggers[static_cast<size_t>(index)] = 0;
}

void Animator::Play(const std::string& stateName) {
  if (!EnsureController()) return;
  const int index = _controller->FindState(stateName);
  if (index == AnimatorController::NONE) {
    LogOnce("state:" + stateName,
            "the controller \"" + _controller->name + "\" has no state \"" + stateName + "\"; it is ignored");
    return;
  }
  Enter(index);
}

// Poses the figure itself, so it works on a disabled animator as well. BindParts comes first
// because ApplyPose does nothing until parts are bound. Events at 0 wait for the next Evaluate, as
// _fresh stays set.
void Animator::Rebind() {
  if (!EnsureController()) return;
  BindParts();
  std::fill(_triggers.begin(), _triggers.end(), 0);
  Enter(_controller->defaultState);
  ApplyPose();
}

const std::string& Animator::CurrentStateName() const {
  return _controller ? _controller->states[static_cast<size_t>(_state)].name : NO_STATE;
}

float Animator::NormalizedTime() const {
  if (!_controller) return 0.0f;
  const float length = _controller->states[static_cast<size_t>(_state)].clip->length;
  return length > 0.0f ? static_cast<float>(_time / length) : 1.0f;
}

double Animator::ClipTime() const {
  const AnimatorController::State& state = _controller->states[static_cast<size_t>(_state)];
  const double length = state.clip->length;
  // With length 2, a _time of 4.5 samples at 0.5; a state that does not loop stops at 2.
  if (state.loop) return std::fmod(_time, length);
  return std::min(_time, length);
}

void Animator::Evaluate(float deltaSeconds) {
  if (!EnsureController()) return;
  if (!_bound) BindParts();
  const AnimatorController& c = *_controller;

  // At most one trigger transition a frame; those from any state come first in the list.
  for (const AnimatorController::Transition& transition : c.transitions) {
    if (transition.trigger == AnimatorController::NONE) continue;
    if (transition.from != AnimatorController::ANY_STATE && transition.from != _state) continue;
    char& trigger = _triggers[static_cast<size_t>(transition.trigger)];
    if (!trigger) continue;
    // Only the trigger used is cleared; others stay set for later frames.
    trigger = 0;
    Enter(transition.to);
    break;
  }

  const AnimatorController::State& state = c.states[static_cast<size_t>(_state)];
  // Read after the trigger loop: a state entered this frame starts from 0 with _fresh set, and
  // still advances by this frame's delta.
  const double from = _time;
  const bool inclusive = _fresh;
  _fresh = false;
  // Playback does not run back past a state's start.
  _time = std::max(0.0, _time + static_cast<double>(deltaSeconds) * speed * state.speed);
  const double length = state.clip->length;
  if (!state.loop && _time >= length) {
    if (const AnimatorController::Transition* end = c.EndTransition(_state)) {
      // With length 1, going from 0.95 to 1.05 leaves 0.05 to play in the next state.
      const double leftover = _time - length;
      const uint64_t entries = _entries;
      // FireEvents reads the clip of _state, so the old state's last events must go out before
      // Enter changes it.
      FireEvents(from, length, inclusive);
      // A handler may have moved the animator itself, or destroyed it.
      if (IsMarked() || entries != _entries) return;
      Enter(end->to);
      // The FireEvents call below already covers 0 to leftover; were this flag left set, an event
      // exactly at leftover would fire again next frame.
      _fresh = false;
      _time = leftover;
      ApplyPose();
      FireEvents(0.0, leftover, true);
      return;
    }
    _time = length;  // the last frame holds
  }
  ApplyPose();
  // Once a clip is held at its end, from equals _time and inclusive is false, so an event at the
  // end does not repeat. Running backwards puts _time below from, and nothing fires.
  FireEvents(from, _time, inclusive);
}

void Animator::ApplyPose() {
  if (!_bound) return;
  const AnimatorController& c = *_controller;
  // Rest goes first and the tracks write over it; the other way round, it would wipe out the new
  // clip's pose.
  if (_restPending) {
    _restPending = false;
    for (size_t i = 0; i < c.channels.size(); ++i) {
      const AnimatorController::Channel& channel = c.channels[i];
      if (Object* part = _parts[static_cast<size_t>(channel.part)].Get()) Write(*part, channel.property, _rest[i]);
    }
  }
  const AnimatorController::State& state = c.states[static_cast<size_t>(_state)];
  // Wrapped as a double and narrowed afterwards, so a loop that has run for long keeps its
  // precision.
  const float time = static_cast<float>(ClipTime());
  const auto& tracks = state.clip->tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimatorController::Channel& channel = c.channels[static_cast<size_t>(state.trackChannels[i])];
    if (Object* part = _parts[static_cast<size_t>(channel.part)].Get()) {
      Write(*part, channel.property, tracks[i].Sample(time));
    }
  }
}

void Animator::FireEvents(double from, double to, bool inclusiveFrom) {
  const AnimatorController::State& state = _controller->states[static_cast<size_t>(_state)];
  const auto& events = state.clip->events;
  if (events.empty() || to < from) return;
  const double length = state.clip->length;
  // Each pass over the clip is numbered; a looping clip's event at e is due at e + pass * length.
  const double lastPass = state.loop ? std::floor(to / length) : 0.0;
  // The window leaves out from and takes in to, so consecutive frames do not share an event.
  // Looping at length 2, a step from 3.9 to 4.6 covers passes 1 and 2: an event at 0.5 is due at
  // 2.5 and 4.5, and only 4.5 fires.
  double pass = state.loop ? std::floor(from / length) : 0.0;
  const uint64_t entries = _entries;
  for (; pass <= lastPass; pass += 1.0) {
    for (const AnimationClip::Event& event : events) {
      const double due = event.time + pass * length;
      if (due > to || due < from || (due == from && !inclusiveFrom)) continue;
      Invoke(event.function, event.argument);
      // A handler that moved or destroyed this animator ends the old state's events.
      if (IsMarked() || entries != _entries) return;
    }
  }
}

void Animator::Invoke(const std::string& function, const std::string& argument) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  Object& object = GetObject();
  bool taken = false;
  // By index: a handler may add components to the object.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsMarked()) continue;
    if (registry.Invoke(component, function, argument)) taken = true;
    // Once a handler has destroyed the object, its other components get nothing and no missing
    // taker is logged.
    if (object.IsMarked()) return;
  }
  if (!taken) LogOnce("event:" + function, "no component takes the animation event \"" + function + "\"");
}

void Animator::LogOnce(const std::string& key, const std::string& message) {
  // Keys carry a kind, such as "trigger:" or "state:", so a trigger and a state of the same name
  // are each reported. The record is this animator's own, so another animator logs the same
  // problem for itself.
  if (_logOnce.First(key)) Log::Warning("Animator on \"" + GetObject().Path() + "\": " + message);
}

}  // namespace slugger

/*
 * Turns JSON documents into clips and animator controllers and caches them by path. Clip and
 * Controller look in their map first, then read the document, run it through the Read functions
 * and store the result, null on failure. The Read functions fill an object in place and share one
 * BindContext: an error is reported there, under the Step objects then open, and a false return or
 * Failed() stops the work. Controllers are read in dependency order, with triggers and states
 * before the transitions that name them, and each state gets its clip from the same library.
 */
#include "platform/anim/animation_library.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/binder.h"

namespace slugger {

namespace {

using json = nlohmann::json;

// Reports the first member of `object` that is not among `known`; false when there is one.
bool OnlyKnownMembers(const json& object, std::initializer_list<std::string_view> known, BindContext& context) {
  for (const auto& [member, value] : object.items()) {
    if (std::find(known.begin(), known.end(), member) != known.end()) continue;
    std::string list;
    for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
    BindContext::Step step(context, member);
    context.Error("unknown member (known: " + list + ")");
    return false;
  }
  return true;
}

// Callers run this first in a || chain, so OnlyKnownMembers and the find calls after it see only
// objects.
bool RequireObject(const json& value, BindContext& context) {
  if (value.is_object()) return true;
  context.Error("expected an object");
  return false;
}

// The step is opened before the lookup, so a missing member is reported under its own name too.
// `out` changes only on success.
bool ReadText(const json& object, std::string_view member, std::string& out, BindContext& context) {
  BindContext::Step step(context, member);
  const auto it = object.find(member);
  if (it == object.end()) {
    context.Error("missing");
    return false;
  }
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    context.Error("expected a text that is not empty");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Reads the member when present; leaves `out` alone otherwise.
template <class V>
void ReadOptional(const json& object, std::string_view member, V& out, BindContext& context) {
  const auto it = object.find(member);
  if (it == object.end()) return;
  BindContext::Step step(context, member);
  ReadValue(*it, out, context);
}

bool ReadProperty(const json& value, AnimationClip::Property& out, BindContext& context) {
  static constexpr std::pair<std::string_view, AnimationClip::Property> NAMES[] = {
      {"position", AnimationClip::Property::Position},
      {"rotation", AnimationClip::Property::Rotation},
      {"scale", AnimationClip::Property::Scale},
      {"active", AnimationClip::Property::Active}};
  if (value.is_string()) {
    for (const auto& [name, property] : NAMES) {
      if (value.get_ref<const std::string&>() == name) {
        out = property;
        return true;
      }
    }
  }
  context.Error("expected \"position\", \"rotation\", \"scale\" or \"active\"");
  return false;
}

// The form of the value depends on the track's property, so that must be known before its keys are
// read. For Active, [0.5, false] gives time 0.5 and value (0, 0, 0); for the others the second
// element is read as a vector.
bool ReadKey(const json& value, AnimationClip::Property property, AnimationClip::Key& key, BindContext& context) {
  if (!value.is_array() || value.size() != 2) {
    context.Error("expected a key [time, value]");
    return false;
  }
  {
    BindContext::Step step(context, size_t{0});
    ReadValue(value[0], key.time, context);
    if (!context.Failed() && key.time < 0.0f) context.Error("a key's time cannot be negative");
  }
  BindContext::Step step(context, size_t{1});
  if (property == AnimationClip::Property::Active) {
    bool shown = true;
    ReadValue(value[1], shown, context);
    key.value = glm::vec3(shown ? 1.0f : 0.0f);
  } else {
    ReadValue(value[1], key.value, context);
  }
  return !context.Failed();
}

// Reads the property before the keys, because ReadKey needs it. On false the track may be partly
// filled, even without keys, so callers must not use it.
bool ReadTrack(const json& value, AnimationClip::Track& track, BindContext& context) {
  if (!RequireObject(value, context) ||
      !OnlyKnownMembers(value, {"path", "property", "interpolation", "keys"}, context)) {
    return false;
  }
  {
    // "" addresses the animated object itself, so the path may be empty; it must be a text.
    BindContext::Step step(context, "path");
    const auto it = value.find("path");
    if (it == value.end() || !it->is_string()) {
      context.Error("expected the part's path, a text");
      return false;
    }
    track.path = it->get<std::string>();
  }
  {
    BindContext::Step step(context, "property");
    const auto it = value.find("property");
    if (!ReadProperty(it == value.end() ? json() : *it, track.property, context)) return false;
  }
  if (const auto it = value.find("interpolation"); it != value.end()) {
    BindContext::Step step(context, "interpolation");
    if (*it == "linear") {
      track.interpolation = AnimationClip::Interpolation::Linear;
    } else if (*it == "step") {
      track.interpolation = AnimationClip::Interpolation::Step;
    } else {
      context.Error("expected \"linear\" or \"step\"");
      return false;
    }
  }
  BindContext::Step step(context, "keys");
  const auto keys = value.find("keys");
  if (keys == value.end() || !keys->is_array() || keys->empty()) {
    context.Error("expected an array of one or more keys");
    return false;
  }
  track.keys.resize(keys->size());
  for (size_t i = 0; i < keys->size(); ++i) {
    BindContext::Step item(context, i);
    if (!ReadKey((*keys)[i], track.property, track.keys[i], context)) return false;
    // Equal times pass, since two keys at one time make a jump: times 0, 0.5, 0.5, 1 are accepted,
    // 0, 0.5, 0.4 are not. Track::Sample needs this order for its binary search.
    if (i > 0 && track.keys[i].time < track.keys[i - 1].time) {
      context.Error("keys must be in time order");
      return false;
    }
  }
  return true;
}

// The time and function are required; without an "argument" the event keeps its empty text.
// ReadClip checks the time against the clip's length, which is not known here.
bool ReadEvent(const json& value, AnimationClip::Event& event, BindContext& context) {
  if (!RequireObject(value, context) || !OnlyKnownMembers(value, {"time", "function", "argument"}, context)) {
    return false;
  }
  {
    BindContext::Step step(context, "time");
    const auto it = value.find("time");
    if (it == value.end()) {
      context.Error("missing");
      return false;
    }
    ReadValue(*it, event.time, context);
    if (!context.Failed() && event.time < 0.0f) context.Error("an event's time cannot be negative");
  }
  if (!ReadText(value, "function", event.function, context)) return false;
  ReadOptional(value, "argument", event.argument, context);
  return !context.Failed();
}

bool ReadClip(const json& document, AnimationClip& clip, BindContext& context) {
  if (!RequireObject(document, context) ||
      !OnlyKnownMembers(document, {"length", "loop", "tracks", "events"}, context)) {
    return false;
  }
  if (const auto tracks = document.find("tracks"); tracks != document.end()) {
    BindContext::Step step(context, "tracks");
    clip.tracks.resize(ArraySize(*tracks));
    ReadArray(*tracks, context, [&](size_t i, const json& item) {
      if (!context.Failed()) ReadTrack(item, clip.tracks[i], context);
    });
  }
  if (const auto events = document.find("events"); events != document.end()) {
    BindContext::Step step(context, "events");
    clip.events.resize(ArraySize(*events));
    ReadArray(*events, context, [&](size_t i, const json& item) {
      if (!context.Failed()) ReadEvent(item, clip.events[i], context);
    });
  }
  // Must come before the length is worked out: a track that failed may have no keys, and back() on
  // an empty vector is undefined.
  if (context.Failed()) return false;
  // Without a length the clip lasts until its last key or event.
  float last = 0.0f;
  // With last keys at 0.8 and 0.5 and an event at 1.2, `last` ends as 1.2. A clip without tracks
  // and events gets 0.
  for (const auto& track : clip.tracks) last = std::max(last, track.keys.back().time);
  for (const auto& event : clip.events) last = std::max(last, event.time);
  clip.length = last;
  // A written length replaces the derived one and may be shorter than the last key: linear keys at
  // 0 and 2 with length 1 play only the first half of the movement.
  ReadOptional(document, "length", clip.length, context);
  ReadOptional(document, "loop", clip.loop, context);
  if (context.Failed()) return false;
  if (clip.length < 0.0f) {
    BindContext::Step step(context, "length");
    context.Error("a clip's length cannot be negative");
    return false;
  }
  // Runs before the sort, so that the index in the report is the event's place in the file. An
  // event exactly at the end is accepted, because FireEvents includes the end of its span.
  for (size_t i = 0; i < clip.events.size(); ++i) {
    if (clip.events[i].time <= clip.length) continue;
    BindContext::Step step(context, "events");
    BindContext::Step item(context, i);
    context.Error("the event comes after the clip's end and would never fire");
    return false;
  }
  // Stable, so that events at one time fire in the file's order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationClip::Event& a, const AnimationClip::Event& b) { return a.time < b.time; });
  return true;
}

// Resolves a state's name to its index in controller.states, so all the states must have been
// read. With `anyAllowed` false, "*" goes through FindState and fails, since ReadState lets no
// state have that name. NONE is returned with an error reported, and callers must check before
// indexing with it.
int StateIndex(const json& value, const AnimatorController& controller, bool anyAllowed, BindContext& context) {
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    if (anyAllowed && name == "*") return AnimatorController::ANY_STATE;
    const int index = controller.FindState(name);
    if (index != AnimatorController::NONE) return index;
    context.Error("no state is named \"" + name + "\"");
  } else {
    context.Error(anyAllowed ? "expected a state's name or \"*\"" : "expected a state's name");
  }
  return AnimatorController::NONE;
}

// The (part, property) channel of a track, added to the controller's lists the first time it is seen.
int ChannelOf(AnimatorController& controller, const AnimationClip::Track& track) {
  // States whose clips write the same thing share a channel: if two clips both move "Body", their
  // position tracks get one channel, while a rotation track on "Body" gets a second channel with
  // the same part index.
  auto part = std::find(controller.parts.begin(), controller.parts.end(), track.path);
  // insert may move the vector's storage, so `part` is taken anew from its result; the index below
  // depends on that.
  if (part == controller.parts.end()) part = controller.parts.insert(part, track.path);
  const int partIndex = static_cast<int>(part - controller.parts.begin());
  for (size_t i = 0; i < controller.channels.size(); ++i) {
    if (controller.channels[i].part == partIndex && controller.channels[i].property == track.property) {
      return static_cast<int>(i);
    }
  }
  controller.channels.push_back({partIndex, track.property});
  return static_cast<int>(controller.channels.size() - 1);
}

bool ReadState(const json& value, AnimatorController::State& state, AnimationLibrary& library, BindContext& context) {
  if (!RequireObject(value, context) || !OnlyKnownMembers(value, {"name", "clip", "speed", "loop"}, context)) {
    return false;
  }
  if (!ReadText(value, "name", state.name, context)) return false;
  if (state.name == "*") {
    BindContext::Step step(context, "name");
    context.Error("\"*\" stands for any state and cannot name one");
    return false;
  }
  std::string clipPath;
  if (!ReadText(value, "clip", clipPath, context)) return false;
  state.clip = library.Clip(clipPath);
  if (!state.clip) {
    BindContext::Step step(context, "clip");
    context.Error("the clip \"" + clipPath + "\" cannot be loaded");
    return false;
  }
  // The clip's own flag is the default and must be set before the optional read, which leaves it
  // alone when the state has no "loop".
  state.loop = state.clip->loop;
  ReadOptional(value, "speed", state.speed, context);
  ReadOptional(value, "loop", state.loop, context);
  // Animator takes the time modulo the clip's length and divides by it for a looping state, so a
  // length of 0 must not get through.
  if (!context.Failed() && state.loop && state.clip->length <= 0.0f) {
    context.Error("a looping state needs a clip longer than 0 s");
  }
  return !context.Failed();
}

bool ReadTransition(const json& value, AnimatorController::Transition& transition, const AnimatorController& controller,
                    BindContext& context) {
  if (!RequireObject(value, context) || !OnlyKnownMembers(value, {"from", "to", "trigger", "atEnd"}, context)) {
    return false;
  }
  {
    BindContext::Step step(context, "from");
    const auto it = value.find("from");
    transition.from = StateIndex(it == value.end() ? json() : *it, controller, true, context);
  }
  {
    BindContext::Step step(context, "to");
    const auto it = value.find("to");
    transition.to = StateIndex(it == value.end() ? json() : *it, controller, false, context);
  }
  // An unresolved `from` is NONE, which must not reach the index into controller.states below.
  if (context.Failed()) return false;
  bool atEnd = false;
  ReadOptional(value, "atEnd", atEnd, context);
  const auto trigger = value.find("trigger");
  // True when both or neither are given: no "trigger" and no "atEnd" compares false with false. A
  // trigger with "atEnd": false passes.
  if (atEnd == (trigger != value.end())) {
    context.Error("a transition has either a \"trigger\" or \"atEnd\": true");
    return false;
  }
  if (atEnd) {
    if (transition.from == AnimatorController::ANY_STATE || controller.states[transition.from].loop) {
      BindContext::Step step(context, "atEnd");
      context.Error("only a state that does not loop ends");
      return false;
    }
    // This transition is not in the list yet, so whatever is found is an earlier one. Evaluate
    // follows a single end transition per state, and a second would never be taken.
    if (controller.EndTransition(transition.from) != nullptr) {
      BindContext::Step step(context, "atEnd");
      context.Error("the state already has a transition at its end");
      return false;
    }
    // NONE marks the transition as one taken at the end; Evaluate's search for triggers skips it.
    transition.trigger = AnimatorController::NONE;
    return true;
  }
  BindContext::Step step(context, "trigger");
  transition.trigger =
      trigger->is_string() ? controller.FindTrigger(trigger->get_ref<const std::string&>()) : AnimatorController::NONE;
  if (transition.trigger == AnimatorController::NONE) context.Error("expected the name of a listed trigger");
  return !context.Failed();
}

bool ReadController(const json& document, AnimatorController& controller, AnimationLibrary& library,
                    BindContext& context) {
  if (!RequireObject(document, context) ||
      !OnlyKnownMembers(document, {"triggers", "states", "default", "transitions"}, context)) {
    return false;
  }
  ReadOptional(document, "triggers", controller.triggers, context);
  if (context.Failed()) return false;
  for (size_t i = 0; i < controller.triggers.size(); ++i) {
    // A repeated name is found at its earlier place: in "Hit", "Run", "Hit" the search for entry 2
    // gives 0.
    if (controller.FindTrigger(controller.triggers[i]) != static_cast<int>(i)) {
      BindContext::Step step(context, "triggers");
      BindContext::Step item(context, i);
      context.Error("the trigger \"" + controller.triggers[i] + "\" is listed twice");
      return false;
    }
  }
  {
    BindContext::Step step(context, "states");
    const auto states = document.find("states");
    if (states == document.end() || !states->is_array() || states->empty()) {
      context.Error("expected an array of one or more states");
      return false;
    }
    // Sized before the loop, so references to its elements hold. Entries not read yet have empty
    // names, which ReadText refuses, so the duplicate search cannot match them.
    controller.states.resize(states->size());
    for (size_t i = 0; i < states->size(); ++i) {
      BindContext::Step item(context, i);
      AnimatorController::State& state = controller.states[i];
      if (!ReadState((*states)[i], state, library, context)) return false;
      if (controller.FindState(state.name) != static_cast<int>(i)) {
        context.Error("the state \"" + state.name + "\" is listed twice");
        return false;
      }
      state.trackChannels.reserve(state.clip->tracks.size());
      // Entry i is the channel of the clip's track i; Animator::ApplyPose relies on the two lists
      // running in parallel.
      for (const auto& track : state.clip->tracks) state.trackChannels.push_back(ChannelOf(controller, track));
    }
  }
  // Without "default" the controller keeps the defaultState it was constructed with.
  if (const auto it = document.find("default"); it != document.end()) {
    BindContext::Step step(context, "default");
    controller.defaultState = StateIndex(*it, controller, false, context);
    if (context.Failed()) return false;
  }
  if (const auto transitions = document.find("transitions"); transitions != document.end()) {
    BindContext::Step step(context, "transitions");
    if (!transitions->is_array()) {
      context.Error("expected an array");
      return false;
    }
    for (size_t i = 0; i < transitions->size(); ++i) {
      BindContext::Step item(context, i);
      AnimatorController::Transition transition;
      if (!ReadTransition((*transitions)[i], transition, controller, context)) return false;
      controller.transitions.push_back(transition);
    }
  }
  // Transitions from any state are tried first; the order within each kind is the file's.
  std::stable_partition(
      controller.transitions.begin(), controller.transitions.end(),
      [](const AnimatorController::Transition& t) { return t.from == AnimatorController::ANY_STATE; });
  return true;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view path) {
  if (const auto found = _clips.find(path); found != _clips.end()) return found->second;
  std::shared_ptr<AnimationClip> clip;
  std::string error;
  if (const json* document = _resources.Read(path, error)) {
    BindContext context(_resources.DisplayName(path));
    clip = std::make_shared<AnimationClip>();
    clip->name = std::string(path);
    // Drops a clip that was only partly filled, so the map holds either a complete clip or null.
    if (!ReadClip(*document, *clip, context)) clip.reset();
  } else {
    Log::Error("Animation clip \"" + std::string(path) + "\" cannot be loaded: " + error);
  }
  _clips.emplace(std::string(path), clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view path) {
  if (const auto found = _controllers.find(path); found != _controllers.end()) return found->second;
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::string(path);
  std::string error;
  const json* document = _resources.Read(path, error);
  bool loaded = false;
  if (document) {
    BindContext context(_resources.DisplayName(path));
    // Passing this library lets states load their clips while the controller is being read; those
    // clips stay in _clips even when the controller fails.
    loaded = ReadController(*document, *controller, *this, context);
  } else {
    Log::Error("Animator controller \"" + std::string(path) + "\" cannot be loaded: " + error);
  }
  if (!loaded) controller.reset();
  _controllers.emplace(std::string(path), controller);
  return controller;
}

}  // namespace slugger

/*
 * Switches a component on and off and starts or stops its timed sequences, through the object and
 * engine it belongs to.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

Engine& Component::GetEngine() const { return _object->GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The setting is already stored, but no hook runs while the object is inactive.
  if (IsMarked() || !_object->ActiveInHierarchy()) return;
  if (enabled) {
    GetEngine().ActivateComponent(*this);
  } else if (_enabledNow) {
    // Cleared before the hook, so a call coming back from OnDisable does not find it still set.
    _enabledNow = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !IsMarked() && _object->ActiveInHierarchy(); }

SequenceId Component::StartSequence(Sequence sequence) {
  // Only the object's state counts here; a disabled component may start sequences.
  if (IsMarked() || !_object->ActiveInHierarchy()) {
    Log::Warning("A timed sequence was started on the inactive object \"" + _object->Path() + "\"; it does not run");
    return 0;
  }
  return GetEngine().Sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { GetEngine().Sequences().Stop(id); }

void Component::StopAllSequences() { GetEngine().Sequences().StopAll(*this); }

}  // namespace slugger

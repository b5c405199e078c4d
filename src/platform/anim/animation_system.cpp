#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

AnimationSystem::~AnimationSystem() {
  // The engine frees its objects (and animators leave as they go) before its systems; one still listed
  // must not reach a freed system.
  for (Animator* animator : _playing.Members()) {
    animator->_system = nullptr;
    animator->_joined = false;
  }
}

void AnimationSystem::OnAfterSequences() {
  const float delta = _engine.Clock().DeltaTime();
  const auto isMember = [this](Animator& found) { return found._joined && found._system == this; };
  for (Animator* animator : _playing.Walk(_engine, isMember)) {
    // An event handler may have disabled or marked an animator further down the list.
    if (!animator->_joined || animator->_system != this || animator->IsMarked()) continue;
    animator->Evaluate(delta);
  }
}

}  // namespace slugger

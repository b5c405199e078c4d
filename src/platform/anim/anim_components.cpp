/*
 * Enters Animator in the given registry under the name content knows it by.
 */
#include "platform/anim/anim_components.h"

#include "platform/anim/animator.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterAnimComponents(ComponentRegistry& registry) { registry.Register<Animator>("Animator"); }

}  // namespace slugger

/*
 * Looks up names and end-of-clip moves by scanning the controller's lists in order, so on
 * duplicates the first entry wins.
 */
#include "platform/anim/animator_controller.h"

namespace slugger {

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return NONE;
}

int AnimatorController::FindTrigger(std::string_view triggerName) const {
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i] == triggerName) return static_cast<int>(i);
  }
  return NONE;
}

// The result points into `transitions` and holds only while that list is unchanged.
const AnimatorController::Transition* AnimatorController::EndTransition(int state) const {
  for (const Transition& transition : transitions) {
    if (transition.trigger == NONE && transition.from == state) return &transition;
  }
  return nullptr;
}

}  // namespace slugger

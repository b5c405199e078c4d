/*
 * Waits 0.85 s, then moves and fades its object over 0.35 s and destroys it, 1.2 s in all.
 */
#include "field/score_plus.h"

#include <glm/vec3.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"

namespace slugger {

void ScorePlus::Bind(Binder<ScorePlus>& /*b*/) {}

void ScorePlus::Start() { StartSequence(RiseAndFade()); }

Sequence ScorePlus::RiseAndFade() {
  co_await Wait(WAIT_BEFORE_RISE);
  Object& object = GetObject();
  // The target is relative to the position read after the wait, so a move made before then is
  // kept.
  TweenPosition::Begin(object, RISE_TIME, object.GetTransform().LocalPosition() + glm::vec3(0.0f, RISE_HEIGHT, 0.0f));
  TweenAlpha::Begin(object, RISE_TIME, 0.0f);
  co_await Wait(RISE_TIME);
  GetEngine().Destroy(object);
}

}  // namespace slugger

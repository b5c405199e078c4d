#include "platform/ui/tween_system.h"

#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/ui/tweener.h"

namespace slugger {

TweenSystem::~TweenSystem() {
  // The engine frees its objects before its systems, so tweens have left by now; any that have not must
  // not call into a freed system later.
  for (Tweener* tween : _playing.Members()) tween->_system = nullptr;
}

void TweenSystem::OnAfterSequences() {
  const FrameClock& clock = _engine.Clock();
  const uint64_t frame = clock.FrameIndex();
  const int64_t gameTicks = FrameClock::ToTicks(clock.DeltaTime());
  const int64_t realTicks = FrameClock::ToTicks(clock.UnscaledDeltaTime());
  for (Tweener* tween : _playing.Walk(_engine, [this](Tweener& found) { return found._system == this; })) {
    if (tween->_system != this || tween->IsMarked()) continue;
    tween->Step(frame, gameTicks, realTicks);
  }
}

}  // namespace slugger

#include "platform/ui/tween_system.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/ui/tweener.h"

namespace slugger {

TweenSystem::~TweenSystem() {
  // The engine frees its objects before its systems, so tweens have left by now; any that have not must
  // not call into a freed system later.
  for (Tweener* tween : _playing) tween->_system = nullptr;
}

void TweenSystem::Join(Tweener& tween) {
  _playing.push_back(&tween);
  _orderDirty = true;
}

void TweenSystem::Leave(Tweener& tween) {
  // Erasing keeps the order of the rest.
  if (auto it = std::find(_playing.begin(), _playing.end(), &tween); it != _playing.end()) _playing.erase(it);
}

void TweenSystem::Order() {
  const uint64_t version = _engine.StructureVersion();
  if (!_orderDirty && version == _orderedVersion) return;
  _orderDirty = false;
  _orderedVersion = version;
  if (_playing.size() < 2) return;
  // Tweens on marked objects are not visited and drop out of the list; they leave it (finding nothing to
  // erase) when their destruction is delivered.
  _walk.clear();
  _engine.ForEachObject(
      [this](Object& object) {
        for (const auto& component : object.Components()) {
          auto* tween = dynamic_cast<Tweener*>(component.get());
          if (tween != nullptr && tween->_system == this) _walk.push_back(tween);
        }
      },
      false);
  _playing.swap(_walk);
}

void TweenSystem::OnAfterSequences() {
  Order();
  const FrameClock& clock = _engine.Clock();
  const uint64_t frame = clock.FrameIndex();
  const int64_t gameTicks = FrameClock::ToTicks(clock.DeltaTime());
  const int64_t realTicks = FrameClock::ToTicks(clock.UnscaledDeltaTime());
  _walk = _playing;  // keeps its capacity from frame to frame
  for (Tweener* tween : _walk) {
    // Nothing is freed before the frame's deletion flush, so every pointer of the copy is still valid.
    if (tween->_system != this || tween->IsMarked()) continue;
    tween->Step(frame, gameTicks, realTicks);
  }
}

}  // namespace slugger

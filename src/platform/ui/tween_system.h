// TweenSystem: steps every playing tween once per frame, at the tweens' own point of the frame (after the
// timed sequences resume, before LateUpdate), in scene order: depth-first in scene-file order, the
// persistent scene first, components in the order they were added. Tweens join its list when they are
// enabled and leave it when they are disabled or destroyed, so a frame walks only what plays and
// allocates nothing once the list has grown to its size. The app adds one to the engine.
//
// Handlers run during the walk (a tween's Finished()) may enable, disable, play, reset or destroy tweens:
// the walk goes over a copy and skips those that left or were marked; a tween that joins during the walk
// first moves in the next frame. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/engine_system.h"

namespace slugger {

class Engine;
class Tweener;

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine) : _engine(engine) {}
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void OnAfterSequences() override;

  // Tweens that are enabled on active objects.
  size_t PlayingCount() const { return _playing.size(); }

 private:
  friend class Tweener;

  void Join(Tweener& tween);
  void Leave(Tweener& tween);
  // Puts the list in scene order again when tweens joined or the object tree changed since last time.
  void Order();

  Engine& _engine;
  std::vector<Tweener*> _playing;
  std::vector<Tweener*> _walk;  // the copy a frame walks (and the scratch list of Order)
  uint64_t _orderedVersion = 0;
  bool _orderDirty = false;
};

}  // namespace slugger

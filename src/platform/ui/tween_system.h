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

#include "platform/scene/engine_system.h"
#include "platform/scene/scene_ordered_list.h"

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
  size_t PlayingCount() const { return _playing.Size(); }

 private:
  friend class Tweener;

  void Join(Tweener& tween) { _playing.Join(tween); }
  void Leave(Tweener& tween) { _playing.Leave(tween); }

  Engine& _engine;
  SceneOrderedList<Tweener> _playing;
};

}  // namespace slugger

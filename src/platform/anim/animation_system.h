// AnimationSystem: evaluates every active, enabled Animator once a frame, after the timed sequences and
// the tweens have run and before LateUpdate. Triggers set in Update or by a sequence therefore show in
// the same frame's pose, and what reads a pose after the frame's updates (a figure baking its mesh, a
// camera following a part) reads this frame's. The app adds it after the TweenSystem; it also owns the
// library of clips and controllers that the animators share. Animators join its list when they become
// active and enabled and leave it when they stop being so; the list is walked in scene order, so events
// reach their handlers in the same order on every run. Main thread only.
#pragma once

#include "platform/anim/animation_library.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/scene_ordered_list.h"

namespace slugger {

class Animator;
class Engine;
class Resources;

class AnimationSystem : public EngineSystem {
 public:
  AnimationSystem(Engine& engine, Resources& resources) : _engine(engine), _library(resources) {}
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void OnAfterSequences() override;

  AnimationLibrary& Library() { return _library; }
  size_t PlayingCount() const { return _playing.Size(); }

 private:
  friend class Animator;

  void Join(Animator& animator) { _playing.Join(animator); }
  void Leave(Animator& animator) { _playing.Leave(animator); }

  Engine& _engine;
  AnimationLibrary _library;
  SceneOrderedList<Animator> _playing;
};

}  // namespace slugger

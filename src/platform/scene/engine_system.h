// EngineSystem: a platform service that takes part in the frame at fixed points (input, asynchronous load
// completions, physics steps, tweens, rendering, scene unloading). Systems run in the order they were added.
#pragma once

namespace slugger {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnLoadCompletions() {}
  virtual void OnFixedStep(float /*stepSeconds*/) {}
  virtual void OnAfterSequences() {}
  virtual void OnRender() {}
  // The active scene is about to be destroyed by a scene load.
  virtual void OnSceneUnload() {}
};

}  // namespace slugger

// NativeCallbackSystem: delivers the native side's queued callbacks in the input step of every frame,
// right after the player's input, as the frame order has it.
#pragma once

#include "platform/scene/engine_system.h"

namespace slugger {

class Engine;
class NativeBridge;

class NativeCallbackSystem : public EngineSystem {
 public:
  NativeCallbackSystem(Engine& engine, NativeBridge& bridge) : _engine(engine), _bridge(bridge) {}

  void OnInput() override;

 private:
  Engine& _engine;
  NativeBridge& _bridge;
};

}  // namespace slugger

// The script commands of the native side: `native METHOD [ARG]` hands a callback to the object the
// native side answers to, immediately, just as a frame's input step would deliver it;
// `native-mode auto|manual|panels` chooses whether the desktop side answers adverts by itself, waits for
// `native`, or shows its panels; `calls` lists the native calls the game has made since the previous `calls`.
#pragma once

#include <string>

namespace slugger {

class StandInNativeSide;
class Engine;
class NativeBridge;
class ScriptRegistry;

struct NativeScriptContext {
  Engine& engine;
  NativeBridge& bridge;
  StandInNativeSide& side;
  std::string callbackObject;  // "NativeManager"
};

// Everything referenced must outlive the registry's use.
void RegisterNativeScriptHooks(ScriptRegistry& registry, const NativeScriptContext& context);

}  // namespace slugger

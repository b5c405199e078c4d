// The script commands of the native side: `native METHOD [ARG]` delivers a callback to the object the
// native side answers to, as the native side would (at once, as the input step of a frame would);
// `native-mode auto|manual|panels` chooses whether the desktop side answers adverts by itself, waits for
// `native`, or shows its panels; `calls` answers the native calls the game made since the last `calls`.
#pragma once

#include <string>

namespace slugger {

class DesktopNativeSide;
class Engine;
class NativeBridge;
class ScriptRegistry;

struct NativeScriptContext {
  Engine& engine;
  NativeBridge& bridge;
  DesktopNativeSide& side;
  std::string callbackObject;  // "NativeManager"
};

// Everything referenced must outlive the registry's use.
void RegisterNativeScriptHooks(ScriptRegistry& registry, const NativeScriptContext& context);

}  // namespace slugger

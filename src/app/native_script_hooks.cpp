#include "app/native_script_hooks.h"

#include <nlohmann/json.hpp>

#include "app/script_support.h"
#include "standin/stand_in_native_side.h"
#include "platform/native/native_bridge.h"
#include "platform/script/script_registry.h"

namespace slugger {

void RegisterNativeScriptHooks(ScriptRegistry& registry, const NativeScriptContext& context) {
  using Words = ScriptRegistry::Words;

  AddScriptCommand(registry, "native", "native METHOD [ARG]", [context](const Words& words) -> ScriptOutcome {
    if (words.empty() || words.size() > 2) return std::nullopt;
    // A missing ARG is delivered as an empty string.
    const NativeMessage message{context.callbackObject, words[0], words.size() == 2 ? words[1] : std::string()};
    if (!context.bridge.Deliver(context.engine, message)) {
      return ScriptAnswer::Error("native " + words[0] + ": nothing on \"" + context.callbackObject +
                                 "\" takes that callback (the log says why)");
    }
    return ScriptAnswer::None();
  });

  AddScriptCommand(registry, "native-mode", "native-mode auto|manual|panels",
                   [context](const Words& words) -> ScriptOutcome {
                     StandInNativeMode mode{};
                     // Parsing fills only the local, so an unknown word leaves the current mode in
                     // place.
                     if (words.size() != 1 || !ParseStandInNativeMode(words[0], mode)) return std::nullopt;
                     context.side.SetMode(mode);
                     return ScriptAnswer::None();
                   });

  AddScriptCommand(registry, "calls", "calls", [context](const Words& words) -> ScriptOutcome {
    if (!words.empty()) return std::nullopt;
    // Starts as an explicit array because a default json value is null; with no calls made the
    // answer is then an empty list.
    nlohmann::json calls = nlohmann::json::array();
    for (const NativeCall& call : context.bridge.TakeCalls()) calls.push_back(call.ToJson());
    return ScriptAnswer::Json({{"calls", std::move(calls)}});
  });
}

}  // namespace slugger

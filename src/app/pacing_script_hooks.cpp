/*
 * Lets a script choose how frames are paced and then measure what the choice does. `option` stores
 * a choice in PlayerOptions, while `paced` has the host play in real time and turns the span it
 * returns into a frame count, a length and a rate. Both commands check their words before they act
 * and hand back an empty outcome for wrong use, which AddScriptCommand turns into the usage
 * answer.
 */
#include "app/pacing_script_hooks.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "app/script_support.h"
#include "core/player_options.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using Words = ScriptRegistry::Words;
using Outcome = ScriptOutcome;

// A span of real-time play longer than this is a typing slip: the script would stand still for it.
constexpr double LONGEST_PACED_SECONDS = 3600.0;

// Matches against the names PlayerOptions itself gives, so no second spelling is kept here. A new
// rate is accepted only once it is added to this list.
std::optional<PlayerOptions::FrameRate> FrameRateNamed(const std::string& name) {
  for (const auto rate :
       {PlayerOptions::FrameRate::Fps30, PlayerOptions::FrameRate::Fps60, PlayerOptions::FrameRate::Display}) {
    if (PlayerOptions::FrameRateName(rate) == name) return rate;
  }
  return std::nullopt;
}

Outcome Option(const Words& words) {
  if (words.size() != 2) return std::nullopt;
  if (words[0] == "frame-rate") {
    const auto rate = FrameRateNamed(words[1]);
    if (!rate) return std::nullopt;
    PlayerOptions::SetChosenFrameRate(*rate);
    return ScriptAnswer::None();
  }
  if (words[0] == "battery-mode" && (words[1] == "on" || words[1] == "off")) {
    PlayerOptions::SetBatteryMode(words[1] == "on");
    return ScriptAnswer::None();
  }
  return std::nullopt;
}

// What the played frames were held to, as the answer names it.
nlohmann::json PacingName(bool uncapped) {
  if (uncapped) return "uncapped";
  // Read after the span has been played. A positive target is answered as a JSON number, anything
  // else as the string "display".
  const int target = PlayerOptions::TargetFramesPerSecond();
  if (target > 0) return target;
  return "display";
}

}  // namespace

void RegisterPacingScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context) {
  AddScriptCommand(registry, "option", "option frame-rate 30|60|display | option battery-mode on|off", Option);

  AddScriptCommand(
      registry, "paced", "paced SECONDS [uncapped] (SECONDS above 0, up to 3600)", [context](const Words& words) -> Outcome {
        const auto seconds = words.empty() || words.size() > 2 ? std::nullopt : ScriptValues::ParseNumber(words[0]);
        // Written as !(x > 0.0) so that NaN, which fails every ordered comparison, is refused too.
        // Exactly 3600 still passes.
        if (!seconds || !(*seconds > 0.0) || *seconds > LONGEST_PACED_SECONDS) return std::nullopt;
        if (words.size() == 2 && words[1] != "uncapped") return std::nullopt;
        const bool uncapped = words.size() == 2;
        const std::optional<FrameHost::PlayedSpan> span = context.host.PlayInRealTime(*seconds, uncapped);
        if (!span) return ScriptAnswer::Error(
              "paced: real-time play needs a desktop window (headless frames are counted, not timed, and a "
              "page's frames are the browser's)");
        // Ending the driver only stops the lines that follow, so a span cut short still answers
        // with what was measured.
        if (span->ended) context.driver.End();
        // A span of no length answers a rate of 0 instead of dividing by zero; 120 frames in 2.0 s
        // give 60.
        const double rate = span->seconds > 0.0 ? static_cast<double>(span->frames) / span->seconds : 0.0;
        return ScriptAnswer::Json({{"paced", PacingName(uncapped)},
                                   {"frames", span->frames},
                                   {"seconds", ScriptValues::Float(static_cast<float>(span->seconds))},
                                   {"framesPerSecond", ScriptValues::Float(static_cast<float>(rate))}});
      });
}

}  // namespace slugger

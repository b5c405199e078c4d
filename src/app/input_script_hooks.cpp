/*
 * Gives scripts a pointer and a way to press buttons, and adds the state of interface parts to
 * what a script can read. `tap` and `drag` turn screen fractions into pixels and queue events on
 * the Input system, while `click` skips pointer input and calls the button itself. `tap` only
 * queues, leaving the frames to whatever runs next, whereas `drag` runs its own frames through the
 * host and driver. Handlers return nullopt for words that do not fit the usage and an error answer
 * when the words fit but the target cannot be used.
 */
#include "app/input_script_hooks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/script_support.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"
#include "platform/ui/button.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch_area.h"

namespace slugger {
namespace {

using Words = ScriptRegistry::Words;
using Outcome = ScriptOutcome;

// A drag with no time given takes this long.
constexpr double DEFAULT_DRAG_SECONDS = 0.25;
// Bounds how long one command can hold up the script: at 1/60 s a frame, 60 s is about 3600 frames
// before `drag` answers.
constexpr double LONGEST_DRAG_SECONDS = 60.0;
// A tap's time within the next frame: a frame never spans more than this.
constexpr double LONGEST_TAP_OFFSET = 1.0;

// A screen position from fractions of the width and height (0 to 1 each, Y up), in pixels.
std::optional<glm::vec2> ScreenPoint(const Device& device, const std::string& x, const std::string& y) {
  const auto fx = ScriptValues::ParseNumber(x);
  const auto fy = ScriptValues::ParseNumber(y);
  // Values outside the screen are refused rather than clamped, and both edges are allowed. On a
  // screen 800 pixels wide, 0.5 gives 400 and 1 gives 800.
  if (!fx || !fy || *fx < 0.0 || *fx > 1.0 || *fy < 0.0 || *fy > 1.0) return std::nullopt;
  return glm::vec2(static_cast<float>(*fx * device.ScreenWidth()), static_cast<float>(*fy * device.ScreenHeight()));
}

const char* StateName(Button::State state) {
  switch (state) {
    case Button::State::Normal: return "Normal";
    case Button::State::Hover: return "Hover";
    case Button::State::Pressed: return "Pressed";
    case Button::State::Disabled: return "Disabled";
  }
  // Reached when no case matches. The switch has no default label, so a compiler that warns about
  // unhandled enumerators can point out a newly added state.
  return "Normal";
}

// What `find` says of buttons, touch areas and scroll views, so a script can tell why a click failed.
void AddDescribers(ComponentDescribers& describers) {
  describers.Add<Button>([](const Button& button, nlohmann::json& out) {
    out["isEnabled"] = button.isEnabled;
    out["state"] = StateName(button.CurrentState());
    out["tappable"] = button.IsTappable();
  });
  describers.Add<TouchArea>([](const TouchArea& area, nlohmann::json& out) { out["enabled"] = area.Enabled(); });
  describers.Add<ScrollView>([](const ScrollView& scroll, nlohmann::json& out) {
    out["offset"] = ScriptValues::Float(scroll.Offset());
    out["dragging"] = scroll.IsDragging();
  });
  describers.Add<CenterOnChild>([](const CenterOnChild& centring, nlohmann::json& out) {
    const Object* centered = centring.CenteredObject();
    // The key is written in both cases, with null when nothing is centred. Both branches are
    // wrapped as json because the conditional needs one common type.
    out["centeredObject"] = centered ? nlohmann::json(centered->Path()) : nlohmann::json(nullptr);
  });
}

ScriptAnswer NoInput() { return ScriptAnswer::Error("this run has no pointer input"); }

// Looks for the object, then its button, then a reason it cannot be tapped, and answers with the
// first failure. An empty reason means the click may go ahead. No position is involved and no
// frame is run here.
ScriptAnswer Click(const EngineScriptContext& context, const std::string& path) {
  const ScriptObject found = FindScriptObject(context.engine, path);
  if (found.object == nullptr) return ScriptAnswer::Error(found.error);
  Button* button = found.object->GetComponent<Button>();
  if (button == nullptr) return ScriptAnswer::Error("\"" + found.object->Path() + "\" has no button");
  const std::string reason = button->UntappableReason();
  if (!reason.empty()) return ScriptAnswer::Error("the button \"" + found.object->Path() + "\" " + reason);
  button->Click();
  return ScriptAnswer::None();
}

}  // namespace

// Each handler holds its own copy of the context, so the caller's variable itself need not be
// kept.
void RegisterInputScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context) {
  AddDescribers(registry.Describers());

  AddScriptCommand(registry, "tap",
                   "tap X Y [AT_SECONDS] (fractions of the screen's width and height from 0 to 1, Y up; the press "
                   "lands AT_SECONDS, 0 to 1, into the next frame's span, else at its end)",
                   [context](const Words& words) -> Outcome {
                     if (words.size() != 2 && words.size() != 3) return std::nullopt;
                     const auto point = ScreenPoint(context.device, words[0], words[1]);
                     // Without a third word this holds NO_TIME, so it is empty only when a given
                     // time could not be parsed.
                     const auto at = words.size() == 3 ? ScriptValues::ParseNumber(words[2]) : Input::NO_TIME;
                     // The range is checked only for a time the script gave, so NO_TIME need not
                     // lie within it. A time of 0.01 passes and 1.5 is refused; the negated form
                     // refuses a NaN as well.
                     if (!point || !at || (words.size() == 3 && !(*at >= 0.0 && *at <= LONGEST_TAP_OFFSET))) {
                       return std::nullopt;
                     }
                     Input* input = context.engine.GetSystem<Input>();
                     if (input == nullptr) return NoInput();
                     // Down in the next frame and, since a press and its release never share a frame, up in the one
                     // after.
                     input->QueueDown(Input::Source::Script, 0, *point, *at);
                     input->QueueUp(Input::Source::Script, 0, *point);
                     return ScriptAnswer::None();
                   });

  AddScriptCommand(
      registry, "drag", "drag X0 Y0 X1 Y1 [SECONDS] (fractions as for tap; 0.25 s unless given, at most 60)",
      [context](const Words& words) -> Outcome {
        if (words.size() != 4 && words.size() != 5) return std::nullopt;
        const auto from = ScreenPoint(context.device, words[0], words[1]);
        const auto to = ScreenPoint(context.device, words[2], words[3]);
        const auto seconds = words.size() == 5 ? ScriptValues::ParseNumber(words[4]) : DEFAULT_DRAG_SECONDS;
        if (!from || !to || !seconds || *seconds < 0.0 || *seconds > LONGEST_DRAG_SECONDS) return std::nullopt;
        Input* input = context.engine.GetSystem<Input>();
        if (input == nullptr) return NoInput();
        // The press frame, then one frame per frame's length of the drag, the last one reaching the end and
        // releasing.
        const uint64_t steps = std::max<uint64_t>(1, FramesFor(*seconds, context.frameSeconds));
        input->QueueDown(Input::Source::Script, 0, *from);
        // The press gets a frame of its own before the first move. When that frame reports that
        // the run cannot go on, the rest of the drag is dropped without an error.
        if (!RunScriptFrames(context.host, context.driver, 1)) return ScriptAnswer::None();
        // With at least one step, even a drag of 0 seconds moves to its end and releases, and the
        // division below never meets a zero. The default 0.25 s at 1/60 s a frame makes about 15
        // steps after the press frame.
        for (uint64_t step = 1; step <= steps; ++step) {
          // Counting from 1 makes the last t exactly 1. Four steps put the pointer at 0.25, 0.5,
          // 0.75 and 1 of the way, each worked out from the start point so that rounding does not
          // build up.
          const float t = static_cast<float>(step) / static_cast<float>(steps);
          input->QueueMove(Input::Source::Script, 0, *from + (*to - *from) * t);
          if (step == steps) input->QueueUp(Input::Source::Script, 0, *to);
          if (!RunScriptFrames(context.host, context.driver, 1)) break;
        }
        return ScriptAnswer::None();
      });

  AddScriptCommand(registry, "click",
                   "click PATH (the button on the object at a full path, or on the one active object so named)",
                   [context](const Words& words) -> Outcome {
                     if (words.size() != 1) return std::nullopt;
                     return Click(context, words[0]);
                   });
}

}  // namespace slugger

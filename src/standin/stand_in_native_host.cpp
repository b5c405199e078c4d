#include "standin/stand_in_native_host.h"

#include <algorithm>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {

std::string_view StandInNativeModeName(StandInNativeMode mode) {
  switch (mode) {
    case StandInNativeMode::Panels: return "panels";
    case StandInNativeMode::Auto: return "auto";
    case StandInNativeMode::Manual: return "manual";
  }
  // Reached only by a value outside the enumerators, which then reads as the default name.
  return "panels";
}

bool ParseStandInNativeMode(std::string_view text, StandInNativeMode& mode) {
  // A new mode has to be added to this list as well as to the switch above, or its name will not
  // parse. `mode` is left untouched when nothing matches.
  for (StandInNativeMode candidate : {StandInNativeMode::Panels, StandInNativeMode::Auto, StandInNativeMode::Manual}) {
    if (text == StandInNativeModeName(candidate)) {
      mode = candidate;
      return true;
    }
  }
  return false;
}

// `_now` reads the clock through `_context`, because the `context` parameter has already been
// moved from; this relies on `_context` being declared before `_now`.
StandInNativeHost::StandInNativeHost(StandInNativeContext context, StandInNativeSettings settings,
                                     StandInNativeMode mode)
    : _context(std::move(context)),
      _settings(std::move(settings)),
      _mode(mode),
      _now(_context.engine.Clock().RealTicks()) {}

// The first ten characters of an ISO 8601 text are its date: "2024-05-01T09:30:00" gives
// "2024-05-01".
std::string StandInNativeHost::Today() const { return _context.device.Clock().Now().ToIso8601().substr(0, 10); }

void StandInNativeHost::Send(std::string_view callback, std::string argument) {
  _context.bridge.SendMessage(_context.callbackObject, std::string(callback), std::move(argument));
}

Ref<StandInNativePanel> StandInNativeHost::OpenPanel(const char* templatePath) {
  UIRoot* root = UIRoot::Find();
  if (root == nullptr) {
    Log::Warning(std::string("native stand-in: no interface root for ") + templatePath);
    return nullptr;
  }
  Object& parent = root->GetObject();
  Object* placed = _context.loader.Instantiate(_context.engine, templatePath, &parent);
  if (placed == nullptr) return nullptr;  // the loader logged the content error
  StandInNativePanel* panel = placed->GetComponent<StandInNativePanel>();
  if (panel == nullptr) {
    Log::Error(std::string("native stand-in: ") + templatePath + " has no StandInNativePanel on its root");
    // Without its panel component nothing could close the placed object later, so it is removed at
    // once.
    _context.engine.Destroy(*placed);
    return nullptr;
  }
  // Above everything the interface shows now, whatever depths the game's own screens use.
  std::vector<Widget*> all;
  // Inactive widgets count too: one that is hidden now, such as a close control, must still lie at
  // the right depth when it is shown. The new panel already hangs under `parent`, so `all`
  // contains its widgets as well and they are filtered out below.
  parent.GetComponentsInChildren(all, /*includeInactive=*/true);
  std::vector<Widget*> own;
  placed->GetComponentsInChildren(own, /*includeInactive=*/true);
  int highestOther = 0;
  for (const Widget* widget : all) {
    if (std::find(own.begin(), own.end(), widget) == own.end()) highestOther = std::max(highestOther, widget->depth);
  }
  int lowestOwn = 0;
  for (const Widget* widget : own) lowestOwn = std::min(lowestOwn, widget->depth);
  // One shift for the whole panel keeps the order among its own widgets. With others up to 40 and
  // an own lowest of -2 the shift is 43, which puts the lowest at 41. Both extremes start from 0,
  // so an own lowest of 5 counts as 0 and lands at 46; a shift is never negative.
  const int shift = std::max(0, highestOther + 1 - lowestOwn);
  for (Widget* widget : own) widget->depth += shift;
  return panel;
}

// Does nothing harmful on an empty Ref, so callers need not check first; the Ref is empty
// afterwards either way.
void StandInNativeHost::ClosePanel(Ref<StandInNativePanel>& panel) {
  if (StandInNativePanel* open = panel.Get()) _context.engine.Destroy(open->GetObject());
  panel.Reset();
}

}  // namespace slugger

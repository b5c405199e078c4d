/*
 * Holds what the desktop native services work with and does the jobs they have in common, sending
 * callbacks to the game and putting panels on screen. A service opens a panel through OpenPanel,
 * keeps the returned reference and hands it back to ClosePanel, which destroys the panel's object.
 * Two free functions turn a mode into its text and back.
 */
#include "desktop/desktop_native_host.h"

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

std::string_view DesktopNativeModeName(DesktopNativeMode mode) {
  switch (mode) {
    case DesktopNativeMode::Panels: return "panels";
    case DesktopNativeMode::Auto: return "auto";
    case DesktopNativeMode::Manual: return "manual";
  }
  return "panels";
}

// Compares with the names DesktopNativeModeName gives, so reading and writing a mode cannot drift
// apart. The match is exact, and on false mode keeps its old value.
bool ParseDesktopNativeMode(std::string_view text, DesktopNativeMode& mode) {
  for (DesktopNativeMode candidate : {DesktopNativeMode::Panels, DesktopNativeMode::Auto, DesktopNativeMode::Manual}) {
    if (text == DesktopNativeModeName(candidate)) {
      mode = candidate;
      return true;
    }
  }
  return false;
}

DesktopNativeHost::DesktopNativeHost(DesktopNativeContext context, DesktopNativeSettings settings,
                                     DesktopNativeMode mode)
    : _context(std::move(context)),
      _settings(std::move(settings)),
      _mode(mode),
      _now(_context.engine.Clock().RealTicks()) {}

// The first ten characters of the ISO 8601 text are the date: "2024-05-01T12:30:00" gives
// "2024-05-01".
std::string DesktopNativeHost::Today() const { return _context.device.Clock().Now().ToIso8601().substr(0, 10); }

void DesktopNativeHost::Send(std::string_view callback, std::string argument) {
  _context.bridge.SendMessage(_context.callbackObject, std::string(callback), std::move(argument));
}

Ref<DesktopNativePanel> DesktopNativeHost::OpenPanel(const char* templatePath) {
  UIRoot* root = UIRoot::Find();
  if (root == nullptr) {
    Log::Warning(std::string("desktop native side: no interface root for ") + templatePath);
    return nullptr;
  }
  Object& parent = root->GetObject();
  Object* placed = _context.loader.Instantiate(_context.engine, templatePath, &parent);
  if (placed == nullptr) return nullptr;  // the loader logged the content error
  DesktopNativePanel* panel = placed->GetComponent<DesktopNativePanel>();
  if (panel == nullptr) {
    Log::Error(std::string("desktop native side: ") + templatePath + " has no DesktopNativePanel on its root");
    // The object is already placed under the root, so it has to be taken away again before giving
    // up.
    _context.engine.Destroy(*placed);
    return nullptr;
  }
  // Above everything the interface shows now, whatever depths the game's own screens use.
  std::vector<Widget*> all;
  parent.GetComponentsInChildren(all, /*includeInactive=*/true);
  std::vector<Widget*> own;
  placed->GetComponentsInChildren(own, /*includeInactive=*/true);
  int highestOther = 0;
  for (const Widget* widget : all) {
    // The new panel is already a child of the root, so its own widgets are in the list and must
    // not count.
    if (std::find(own.begin(), own.end(), widget) == own.end()) highestOther = std::max(highestOther, widget->depth);
  }
  int lowestOwn = 0;
  for (const Widget* widget : own) lowestOwn = std::min(lowestOwn, widget->depth);
  // With 40 as the highest other depth and own depths from -1 to 3 the shift is 42, giving 41 to
  // 45. One shift for all keeps the panel's inner order.
  const int shift = std::max(0, highestOther + 1 - lowestOwn);
  for (Widget* widget : own) widget->depth += shift;
  return panel;
}

void DesktopNativeHost::ClosePanel(Ref<DesktopNativePanel>& panel) {
  if (DesktopNativePanel* open = panel.Get()) _context.engine.Destroy(open->GetObject());
  // An empty reference tells a service that it may open the panel again.
  panel.Reset();
}

}  // namespace slugger

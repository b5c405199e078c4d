// DesktopNativeHost: what the desktop native side's services share: the engine, bridge, device and loader
// they work with, the settings, the mode, the engine's real time at the last input step, the callbacks to
// the game (only those of the native protocol) and the panels under the interface root. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/desktop_native_panel.h"
#include "desktop/desktop_native_settings.h"
#include "platform/event/event.h"
#include "platform/scene/ref.h"

namespace slugger {

class Device;
class Engine;
class NativeBridge;
class SceneLoader;

enum class DesktopNativeMode { Panels, Auto, Manual };

// "panels", "auto", "manual".
std::string_view DesktopNativeModeName(DesktopNativeMode mode);
// False for any other text.
bool ParseDesktopNativeMode(std::string_view text, DesktopNativeMode& mode);

struct DesktopNativeContext {
  Engine& engine;
  NativeBridge& bridge;
  Device& device;              // data directory, wall clock, URL opening, clipboard
  SceneLoader& loader;         // the panels' templates
  std::string className;       // the native class the game binds ("com.skylineslugger.game.CommonPlugin")
  std::string callbackObject;  // the object the callbacks go to ("NativeManager")
};

class DesktopNativeHost {
 public:
  DesktopNativeHost(DesktopNativeContext context, DesktopNativeSettings settings, DesktopNativeMode mode);

  const DesktopNativeContext& Context() const { return _context; }
  const DesktopNativeSettings& Settings() const { return _settings; }
  DesktopNativeMode Mode() const { return _mode; }
  void SetMode(DesktopNativeMode mode) { _mode = mode; }
  int64_t Now() const { return _now; }
  void SetNow(int64_t ticks) { _now = ticks; }
  // The local date, "2024-05-01".
  std::string Today() const;

  // Queues a callback of the native protocol (NativeProtocol::Callback) to the game.
  void Send(std::string_view callback, std::string argument = {});

  // A panel from its template under the interface root, above everything the interface shows now; empty
  // when there is no root or the template failed (logged).
  Ref<DesktopNativePanel> OpenPanel(const char* templatePath);
  void ClosePanel(Ref<DesktopNativePanel>& panel);
  // Runs `handler` on the panel's event while this host lives: a panel can outlive the side.
  template <class F>
  void OnPanelEvent(Sink<>& event, DesktopNativePanel& panel, F handler) {
    event.Subscribe(panel, [alive = std::weak_ptr<const bool>(_alive), handler = std::move(handler)] {
      if (!alive.expired()) handler();
    });
  }

 private:
  DesktopNativeContext _context;
  DesktopNativeSettings _settings;
  DesktopNativeMode _mode;
  int64_t _now;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace slugger

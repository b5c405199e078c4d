// StandInNativeHost: what the native stand-in's services share: the engine, bridge, device and loader
// they work with, the settings, the mode, the engine's real time at the last input step, the callbacks to
// the game (only those of the native protocol) and the panels under the interface root. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "standin/stand_in_native_panel.h"
#include "standin/stand_in_native_settings.h"
#include "platform/event/event.h"
#include "platform/scene/ref.h"

namespace slugger {

class Device;
class Engine;
class NativeBridge;
class SceneLoader;

enum class StandInNativeMode { Panels, Auto, Manual };

// "panels", "auto", "manual".
std::string_view StandInNativeModeName(StandInNativeMode mode);
// False for any other text.
bool ParseStandInNativeMode(std::string_view text, StandInNativeMode& mode);

struct StandInNativeContext {
  Engine& engine;
  NativeBridge& bridge;
  Device& device;              // data directory, wall clock, URL opening, clipboard
  SceneLoader& loader;         // the panels' templates
  std::string className;       // the native class the game binds ("com.skylineslugger.game.CommonPlugin")
  std::string callbackObject;  // the object the callbacks go to ("NativeManager")
};

class StandInNativeHost {
 public:
  StandInNativeHost(StandInNativeContext context, StandInNativeSettings settings, StandInNativeMode mode);

  const StandInNativeContext& Context() const { return _context; }
  const StandInNativeSettings& Settings() const { return _settings; }
  StandInNativeMode Mode() const { return _mode; }
  void SetMode(StandInNativeMode mode) { _mode = mode; }
  int64_t Now() const { return _now; }
  void SetNow(int64_t ticks) { _now = ticks; }
  // The local date, "2024-05-01".
  std::string Today() const;

  // Queues a callback of the native protocol (NativeProtocol::Callback) to the game.
  void Send(std::string_view callback, std::string argument = {});

  // A panel from its template under the interface root, above everything the interface shows now; empty
  // when there is no root or the template failed (logged).
  Ref<StandInNativePanel> OpenPanel(const char* templatePath);
  void ClosePanel(Ref<StandInNativePanel>& panel);
  // Runs `handler` on the panel's event while this host lives: a panel can outlive the side.
  template <class F>
  void OnPanelEvent(Sink<>& event, StandInNativePanel& panel, F handler) {
    event.Subscribe(panel, [alive = std::weak_ptr<const bool>(_alive), handler = std::move(handler)] {
      if (!alive.expired()) handler();
    });
  }

 private:
  StandInNativeContext _context;
  StandInNativeSettings _settings;
  StandInNativeMode _mode;
  int64_t _now;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace slugger

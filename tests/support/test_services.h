// TestServices: every service game code finds installed (a preference store in memory, a device, a native
// bridge), made for one test and removed when it ends. The player data's cached values and change events,
// the result cache and the share settings belong to the installed store, so a test that holds its own
// services starts with none of another test's.
// Declare it before any Engine of the test, so the engine and its objects go first.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device/device.h"
#include "platform/native/native_bridge.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"

namespace slugger {

class TestServices {
 public:
  explicit TestServices(std::filesystem::path dataDir = {}, std::string language = "en")
      : _device(std::move(dataDir), std::move(language)) {}
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  PrefStore& Store() { return _store; }
  Device& GetDevice() { return _device; }
  NativeBridge& Bridge() { return _bridge; }

 private:
  PrefStore _store{std::filesystem::path()};
  Prefs::Use _usePrefs{_store};
  Device _device;
  Device::Use _useDevice{_device};
  NativeBridge _bridge;
  NativeBridge::Use _useBridge{_bridge};
};

}  // namespace slugger

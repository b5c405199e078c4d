// A fixture for the game side of the native services: the player data in memory, a device with a scratch
// data directory, a bridge whose one class (the common plugin's) accepts every call and writes it into a
// journal, and a headless engine with the run-wide managers made by MainManager::CreateSelf and the scene
// "Game" loaded and run for one frame. The advert events write into the same journal, so the order of
// native calls and events can be asserted.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run_wide_managers.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "native/ad_manager.h"
#include "native/common_native_plugin.h"
#include "native/native_components.h"
#include "platform/device/device.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "services/services_components.h"
#include "support/scratch_dir.h"
#include "support/test_services.h"

namespace slugger::testing_support {

using Journal = std::vector<std::string>;

// "method(1, \"text\")", as the journal holds a native call.
inline std::string DescribeCall(std::string_view method, const NativeArgs& args) {
  std::string text = std::string(method) + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + DescribeNativeArg(args[i]);
  return text + ")";
}

class JournalingInstance : public NativeInstance {
 public:
  explicit JournalingInstance(Journal& journal) : _journal(journal) {}
  bool Invoke(std::string_view method, const NativeArgs& args) override {
    _journal.push_back(DescribeCall(method, args));
    return true;
  }

 private:
  Journal& _journal;
};

class NativeServicesFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;

  NativeServicesFixture() {
    RegisterNativeComponents(ComponentRegistry::Instance());
    RegisterServicesComponents(ComponentRegistry::Instance());
    const std::string className = NativePlugin::FullClassName(CommonNativePlugin::PLUGIN_NAME);
    _bridge.DefineClass(className, [this] { return std::make_unique<JournalingInstance>(_journal); });
    _bridge.DefineStaticBool(className, "canShowRewardVideo", [this] {
      _journal.push_back("canShowRewardVideo");
      return _canShowVideo;
    });
    _subscriptions[0] = AdManager::RewardVideoLoaded().Listen(
        [this](AdManager::RewardType type) { _journal.push_back("RewardVideoLoaded " + Number(type)); });
    _subscriptions[1] = AdManager::RewardVideoComplete().Listen([this](AdManager::RewardType type, bool success) {
      _journal.push_back("RewardVideoComplete " + Number(type) + (success ? " true" : " false"));
    });
    _subscriptions[2] = AdManager::InterAdClose().Listen(
        [this](AdManager::InterstitialType type) { _journal.push_back("InterAdClose " + Number(type)); });
    _engine.RegisterScene("Game", 0, [](Engine&) { return true; });
    MainManager::CreateSelf(RunWideManagers());
    _engine.LoadScene("Game");
    _engine.ApplyPendingSceneLoad();
    _engine.Frame(FRAME);
    _startupJournal.swap(_journal);
    _bridge.TakeCalls();
  }

  template <class E>
  static std::string Number(E value) {
    return std::to_string(static_cast<int>(value));
  }

  // A callback from the native side to "NativeManager", delivered now.
  bool Deliver(const std::string& method, const std::string& argument = {}) {
    return _bridge.Deliver(_engine, NativeMessage{"NativeManager", method, argument});
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }
  // The frames of 1/60 s that reach `seconds`: a wait ends on the first frame at or past its end.
  static int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)); }
  void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }
  // The object at `path`; a missing one fails the test that asked.
  Object& Find(const std::string& path) const {
    Object* object = _engine.Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
  }
  // The journal so far, leaving it empty.
  Journal TakeJournal() { return std::exchange(_journal, {}); }

  ScratchDir _dataDir;
  TestServices _services{_dataDir.Path()};
  PrefStore& _store = _services.Store();
  Device& _device = _services.GetDevice();
  NativeBridge& _bridge = _services.Bridge();
  Journal _journal;
  Journal _startupJournal;
  bool _canShowVideo = true;
  Engine _engine;
  ScopedSubscription _subscriptions[3];
};

}  // namespace slugger::testing_support

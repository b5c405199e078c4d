// What a world leaves behind when it ends: nothing. A second engine and a second set of services in the
// same process start from the defaults, however the first left its input settings, transform stamps, mesh
// cache and warnings, interface language and vibration records; and a stand-in store, device or bridge
// serves only until the next install.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/haptics.h"
#include "platform/log/log.h"
#include "platform/mesh/mesh_cache.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/input_settings.h"
#include "platform/ui/localization.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr const char* NO_RENDER_WORLD = "ParticleSystem: this engine has no RenderWorld";

// One world: its services and an engine, both gone when `body` returns.
template <class Body>
void InWorld(Body body) {
  TestServices services;
  Engine engine;
  body(engine);
}

TEST(WorldState, ASecondEngineFindsNoneOfTheFirstsSettingsStampsMeshesOrWarnings) {
  InWorld([](Engine& engine) {
    InputSettings::Of(engine).SetMultiTouchEnabled(false);
    for (int i = 0; i < 3; ++i) engine.CreateObject("Moved").GetTransform().SetLocalPosition({1, 0, 0});
    Object& box = engine.CreateObject("Box");
    MeshFilter& filter = box.AddComponent<MeshFilter>();
    filter.primitive = MeshFilter::Source::Box;
    ASSERT_NE(filter.SharedMesh(), nullptr);
    EXPECT_EQ(MeshCache::Of(engine).Size(), 1u);
    Log::Capture log;
    engine.CreateObject("Sparks").AddComponent<ParticleSystem>();
    EXPECT_TRUE(log.Contains(NO_RENDER_WORLD));
  });
  InWorld([](Engine& engine) {
    EXPECT_TRUE(InputSettings::Of(engine).MultiTouchEnabled());
    EXPECT_EQ(MeshCache::Of(engine).Size(), 0u);
    // Stamps count this engine's changes only: its first object has the first stamp.
    EXPECT_EQ(engine.LatestPlacementStamp(), 0u);
    Object& first = engine.CreateObject("First");
    EXPECT_EQ(first.GetTransform().PlacementStamp(), 1u);
    first.GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(engine.LatestPlacementStamp(), 2u);
    // The note about the missing render world is this engine's to write again.
    Log::Capture log;
    engine.CreateObject("Sparks").AddComponent<ParticleSystem>();
    EXPECT_TRUE(log.Contains(NO_RENDER_WORLD));
  });
}

TEST(WorldState, ASecondDeviceStartsInEnglishWithNoRecordsOrReportedKeys) {
  const std::string missing = "no text for the key \"WorldStateMissingKey\" in \"en\"";
  InWorld([&](Engine&) {
    Log::Capture log;
    EXPECT_EQ(Localization::Get("WorldStateMissingKey"), "WorldStateMissingKey");
    EXPECT_TRUE(log.Contains(missing));
    Localization::SetLanguage("zh");
    EXPECT_EQ(Localization::Language(), "zh");
  });
  Device other{{}, "en"};
  InWorld([&](Engine&) {
    EXPECT_EQ(Localization::Language(), "en");
    Log::Capture log;
    Localization::Get("WorldStateMissingKey");
    EXPECT_TRUE(log.Contains(missing)) << "a key reported missing on the first device is reported again";

    Haptics::Record second;
    Haptics::Rumble(0.5f, 40);
    EXPECT_EQ(second.Pulses(), (std::vector<Haptics::Pulse>{{0.5f, 40}}));
    {
      Device::Use use(other);
      Haptics::Rumble(1.0f, 10);  // felt on the other device only
    }
    EXPECT_EQ(second.Pulses().size(), 1u);
  });
}

// Each service with none installed: what was left on the stand-in must be gone after an install ends,
// and the stand-in warns again.
TEST(WorldState, AStandInServesOnlyUntilTheNextInstall) {
  struct Case {
    const char* name;
    const char* warning;
    void (*leave)();      // leaves something on the stand-in
    bool (*left)();       // whether it is still there
    void (*install)();    // installs a service of the kind for a moment
  };
  const Case cases[] = {
      {"store", "no preference store installed",
       [] { Prefs::Store().SetInt("WorldStateKey", 1); },
       [] { return Prefs::Store().HasKey("WorldStateKey"); },
       [] {
         PrefStore store{std::filesystem::path()};
         Prefs::Use use(store);
       }},
      {"device", "no device installed",
       [] { Device::Current().OpenURL("https://example.invalid/world"); },
       [] { return !Device::Current().OpenedURLs().empty(); },
       [] {
         Device device{{}, "en"};
         Device::Use use(device);
       }},
      {"bridge", "no native bridge installed",
       [] { NativeBridge::Current().DefineClass("com.example.World", [] { return nullptr; }); },
       [] { return NativeBridge::Current().HasClass("com.example.World"); },
       [] {
         NativeBridge bridge;
         NativeBridge::Use use(bridge);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.leave();
    ASSERT_TRUE(c.left()) << "the stand-in keeps what is left on it while it serves";
    c.install();
    Log::Capture log;
    EXPECT_FALSE(c.left());
    EXPECT_FALSE(c.left());
    const auto warnings = std::count_if(log.Lines().begin(), log.Lines().end(), [&](const Log::Line& line) {
      return line.text.find(c.warning) != std::string::npos;
    });
    EXPECT_EQ(warnings, 1) << "the new stand-in warns, once while it serves";
  }
}

}  // namespace
}  // namespace slugger

// Asynchronous loads by address: completion two frames on in request order, completions dropped for a
// destroyed requester (a scene reload cancels its scene's loads), and reference counting by users.
#include "platform/assets/asset_loader.h"

#include <gtest/gtest.h>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr auto TEMPLATE = AssetHandle::Kind::Template;

std::vector<std::string> g_completions;

// Asks for a template from Update on its first frame and notes the frame its completion arrives in.
class Requester : public Component {
 public:
  std::string address = "Prefabs/Plain";
  AssetHandle handle;

  void Update() override {
    if (handle.IsValid()) return;
    const std::string tag = GetObject().Name();
    handle = GetEngine().GetSystem<AssetLoader>()->LoadTemplateAsync(
        address, *this, [this, tag](AssetHandle, bool succeeded) {
          g_completions.push_back(tag + (succeeded ? " ok at " : " failed at ") +
                                  std::to_string(GetEngine().Clock().FrameIndex()));
        });
  }
};

class AssetLoaderTest : public ::testing::Test {
 protected:
  AssetLoaderTest() { g_completions.clear(); }

  AssetHandle Request(std::string address) {
    return assets.LoadTemplateAsync(address, [address](AssetHandle, bool succeeded) {
      g_completions.push_back(address + (succeeded ? " ok" : " failed"));
    });
  }

  Engine engine;
  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
  AssetLoader& assets = testing_support::InstallSystemsKeeping<AssetLoader>(engine, {.loader = &loader});
};

TEST_F(AssetLoaderTest, CompletesTwoFramesLaterInRequestOrder) {
  Log::Capture capture;
  const AssetHandle panel = Request("Prefabs/Plain");
  Request("Prefabs/Missing");
  Request("Scenes/AllFields");
  EXPECT_EQ(assets.Status(panel), AssetHandle::Status::Pending);
  engine.Frame(FRAME);
  EXPECT_TRUE(g_completions.empty());
  engine.Frame(FRAME);
  EXPECT_EQ(g_completions,
            (std::vector<std::string>{"Prefabs/Plain ok", "Prefabs/Missing failed", "Scenes/AllFields ok"}));
  EXPECT_TRUE(
      capture.ContainsExactly("Asset \"Prefabs/Missing\" failed to load: content/Prefabs/Missing.json is missing"));
  EXPECT_EQ(assets.Status(panel), AssetHandle::Status::Loaded);
  EXPECT_EQ(assets.PendingCount(), 0u);

  // Made during frame 3's Update: completes in frame 5.
  g_completions.clear();
  engine.CreateObject("Asker").AddComponent<Requester>();
  for (int i = 0; i < 4; ++i) engine.Frame(FRAME);
  EXPECT_EQ(g_completions, (std::vector<std::string>{"Asker ok at 5"}));
}

TEST_F(AssetLoaderTest, ACompletionIsDroppedOnceItsRequesterIsDestroyed) {
  Object& gone = engine.CreateObject("Gone");
  gone.AddComponent<Requester>();
  engine.CreateObject("Stays").AddComponent<Requester>();
  engine.Frame(FRAME);  // both ask
  const AssetHandle orphan = gone.GetComponent<Requester>()->handle;
  engine.Destroy(gone);
  engine.Frame(FRAME);
  engine.Frame(FRAME);
  EXPECT_EQ(g_completions, (std::vector<std::string>{"Stays ok at 3"}));
  EXPECT_EQ(assets.Status(orphan), AssetHandle::Status::Released);
}

// A reload destroys the scene's objects, so the loads they started never call back into them.
TEST_F(AssetLoaderTest, ASceneReloadCancelsTheLoadsItsObjectsStarted) {
  int built = 0;
  engine.RegisterScene("Game", 0, [&built](Engine& e) {
    e.CreateObject("Asker" + std::to_string(++built)).AddComponent<Requester>();
    return true;
  });
  engine.LoadScene("Game");
  engine.ApplyPendingSceneLoad();
  engine.Frame(FRAME);  // Asker1 asks in frame 1
  engine.LoadScene("Game");
  engine.Frame(FRAME);                              // the reload at the end of frame 2
  for (int i = 0; i < 3; ++i) engine.Frame(FRAME);  // Asker2 asks in frame 3
  EXPECT_EQ(g_completions, (std::vector<std::string>{"Asker2 ok at 5"}));
  EXPECT_EQ(assets.PendingCount(), 0u);
}

TEST_F(AssetLoaderTest, AnAssetStaysLoadedWhileAnyHandleOrPlacedObjectUsesIt) {
  const AssetHandle first = Request("Prefabs/Plain");
  const AssetHandle second = Request("Prefabs/Plain");
  engine.Frame(FRAME);
  engine.Frame(FRAME);
  ASSERT_TRUE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));

  Object* placed = assets.Instantiate(first, nullptr);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->Name(), "Plain");

  // Released after putting it in place, and by one of two handles: still in use.
  assets.Release(first);
  assets.Release(first);  // a second release changes nothing
  assets.Release(second);
  EXPECT_TRUE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));
  EXPECT_EQ(assets.Status(first), AssetHandle::Status::Released);

  {
    Log::Capture capture;
    EXPECT_EQ(assets.Instantiate(first), nullptr);
    EXPECT_TRUE(capture.Contains("holds no loaded template"));
  }

  engine.Destroy(*placed);
  EXPECT_TRUE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));
  engine.Frame(FRAME);  // its last user is gone by this frame's completion step
  EXPECT_FALSE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));

  // With no placed object, the last release unloads at once.
  const AssetHandle third = Request("Prefabs/Plain");
  engine.Frame(FRAME);
  engine.Frame(FRAME);
  ASSERT_TRUE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));
  assets.Release(third);
  EXPECT_FALSE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));
}

TEST_F(AssetLoaderTest, AHandleReleasedBeforeItsCompletionNeverCompletes) {
  const AssetHandle handle = Request("Prefabs/Plain");
  assets.Release(handle);
  engine.Frame(FRAME);
  engine.Frame(FRAME);
  EXPECT_TRUE(g_completions.empty());
  EXPECT_FALSE(assets.IsLoaded(TEMPLATE, "Prefabs/Plain"));
  EXPECT_EQ(assets.Status(AssetHandle{}), AssetHandle::Status::Invalid);
}

}  // namespace
}  // namespace slugger

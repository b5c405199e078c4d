/*
 * Checks that SceneNavigator reports scene loads and keeps the names of the current and previous
 * scene up to date. The fixture registers two scenes and creates the run-wide managers, from which
 * the navigator comes, but loads nothing; the test loads the first scene itself and then moves
 * through the navigator. MoveToScene only asks for a load, so a frame has to run before the event
 * and the new names can be seen.
 */
#include "services/scene_navigator.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/run_wide_managers.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class SceneNavigatorTest : public ::testing::Test {
 protected:
  SceneNavigatorTest() {
    _engine.RegisterScene("Game", 0, [](Engine& engine) {
      engine.CreateObject("Title");
      return true;
    });
    // The index 3 is not its place in the registration order, so the event is shown to carry the
    // registered number.
    _engine.RegisterScene("Other", 3, [](Engine&) { return true; });
    MainManager::CreateSelf(RunWideManagers());
  }

  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
};

TEST_F(SceneNavigatorTest, RaisesOnLoadedSceneForEveryLoadIncludingTheFirst) {
  SceneNavigator* navigator = SceneNavigator::Instance();
  ASSERT_NE(navigator, nullptr);
  std::vector<int> loaded;
  navigator->OnLoadedScene().Subscribe(*navigator, [&](int index) { loaded.push_back(index); });
  EXPECT_EQ(navigator->CurrentSceneName(), "");

  _engine.LoadScene("Game");
  _engine.ApplyPendingSceneLoad();
  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_EQ(navigator->CurrentSceneName(), "Game");
  EXPECT_EQ(navigator->CurrentSceneNo(), 0);

  loaded.clear();
  const Ref<Object> titleBefore = _engine.Find("Title");
  navigator->MoveToScene("Game");
  EXPECT_TRUE(loaded.empty());  // the load happens at the end of the frame
  _engine.Frame(FRAME);
  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_EQ(navigator->BeforeSceneName(), "Game");
  EXPECT_FALSE(titleBefore);  // the scene was built anew
  EXPECT_NE(_engine.Find("Title"), nullptr);
  EXPECT_EQ(SceneNavigator::Instance(), navigator);  // it lives on the run-wide object

  _engine.Frame(FRAME);
  // A frame with no move asked for raises no further event.
  EXPECT_EQ(loaded.size(), 1u);

  navigator->MoveToScene("Other");
  _engine.Frame(FRAME);
  EXPECT_EQ(loaded, (std::vector<int>{0, 3}));
  EXPECT_EQ(navigator->BeforeSceneName(), "Game");
  EXPECT_EQ(navigator->CurrentSceneName(), "Other");
  EXPECT_EQ(navigator->CurrentSceneNo(), 3);
}

}  // namespace
}  // namespace slugger

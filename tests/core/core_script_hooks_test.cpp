/*
 * Drives the commands and state sections that RegisterCoreScriptHooks puts into a registry,
 * calling them directly with word lists. Each test builds its own registry and preference store.
 * Commands go in through User(), and their effect is read back from the JSON of State() or
 * straight from the store. State() reflects the moment of the call, so the tests take a new
 * snapshot after each change they want to see.
 */
#include "core/core_script_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "app/run_wide_managers.h"
#include "core/cache_data.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "support/test_services.h"

namespace slugger {
namespace {

class CoreScriptHooksTest : public ::testing::Test {
 protected:
  CoreScriptHooksTest() { RegisterCoreScriptHooks(_registry); }

  // Looks the command up on each call and turns a missing registration into an error answer, so a
  // test fails on its expectation instead of calling through a null pointer.
  ScriptAnswer User(const ScriptRegistry::Words& words) {
    const ScriptRegistry::Command* command = _registry.FindCommand("user");
    return command ? (*command)(words) : ScriptAnswer::Error("no user command");
  }

  TestServices _services;
  // Bound to _services during construction, so it has to stay declared after it.
  PrefStore& _store = _services.Store();
  ScriptRegistry _registry;
};

TEST_F(CoreScriptHooksTest, UserStateHasEveryPropertyInItsOwnForm) {
  const nlohmann::json user = _registry.State()["user"];
  EXPECT_EQ(user.size(), 24u);
  EXPECT_EQ(user["CurrentLevel"], 1);
  EXPECT_EQ(user["PowerPrice"], 100);
  EXPECT_EQ(user["FreeUpMainButtonIndex"], -1);
  EXPECT_EQ(user["IsMuteBGM"], true);
  EXPECT_EQ(user["IsMute"], false);
  EXPECT_EQ(user["TimeOfPushedHouseAdButton"], "2000-01-01T16:32:00");
}

TEST_F(CoreScriptHooksTest, UserSetGoesThroughTheSetter) {
  std::vector<int> coins;
  // Setting 250 twice must be heard twice: the command goes through the setter, which raises its
  // event even when the value stays the same.
  ScopedSubscription s = UserData::OnChangeCoins().Listen([&](int value) { coins.push_back(value); });
  EXPECT_FALSE(User({"set", "Coins", "250"}).error);
  EXPECT_FALSE(User({"set", "Coins", "250"}).error);
  s.Reset();
  EXPECT_EQ(coins, (std::vector<int>{250, 250}));

  EXPECT_FALSE(User({"set", "IsMute", "true"}).error);
  EXPECT_EQ(_store.GetString("IS_MUTE_KEY"), "IS_MUTE_KEY");
  EXPECT_FALSE(User({"set", "PlayCount", "12"}).error);
  EXPECT_FALSE(_store.HasKey("PLAY_COUNT_KEY"));  // the cache only, as in play
  EXPECT_FALSE(User({"set", "TimeOfPushedHouseAdButton", "2024-03-09T08:15:00"}).error);

  const nlohmann::json user = _registry.State()["user"];
  EXPECT_EQ(user["Coins"], 250);
  EXPECT_EQ(user["IsMute"], true);
  EXPECT_EQ(user["PlayCount"], 12);
  EXPECT_EQ(user["TimeOfPushedHouseAdButton"], "2024-03-09T08:15:00");
}

TEST_F(CoreScriptHooksTest, UnknownPropertiesAndBadValuesAreErrorsNamingThemAndChangeNothing) {
  struct Case {
    ScriptRegistry::Words words;
    const char* named;
  };
  // A number that int cannot hold, such as 3000000000 (the limit is 2147483647), is refused and
  // not saturated. Wrong verbs and missing values are answered with the usage text.
  const Case cases[] = {
      {{"set", "Gold", "5"}, "Gold"},
      {{"set", "Coins", "lots"}, "lots"},
      {{"set", "Coins", "3000000000"}, "3000000000"},
      {{"set", "IsMute", "yes"}, "IsMute"},
      {{"set", "TimeOfPushedHouseAdButton", "tomorrow"}, "tomorrow"},
      {{"get", "Coins"}, "user set PROPERTY VALUE"},
      {{"set", "Coins"}, "user set PROPERTY VALUE"},
  };
  for (const Case& c : cases) {
    const ScriptAnswer answer = User(c.words);
    ASSERT_TRUE(answer.error) << c.named;
    EXPECT_NE(answer.error->find(c.named), std::string::npos) << *answer.error;
  }
  EXPECT_EQ(_registry.State()["user"]["Coins"], 0);
  EXPECT_FALSE(_store.HasKey("IS_MUTE_KEY"));
}

TEST_F(CoreScriptHooksTest, RunAndCacheSections) {
  EXPECT_TRUE(_registry.State()["run"].is_null());  // no run-wide object yet
  Engine engine;
  MainManager* run = MainManager::CreateSelf(RunWideManagers());
  run->SetPowerScale(1.5f);
  run->SetPower(0.4f);
  const nlohmann::json state = _registry.State();
  EXPECT_EQ(state["run"]["ActiveBall"], 5);
  // 1.5 is exact in binary, but 0.4f widened to double is about 0.400000006, which does not equal
  // 0.4. The section therefore has to give the short decimal value of the float, not the plain
  // widened one.
  EXPECT_EQ(state["run"]["PowerScale"], 1.5);
  EXPECT_EQ(state["run"]["Power"], 0.4);
  EXPECT_EQ(state["run"]["TimeShowPowerDriking"], 5);
  EXPECT_EQ(state["run"]["IsVideoMode"], false);
  EXPECT_EQ(state["run"]["IsDeveloper"], false);
  EXPECT_EQ(state["run"].size(), 13u);

  CacheData::Entity().IsNewRecored = true;
  EXPECT_EQ(_registry.State()["cache"]["IsNewRecored"], true);
  EXPECT_EQ(_registry.State()["cache"]["IsClear"], false);
}

}  // namespace
}  // namespace slugger

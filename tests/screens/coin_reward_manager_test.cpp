// The coin fly-in and the coin counter: how many coins an amount shows, the burst's timeline (stored at
// once, spring out, fly, the counter counting from the first landing, gone at DelayToFinished), and an
// amount of nothing starting nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/user_data.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/coin_manager.h"
#include "screens/coin_reward_manager.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// Build makes a counter and a reward manager by hand and joins them, so each test can start a
// burst with ShowReward and then watch three things: the balance in UserData, the text of the
// counter's label, and the CoinList of flying coins. Build is a separate call and not part of the
// constructor, so that a test can set the balance the counter starts from first.
class CoinRewardTest : public GameFixture {
 protected:
  CoinRewardTest() = default;

  // A counter at the top and a reward manager with its coin, as the results panel has them.
  void Build() {
    BuildScene();
    Object& counterObject = _engine.CreateObject("CoinCounter");
    counterObject.GetTransform().SetLocalPosition({0.0f, 500.0f, 0.0f});
    counter = &counterObject.AddComponent<CoinManager>();
    Object& group = _engine.CreateObject("CoinGroup", &counterObject);
    counter->CoinGroup = &group;
    Object& icon = _engine.CreateObject("Icon", &group);
    icon.GetTransform().SetLocalPosition({-100.0f, 0.0f, 0.0f});
    counter->CoinText = &_engine.CreateObject("CoinText", &group).AddComponent<Label>();

    Object& rewardObject = _engine.CreateObject("CoinReward");
    rewardObject.GetTransform().SetLocalPosition({0.0f, -100.0f, 0.0f});
    reward = &rewardObject.AddComponent<CoinRewardManager>();
    Object& base = _engine.CreateObject("BaseCoin", &rewardObject);
    base.AddComponent<Sprite>().spriteName = "icon_coin";
    base.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Inactive, the base coin serves as a pattern; it stays a child of the manager when a burst
    // has gone.
    base.SetActive(false);
    reward->BaseCoin = &base;
    reward->Target = &icon;
    reward->coinManager = counter;
    reward->OnCoinRewardFinished().Subscribe(*reward, [this] { ++finished; });
    // This frame is not added to _framesRun, so RunUntil counts from the end of Build.
    RunFrames(1);
  }

  // Runs up to `seconds` after the frame `since` counted from.
  void RunUntil(double seconds) {
    // Rounds up to a whole frame: 0.69 s is 41.4 frames, so 42 run. The small subtraction keeps a
    // product a hair above a whole number, as 2.1 * 60 may be, from costing an extra frame.
    const int frame = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
    // Only the difference is run, so times within a test must not go backwards. Frames run through
    // RunSeconds are not counted here.
    RunFrames(frame - _framesRun);
    _framesRun = frame;
  }
  int _framesRun = 0;
  std::string Shown() const { return counter->CoinText->Text(); }

  // Null until Build has run.
  CoinManager* counter = nullptr;
  CoinRewardManager* reward = nullptr;
  int finished = 0;
};

TEST_F(CoinRewardTest, AnAmountShowsItsShareOfCoinsAndNeverMoreThanSixty) {
  const std::pair<int, int> table[] = {{7, 7},     {19, 19},   {20, 10},      {49, 10},  {50, 20},   {99, 20},
                                       {100, 30},  {499, 30},  {500, 40},     {999, 40}, {1000, 50}, {1999, 50},
                                       {2000, 60}, {2500, 60}, {1000000, 60}, {1, 1},    {0, 0},     {-5, 0}};
  for (const auto& [amount, coins] : table) EXPECT_EQ(CoinRewardManager::CoinCountFor(amount), coins) << amount;
  Build();
  for (const int amount : {7, 20, 2500}) {
    reward->ShowReward(amount, {0.0f, -50.0f, 0.0f}, 100.0f);
    EXPECT_EQ(reward->CoinList.size(), static_cast<size_t>(CoinRewardManager::CoinCountFor(amount))) << amount;
    // Three frames past the end, so the list is empty before the next amount fills it.
    RunSeconds(reward->DelayToFinished() + 0.05);
    EXPECT_TRUE(reward->CoinList.empty());
  }
}

TEST_F(CoinRewardTest, TheBurstStoresAtOnceCountsUpFromTheFirstLandingAndEndsAtDelayToFinished) {
  UserData::SetCoins(1000);
  Build();
  EXPECT_EQ(Shown(), "1000");
  const glm::vec3 start{0.0f, -50.0f, 0.0f};
  reward->ShowReward(300, start, 100.0f);
  EXPECT_FLOAT_EQ(reward->DelayToFinished(), 2.1f);
  ASSERT_EQ(reward->CoinList.size(), 30u);
  // The target, the counter's icon at (-100, 500), seen from the manager at (0, -100).
  EXPECT_EQ(reward->TargetConvertedPosition, glm::vec3(-100.0f, 600.0f, 0.0f));
  // Still before the flight, which sets off at 0.5 s, so the coins lie within the spread of 100
  // around the start on each axis.
  RunUntil(0.45);
  for (const Ref<Object>& coin : reward->CoinList) {
    const glm::vec3 at = coin->GetTransform().LocalPosition();
    EXPECT_LE(std::abs(at.x - start.x), 100.0f);
    EXPECT_LE(std::abs(at.y - start.y), 100.0f);
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 2.0f) << "coins spring out at the base coin's size";
  }
  EXPECT_EQ(UserData::Coins(), 1300) << "stored as the burst starts";
  RunUntil(0.5 + 0.19);
  EXPECT_EQ(Shown(), "1000") << "no coin can land within 0.2 s of the flight: the counter still waits";
  RunUntil(1.2);
  const int counting = std::stoi(Shown());
  EXPECT_GT(counting, 1000);
  EXPECT_LT(counting, 1300) << "the counter is still counting up to the stored balance";
  // Frame 124, with the end due at frame 126; the next check is at frame 128. Two frames either
  // side leave room for rounding.
  RunUntil(2.1 - 2.0 / 60);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(reward->CoinList.empty());
  RunUntil(2.1 + 2.0 / 60);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(reward->CoinList.empty());
  EXPECT_EQ(reward->GetObject().Children().size(), 1u) << "only the base coin is left";
  RunSeconds(0.5);
  EXPECT_EQ(Shown(), "1300");
}

TEST_F(CoinRewardTest, AClaimOnABalanceNearTheLimitStopsAtItAndTheCounterCountsOnlyWhatWasAdded) {
  // Only 47 below the largest int, so 47 of the 433 fit. A counter that worked back from the
  // balance by the full 433 would show 2147483214 while it waits.
  UserData::SetCoins(2147483600);
  Build();
  reward->ShowReward(433, {}, 100.0f);
  EXPECT_EQ(UserData::Coins(), std::numeric_limits<int>::max());
  RunSeconds(0.5 + 0.19);
  EXPECT_EQ(Shown(), "2147483600") << "the counter still waits for the first coin";
  RunSeconds(2.5);
  EXPECT_EQ(Shown(), "2147483647");
}

TEST_F(CoinRewardTest, NothingToPayStartsNothingAndKeepsTheLastDuration) {
  UserData::SetCoins(5);
  Build();
  reward->ShowReward(0, {}, 100.0f);
  EXPECT_FLOAT_EQ(reward->DelayToFinished(), 0.0f);
  reward->MoveUpDuration = 0.5f;
  reward->ShowReward(3, {}, 100.0f);
  RunSeconds(3.0);
  reward->ShowReward(-4, {}, 100.0f);
  // The 1.6 s comes from the burst of 3; the refused -4 leaves it as it was.
  EXPECT_FLOAT_EQ(reward->DelayToFinished(), 1.6f);
  EXPECT_TRUE(reward->CoinList.empty());
  RunSeconds(3.0);
  // 5 + 3: neither 0 nor -4 touches the balance, and only the burst of 3 raises the finish.
  EXPECT_EQ(UserData::Coins(), 8);
  EXPECT_EQ(finished, 1);
}

TEST_F(CoinRewardTest, TheCounterFollowsTheBalanceAndHidesForAGame) {
  Build();
  UserData::SetCoins(42);
  // No frame runs in between: the label changes within SetCoins itself.
  EXPECT_EQ(Shown(), "42");
  Play();
  EXPECT_FALSE(counter->CoinGroup->ActiveSelf());
  counter->Ending();
  EXPECT_TRUE(counter->CoinGroup->ActiveSelf());
}

TEST_F(CoinRewardTest, ABurstWithoutItsCounterOrCoinStillStoresTheAmount) {
  UserData::SetCoins(0);
  Build();
  // Capturing starts before ShowReward so that both messages are caught.
  Log::Capture log;
  reward->BaseCoin = Ref<Object>();
  reward->coinManager = Ref<CoinManager>();
  reward->ShowReward(25, {}, 100.0f);
  EXPECT_TRUE(reward->CoinList.empty());
  // Just past the 2.1 s a burst takes with the default durations.
  RunSeconds(2.2);
  EXPECT_EQ(UserData::Coins(), 25);
  EXPECT_TRUE(log.Contains("no BaseCoin"));
  EXPECT_TRUE(log.Contains("no coinManager"));
}

}  // namespace
}  // namespace slugger

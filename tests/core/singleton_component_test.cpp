#include "core/singleton_component.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class CourtManager : public SingletonComponent<CourtManager> {
 public:
  void Init() override {
    ++inits;
    instanceSeenInInit = Instance();
  }
  void Update() override { ++updates; }

  int inits = 0;
  int updates = 0;
  CourtManager* instanceSeenInInit = nullptr;
};

TEST(SingletonComponentTest, NoneLoadedIsNull) {
  EXPECT_EQ(CourtManager::Instance(), nullptr);
  Engine engine;
  EXPECT_EQ(CourtManager::Instance(), nullptr);
}

TEST(SingletonComponentTest, TheFirstFoundIsTheInstanceAndTheDuplicateIsReportedAndKept) {
  Engine engine;
  CourtManager* first = nullptr;
  CourtManager* second = nullptr;
  engine.RegisterScene("Game", 0, [&](Engine& e) {
    first = &e.CreateObject("First").AddComponent<CourtManager>();
    second = &e.CreateObject("Second").AddComponent<CourtManager>();
    return true;
  });
  Log::Capture log;
  engine.LoadScene("Game");
  engine.ApplyPendingSceneLoad();

  EXPECT_EQ(CourtManager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(first->instanceSeenInInit, first);  // remembered before Init ran, and Init ran once
  EXPECT_EQ(second->inits, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
  EXPECT_EQ(log.Lines()[0].text, "CourtManager is duplicated");

  engine.Frame(FRAME);
  engine.Frame(FRAME);
  EXPECT_EQ(second->updates, 2);  // the duplicate keeps running
  EXPECT_EQ(CourtManager::Instance(), first);
}

TEST(SingletonComponentTest, AfterASceneReloadTheNewObjectIsFoundAndInitialisedOnce) {
  Engine engine;
  engine.RegisterScene("Game", 0, [](Engine& e) {
    e.CreateObject("Court").AddComponent<CourtManager>();
    return true;
  });
  engine.LoadScene("Game");
  engine.ApplyPendingSceneLoad();
  const Ref<CourtManager> before = CourtManager::Instance();
  ASSERT_TRUE(before);

  engine.LoadScene("Game");
  engine.Frame(FRAME);  // the load is applied at the end of the frame
  CourtManager* after = CourtManager::Instance();
  ASSERT_NE(after, nullptr);
  // The old one is gone (the new one may even have taken its address).
  EXPECT_FALSE(before);
  EXPECT_EQ(after->inits, 1);
  EXPECT_EQ(CourtManager::Instance(), after);
  EXPECT_EQ(after->inits, 1);
}

TEST(SingletonComponentTest, ADestroyedInstanceIsAbsentAndAnInactiveOneIsNotFound) {
  Engine engine;
  Object& court = engine.CreateObject("Court");
  CourtManager& manager = court.AddComponent<CourtManager>();
  EXPECT_EQ(CourtManager::Instance(), &manager);
  engine.Destroy(court);
  EXPECT_EQ(CourtManager::Instance(), nullptr);  // marked: gone at once, before the flush

  Object& hidden = engine.CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<CourtManager>();
  EXPECT_EQ(CourtManager::Instance(), nullptr);
}

// An engine torn down with its instance still in place leaves no dangling instance behind.
TEST(SingletonComponentTest, AnInstanceFromAnEngineThatIsGoneIsAbsent) {
  {
    Engine engine;
    engine.CreateObject("Court").AddComponent<CourtManager>();
    ASSERT_NE(CourtManager::Instance(), nullptr);
  }
  Engine engine;
  EXPECT_EQ(CourtManager::Instance(), nullptr);
}

}  // namespace
}  // namespace slugger

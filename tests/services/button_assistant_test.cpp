// The button behaviour base: it takes its object's button, sprite and touch area at creation, its OnClick
// runs once per click of that button and raises onClick before the subclass's own work; the help button
// reloads "Game".
#include "services/button_assistant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_wide_managers.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "services/help_button_assistant.h"
#include "services/scene_navigator.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Opens the base's protected lookups to the tests and records when the subclass's part of a click
// runs.
class JournalingAssistant : public ButtonAssistant {
 public:
  explicit JournalingAssistant(std::vector<std::string>& journal) : _journal(journal) {}
  void OnClick() override {
    // The base call comes first because it raises onClick: a subscriber then writes its entry
    // ahead of the one pushed below. Swapping the two lines would reverse the order the first test
    // checks.
    ButtonAssistant::OnClick();
    _journal.push_back("OnClick");
  }
  Button* FetchedButton() const { return _button.Get(); }
  Sprite* FetchedSprite() const { return _sprite.Get(); }
  TouchArea* FetchedCollider() const { return _collider.Get(); }

 private:
  // A reference, so the entries land in the same vector that the test's onClick subscriber writes
  // to, which lets one comparison check the order of both.
  std::vector<std::string>& _journal;
};

TEST(ButtonAssistantTest, AClickOfItsButtonRaisesOnClickThenRunsTheSubclassOnce) {
  Engine engine;
  std::vector<std::string> journal;
  Object& object = engine.CreateObject("ButtonPlay");
  JournalingAssistant* assistant = nullptr;
  {
    Engine::Build build(engine);  // the assistant comes first on the object: it still finds the others
    assistant = &object.AddComponent<JournalingAssistant>(journal);
    object.AddComponent<Sprite>();
    object.AddComponent<TouchArea>();
    object.AddComponent<Button>();
  }
  EXPECT_EQ(assistant->FetchedButton(), object.GetComponent<Button>());
  EXPECT_EQ(assistant->FetchedSprite(), object.GetComponent<Sprite>());
  EXPECT_EQ(assistant->FetchedCollider(), object.GetComponent<TouchArea>());
  assistant->onClick().Subscribe(*assistant, [&] { journal.push_back("onClick"); });

  object.GetComponent<Button>()->Click();
  EXPECT_EQ(journal, (std::vector<std::string>{"onClick", "OnClick"}));
  object.GetComponent<Button>()->Click();
  // A click adds exactly two entries, so two clicks give four; a second hookup to the button, or
  // one that lasted for a single click, would give another count.
  EXPECT_EQ(journal.size(), 4u);
}

TEST(ButtonAssistantTest, WithoutAButtonItSaysThatTapsCannotReachIt) {
  Engine engine;
  // Capturing starts before the component is added, since outside a Build scope the warning is
  // logged within AddComponent itself.
  Log::Capture log;
  Object& object = engine.CreateObject("Badge");
  ButtonAssistant& assistant = object.AddComponent<ButtonAssistant>();
  EXPECT_TRUE(log.Contains("on \"Badge\" has no Button: taps cannot reach it"));
  int raised = 0;
  assistant.onClick().Subscribe(assistant, [&] { ++raised; });
  assistant.OnClick();  // still usable from code
  EXPECT_EQ(raised, 1);
}

TEST(HelpButtonAssistantTest, ATapReloadsTheGameScene) {
  PrefStore store{std::filesystem::path()};
  Prefs::Use use{store};
  Engine engine;
  // The builder runs at each load and creates its own ButtonHelp, so the button found after the
  // tap is a different object from the one tapped.
  engine.RegisterScene("Game", 0, [](Engine& e) {
    Object& help = e.CreateObject("ButtonHelp");
    help.AddComponent<Button>();
    help.AddComponent<HelpButtonAssistant>();
    return true;
  });
  MainManager::CreateSelf(RunWideManagers());
  engine.LoadScene("Game");
  engine.ApplyPendingSceneLoad();
  // The subscription below follows the first load, so the single 0 expected later can come only
  // from the tap.
  std::vector<int> loaded;
  SceneNavigator::Instance()->OnLoadedScene().Subscribe(*SceneNavigator::Instance(), [&](int index) { loaded.push_back(index); });

  const Ref<Object> before = engine.Find("ButtonHelp");
  before->GetComponent<Button>()->Click();
  // The click only requests the load; the frame carries it out.
  engine.Frame(FRAME);
  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_FALSE(before);  // the scene was built anew
  EXPECT_NE(engine.Find("ButtonHelp"), nullptr);
  EXPECT_EQ(SceneNavigator::Instance()->CurrentSceneName(), "Game");
}

}  // namespace
}  // namespace slugger

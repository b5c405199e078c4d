// The play screen's retry and home buttons and the tap hint as the game's content lays them out: dead and
// transparent until a game has run a while, fading in before they take taps, leaving at the game's end,
// and abandoning the game by reloading the play scene; the developer-hidden home button; the hint's
// fade-out and its arrow on a notched screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/user_data.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/scene/input.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/game_button_retry.h"
#include "screens/help_object2.h"
#include "screens/home_button.h"
#include "screens/play_button_components.h"
#include "services/scene_navigator.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

constexpr const char* RETRY = "UI/PlayHud/PlayButtons/ButtonRetry";
constexpr const char* HOME = "UI/PlayHud/PlayButtons/ButtonHome";
constexpr const char* HINT = "UI/PlayHud/TapHint";

class PlayButtonsTest : public GameFixture {
 protected:
  PlayButtonsTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterPlayButtonComponents(ComponentRegistry::Instance());
    // The navigator is run-wide: it outlives the scene reloads that the buttons ask for.
    SceneNavigator::Instance()->OnLoadedScene().Subscribe(*SceneNavigator::Instance(), [this](int index) { loaded.push_back(index); });
  }

  // The game's play interface under an interface root, with the game manager beside it; the first frame
  // runs every first-active step. OnGameStart is noted as it comes.
  void Open() {
    BuildScene();
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    ASSERT_NE(_hudLoader.Instantiate(_engine, "UI/PlayHud", &ui), nullptr);
    game->OnGameStart().Subscribe(*game, [this](bool) { started = true; });
    RunFrames(1);
  }
  // Play, then the frames up to and including the one that raises OnGameStart.
  void PlayUntilGameStart() {
    Play();
    while (!started) RunFrames(1);
  }
  Button& ButtonAt(const char* path) const { return *Find(path).GetComponent<Button>(); }
  float FadeSeconds(const char* path) const { return Find(path).GetComponent<TweenAlpha>()->duration; }
  float Alpha(const char* path) const { return Find(path).GetComponent<Sprite>()->Alpha(); }

  Log::Capture _log;
  // Declared before the loader, which is constructed from it; members are initialised in
  // declaration order.
  Resources _gameResources;
  SceneLoader _hudLoader{_gameResources};
  bool started = false;
  // Scene indexes in the order they were loaded, so comparing the whole vector also rules out a
  // second load.
  std::vector<int> loaded;
};

TEST_F(PlayButtonsTest, ButtonsTakeTapsOnlyOnceTheirFadeInHasFinished) {
  Open();
  const float delay = Find(RETRY).GetComponent<GameButtonRetry>()->ActiveDelay;
  // The waits below use retry's delay and fade for both buttons, so differing values must stop the
  // test here.
  ASSERT_EQ(delay, Find(HOME).GetComponent<HomeButton>()->ActiveDelay) << "the content fades both in together";
  ASSERT_EQ(FadeSeconds(RETRY), FadeSeconds(HOME));
  for (const char* path : {RETRY, HOME}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ButtonAt(path).IsTappable()) << "dead on the title";
    EXPECT_EQ(Alpha(path), 0.0f);
  }
  PlayUntilGameStart();
  // One frame short of the delay, the last moment at which the alpha must still be zero.
  RunSeconds(delay - 1.0 / 60);
  EXPECT_EQ(Alpha(RETRY), 0.0f) << "the fade waits for ActiveDelay";
  // The frame held back above carries over, so this ends one frame before delay plus fade: partly
  // visible, not yet tappable.
  RunSeconds(FadeSeconds(RETRY));
  for (const char* path : {RETRY, HOME}) {
    SCOPED_TRACE(path);
    EXPECT_GT(Alpha(path), 0.0f) << "fading in";
    EXPECT_FALSE(ButtonAt(path).IsTappable()) << "a tap during the fade-in does nothing";
  }
  RunFrames(1);
  EXPECT_TRUE(ButtonAt(HOME).IsTappable()) << "home is live as its fade ends";
  EXPECT_FALSE(ButtonAt(RETRY).IsTappable()) << "retry waits 0.01 s more";
  // A frame is about 0.0167 s, longer than retry's extra 0.01 s, so a single further frame is
  // enough.
  RunFrames(1);
  EXPECT_TRUE(ButtonAt(RETRY).IsTappable());
  EXPECT_EQ(Alpha(RETRY), 1.0f);
  const Button& retry = ButtonAt(RETRY);
  // The disabled tint is the same opaque white, so being untappable does not itself grey the
  // button; only pressing halves the alpha.
  const Color white{1.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(retry.normalColor, white);
  EXPECT_EQ(retry.hoverColor, white);
  EXPECT_EQ(retry.disabledColor, white);
  EXPECT_EQ(retry.pressedColor, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
  EXPECT_TRUE(loaded.empty());

  game->End(true, 0.0f);
  RunFrames(1);
  for (const char* path : {RETRY, HOME}) EXPECT_FALSE(Find(path).ActiveInHierarchy()) << path << " leaves at the end";
}

TEST_F(PlayButtonsTest, RetryAndHomeBothAbandonTheGameAndReloadThePlayScene) {
  for (const char* path : {RETRY, HOME}) {
    SCOPED_TRACE(path);
    started = false;
    loaded.clear();
    Open();
    int retries = 0;
    game->OnRetry().Subscribe(*game, [&retries] { ++retries; });
    PlayUntilGameStart();
    RunSeconds(2.0);
    ASSERT_TRUE(ButtonAt(path).IsTappable());
    Run().SetActiveBall(2);  // part-way through the game
    ButtonAt(path).Click();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Run().ActiveBall(), 5) << "the game's values are cleared";
    RunFrames(1);
    EXPECT_EQ(loaded, std::vector<int>{0}) << "the scene \"Game\" is loaded again";
    EXPECT_EQ(_engine.Find(path), nullptr) << "the reload takes the interface away";
  }
}

// "HIDE_DEBUG" sits in the player's own save: without the development aids it changes nothing.
TEST_F(PlayButtonsTest, HiddenDebugControlsNeedTheDevelopmentAids) {
  _store.SetInt("HIDE_DEBUG", 1);
  Open();
  EXPECT_FALSE(ButtonAt(HOME).IsTappable()) << "dead on the title, as without the switch";
  EXPECT_EQ(Alpha(HOME), 0.0f);
  EXPECT_NE(Find(HOME).GetComponent<Sprite>()->color.a, 1.0f / 255.0f);
}

TEST_F(PlayButtonsTest, HiddenDebugControlsMakeHomeLiveAndInvisibleThroughoutWhileRetryWaits) {
  _store.SetInt("HIDE_DEBUG", 1);
  Run().SetIsDeveloper(true);
  Open();
  const Color hidden{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
  const Button& home = ButtonAt(HOME);
  for (const Color& look : {home.normalColor, home.hoverColor, home.pressedColor, home.disabledColor})
    EXPECT_EQ(look, hidden);
  EXPECT_EQ(Find(HOME).GetComponent<Sprite>()->color, hidden);
  EXPECT_TRUE(home.IsTappable()) << "live from the first frame";
  EXPECT_FALSE(ButtonAt(RETRY).IsTappable());

  PlayUntilGameStart();
  EXPECT_TRUE(ButtonAt(HOME).IsTappable()) << "during the game";
  game->End(true, 0.0f);
  RunFrames(1);
  EXPECT_FALSE(Find(RETRY).ActiveInHierarchy());
  ASSERT_TRUE(Find(HOME).ActiveInHierarchy()) << "and after it";
  EXPECT_TRUE(ButtonAt(HOME).IsTappable());
  EXPECT_EQ(Find(HOME).GetComponent<Sprite>()->color, hidden);
  ButtonAt(HOME).Click();
  RunFrames(1);
  EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST_F(PlayButtonsTest, TapHintArrowSitsLowerOnANotchedScreenAndTheHandIsUnchanged) {
  struct Case {
    int width, height;
    float drop;
  };
  std::vector<float> arrowYs;
  std::vector<glm::vec3> hands;
  for (const Case& c : {Case{640, 1136, 0.0f}, Case{1125, 2436, HelpObject2::IPHONE_X_ARROW_DROP}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    _device.SetScreenSize(c.width, c.height);
    Open();
    arrowYs.push_back(Find(std::string(HINT) + "/Arrow").GetTransform().LocalPosition().y + c.drop);
    hands.push_back(Find(std::string(HINT) + "/Hand").GetTransform().LocalPosition());
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
  EXPECT_FLOAT_EQ(arrowYs[0], arrowYs[1]) << "the arrow sits 30 units lower";
  EXPECT_EQ(hands[0], hands[1]);
}

// The hint teaches a fresh player's first game only: unseen on the title and under the versus intro, in
// view over the field while the first pitch comes, gone at the first tap or once the first ball's turn is
// over; a player who has played a game never sees it.
TEST_F(PlayButtonsTest, TapHintShowsOverTheFieldForTheFirstPitchOfAFreshPlayersFirstGame) {
  Input& input = *_engine.GetSystem<Input>();
  enum class End { Tap, NextPitch, GameOver };
  struct Case {
    int playCount;
    End end;
  };
  for (const Case& c : {Case{0, End::Tap}, Case{0, End::NextPitch}, Case{0, End::GameOver}, Case{1, End::Tap}}) {
    SCOPED_TRACE(std::to_string(c.playCount) + " " + std::to_string(static_cast<int>(c.end)));
    UserData::SetPlayCount(c.playCount);
    started = false;
    Open();
    Object& hint = Find(HINT);
    const Widget& hintWidget = *hint.GetComponent<Widget>();
    const Sprite& hand = *Find(std::string(HINT) + "/Hand").GetComponent<Sprite>();
    EXPECT_EQ(hintWidget.FinalAlpha(), 0.0f) << "unseen among the title's buttons";
    Play();
    RunSeconds(GameManager::GAME_START_DELAY - 0.1);
    EXPECT_EQ(hintWidget.FinalAlpha(), 0.0f) << "unseen under the versus intro";
    while (!started) RunFrames(1);
    if (c.playCount > 0) {
      EXPECT_FALSE(hint.ActiveInHierarchy()) << "only the first game teaches";
    } else {
      RunSeconds(HelpObject2::FADE_SECONDS + 1.0 / 60);
      EXPECT_EQ(hintWidget.FinalAlpha(), 1.0f);
      EXPECT_EQ(hand.FinalAlpha(), 1.0f);
      RunSeconds(3.0);  // the pitcher winds up and throws: the hint stays while the ball comes
      EXPECT_EQ(hintWidget.FinalAlpha(), 1.0f);
      if (c.end == End::Tap) {
        input.QueueDown(Input::Source::Finger, 1, {400.0f, 300.0f});
      } else if (c.end == End::NextPitch) {
        testing_support::RaiseAsOwner(game->OnResetViewGame());
      } else {
        testing_support::RaiseAsOwner(game->OnGameEnd(), true);
      }
      RunSeconds(HelpObject2::FADE_SECONDS + 2.0 / 60);
      EXPECT_EQ(hintWidget.FinalAlpha(), 0.0f);
      EXPECT_EQ(hand.Alpha(), 0.0f);
      EXPECT_TRUE(hint.ActiveSelf()) << "hidden only after 1 s";
      RunSeconds(HelpObject2::CLOSE_DELAY - HelpObject2::FADE_SECONDS);
      EXPECT_FALSE(hint.ActiveSelf());
      input.QueueUp(Input::Source::Finger, 1, {400.0f, 300.0f});
    }
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

// Over the field: right of the batter and below the pitcher's mound, clear of the interface's rows.
TEST_F(PlayButtonsTest, TapHintSitsOverTheFieldClearOfTheButtons) {
  Open();
  std::vector<Sprite*> parts;
  Find(HINT).GetComponentsInChildren(parts);
  ASSERT_EQ(parts.size(), 2u);
  for (const Sprite* part : parts) {
    const Widget::Rect rect = part->RootRect();
    EXPECT_GT(rect.min.x, 40.0f) << part->GetObject().Name() << " covers the batter";
    EXPECT_LT(rect.max.x, 320.0f);
    for (const char* button : {RETRY, HOME}) {
      const Widget::Rect other = Find(button).GetComponent<Sprite>()->RootRect();
      EXPECT_TRUE(rect.min.y > other.max.y || rect.max.y < other.min.y) << button;
    }
  }
}

}  // namespace
}  // namespace slugger

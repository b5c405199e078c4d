// The title as the game's own scene lays it out: the best distance and its icon, the new-pitcher decision
// and the Play button it hides for a moment, Play starting the game through the announcement, the
// settings panel's gear and close button, and the three switches.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "core/define.h"
#include "core/main_manager.h"
#include "core/player_options.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/device/haptics.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "screens/gdpr_controller.h"
#include "screens/new_enemy.h"
#include "screens/settings_text_size.h"
#include "screens/title_best_score.h"
#include "screens/title_manager.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

constexpr const char* PANEL = "UI/Setting/Panel";
// This is derived from the pitcher count, so the table row that uses it follows that count. The
// row for level 25 is a plain number and has to stay above this value, or pitcher 3 would count as
// new there.
constexpr int LAST_ANNOUNCED_LEVEL = Define::TOTAL_ENEMY * 2 + 2;

// The whole game in memory, its player data set before the scene first loads.
class TitleTest : public ::testing::Test {
 protected:
  // Builds a fresh game and runs it through its first frame. The defaults, level 1 with nothing
  // announced, give a title without an announcement. A failed ASSERT here returns from this helper
  // only, not from the test that called it.
  void Start(int level = 1, int newEnemyIndex = 0) {
    _game.reset();  // one game at a time: each installs its own store and device
    _game = std::make_unique<Game>(Game::Settings{});
    // The player data is written between construction and Start. Any earlier and it would miss the
    // store the new game installs; any later and the title would already have made its decisions
    // from the old values.
    UserData::SetCurrentLevel(level);
    UserData::SetNewEnemyIndex(newEnemyIndex);
    ASSERT_TRUE(_game->Start());
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) _game->Frame();
  }
  // Turns seconds into whole frames at 60 a second, rounding to the nearest. Without the added 0.5
  // the cast would cut a product such as 18.9999 to 18 and lose a frame.
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  Object* Find(const std::string& path) const { return _game->GetEngine().Find(path); }
  // False both for an object that is gone and for one that is merely inactive, so tests that mean
  // "destroyed" compare Find with null instead.
  bool Shown(const std::string& path) const {
    const Object* object = Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Taps a button as the script driver's click does: only a live one.
  void Click(const std::string& path) {
    Object* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    Button* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    // A hidden or covered button fails here with its own reason, so a test cannot go on as if a
    // player had managed to press it.
    ASSERT_TRUE(button->IsTappable()) << path << " " << button->UntappableReason();
    button->Click();
  }
  GameManager::GameState State() const { return GameManager::Instance()->State; }

  // Declared before the game, so it is constructed first and destroyed last, and it is still there
  // for lines logged while the game shuts down.
  Log::Capture _log;
  std::unique_ptr<Game> _game;
};

TEST_F(TitleTest, TheBestDistanceKeepsItsIconLeftOfTheTextAndLeavesForTheGame) {
  Start();
  auto* best = Find("UI/Title/BestScore")->GetComponent<TitleBestScore>();
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->scoreText->Text(), "0M");
  // The scores sit on both sides of each change in digit count: 9 and 10, 99 and 100, 999 and
  // 1000. The last row has five digits and shows that the icon stops moving after four.
  const struct {
    int score;
    float x;
  } cases[] = {{9, -85.0f},    {10, -110.0f},   {99, -110.0f},   {100, -135.0f},
               {999, -135.0f}, {1000, -145.0f}, {54321, -145.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    UserData::SetHighScore(c.score);
    best->UpdateScore();
    EXPECT_EQ(best->scoreText->Text(), std::to_string(c.score) + "M");
    EXPECT_FLOAT_EQ(best->icon->GetTransform().LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(best->icon->GetTransform().LocalPosition().y, 0.0f) << "only the x follows the digits";
  }

  GameManager::Instance()->PrepareStart();
  EXPECT_FALSE(Shown("UI/Title/BestScore/Icon"));
  EXPECT_FALSE(Shown("UI/Title/BestScore/ScoreText"));
  UserData::SetHighScore(120);
  // UpdateScore is not called by hand this time. The event alone has to bring back both parts and
  // pick up the stored 120, whose three digits put the icon at -135.
  testing_support::RaiseAsOwner(GameManager::Instance()->OnShowEnding());
  EXPECT_TRUE(Shown("UI/Title/BestScore/Icon"));
  EXPECT_EQ(best->scoreText->Text(), "120M") << "the new best shows at the ending";
  EXPECT_FLOAT_EQ(best->icon->GetTransform().LocalPosition().x, -135.0f);
}

TEST_F(TitleTest, ANewPitcherIsAnnouncedOnceAndOnlyUpToItsLastLevel) {
  const struct {
    int level;
    int storedIndex;
    bool announced;
  } cases[] = {
      {1, 0, false},                    // the first pitcher is never new
      {4, 0, true},                     // pitcher 2 reached
      {4, 2, false},                    // already announced
      {LAST_ANNOUNCED_LEVEL, 0, true},  // the last level that announces
      {25, 2, false},                   // pitcher 3 again, in the cycle after the last level
  };
  // The decision is made while the title loads, so each row needs a whole new game and not just
  // changed player data.
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", announced " + std::to_string(c.storedIndex));
    Start(c.level, c.storedIndex);
    const int enemy = MainManager::Instance()->GetEnemyIdx();
    if (c.level > 1) {
      // Without this guard a row that expects no announcement could pass merely because its level
      // leads to the first pitcher.
      ASSERT_GE(enemy, 2) << "each case past level 1 has a pitcher that could be new";
    }
    auto* title = Find("UI/Title")->GetComponent<TitleManager>();
    EXPECT_EQ(title->needShowNewEnemy, c.announced);
    EXPECT_EQ(Find("UI/NewEnemy") != nullptr, c.announced) << "the announcement is destroyed when not needed";
    // Announcing stores the pitcher's number, and otherwise the stored value is left alone. Level
    // 4 with 0 stored ends with 2 stored, while level 25 with 2 stored keeps its 2.
    EXPECT_EQ(UserData::NewEnemyIndex(), c.announced ? enemy : c.storedIndex);
    EXPECT_EQ(Shown("UI/Title/ButtonPlay"), !c.announced);
    if (c.announced) {
      Frames(1);  // the announcement's first-active step, the frame after the title's
      EXPECT_TRUE(Shown("UI/NewEnemy"));
      EXPECT_FALSE(Shown("UI/NewEnemy/ChildObject")) << "its content waits for Play";
      const auto* picture = Find("UI/NewEnemy/ChildObject/Frame/Pop/EnemyTexture")->GetComponent<Texture>();
      EXPECT_EQ(picture->address, NewEnemy::EnemyPictureAddress(enemy));
    }
    // A second title (the reload after the game) announces nothing more.
    Start(c.level, UserData::NewEnemyIndex());
    EXPECT_FALSE(Find("UI/Title")->GetComponent<TitleManager>()->needShowNewEnemy);
  }
  EXPECT_EQ(NewEnemy::EnemyPictureAddress(4), "Assets/SpriteForUI/NewEnemy/newenemy_9.png")
      << "the artwork goes by the pitcher table, not the number";
}

TEST_F(TitleTest, PlayOnAnAnnouncedTitleWaitsThenRunsTheAnnouncementBeforeTheGame) {
  Start(4);
  EXPECT_FALSE(Shown("UI/Title/ButtonPlay"));
  EXPECT_NE(TitleManager::PressPlay(_game->GetEngine()), "") << "Play cannot be tapped while hidden";
  // The check falls two frames short of the delay and again two frames later, which pins the
  // button's return to that short gap.
  Seconds(TitleManager::PLAY_BUTTON_RETURN_DELAY - 2.0 / 60);
  EXPECT_FALSE(Shown("UI/Title/ButtonPlay"));
  Frames(2);
  ASSERT_TRUE(Shown("UI/Title/ButtonPlay"));
  Click("UI/Title/ButtonPlay");
  Frames(1);
  EXPECT_EQ(Find("UI/Title"), nullptr);
  EXPECT_EQ(Find("UI/Setting"), nullptr);
  EXPECT_TRUE(Shown("UI/NewEnemy/ChildObject"));
  EXPECT_EQ(State(), GameManager::GameState::Waiting) << "the announcement starts the game when it closes";
  // Slide 0.4, pop 0.3 + hold 2.5, pop out 0.3, slide out 0.4 + 0.25.
  Seconds(4.0);
  EXPECT_FALSE(Shown("UI/NewEnemy/ChildObject/Frame/Pop/NewText")) << "the caption leaves before the pop-out";
  EXPECT_EQ(State(), GameManager::GameState::Waiting);
  // The steps listed above add up to 4.15 seconds. The checks at 4.0 therefore fall before the end
  // and those at 4.3 after it, and the game has to start in between.
  Seconds(0.3);
  EXPECT_EQ(State(), GameManager::GameState::Playing);
  EXPECT_EQ(Find("UI/NewEnemy"), nullptr);
}

TEST_F(TitleTest, PlayIsRefusedWhileADialogCoversTheTitle) {
  Start();
  // A fresh player's first start: the privacy dialog lies over the title until it is answered.
  ASSERT_TRUE(Shown("UI/Consent/Frame"));
  std::string refused = TitleManager::PressPlay(_game->GetEngine());
  // PressPlay answers with the reason for a refusal, or with an empty string when the press went
  // through. Only the start of the covering object's path is compared, so it does not matter which
  // child of the dialog lies on top.
  EXPECT_NE(refused.find("covered by \"UI/Consent/Frame/"), std::string::npos) << refused;
  EXPECT_EQ(State(), GameManager::GameState::Waiting);
  EXPECT_TRUE(Shown("UI/Title/ButtonPlay"));
  EXPECT_EQ(GDPRController::ReadPref(GDPRController::HAVE_GDPR), 1) << "nobody answered for the player";

  // The dialog is answered first, so that in the next refusal only the settings panel can be what
  // covers the button.
  Click("UI/Consent/Frame/Popup0/ButtonAccept");
  Click("UI/Setting/ButtonSetting");
  Seconds(0.5);
  refused = TitleManager::PressPlay(_game->GetEngine());
  EXPECT_NE(refused.find("covered by \"UI/Setting/Panel/"), std::string::npos) << refused;
  EXPECT_EQ(State(), GameManager::GameState::Waiting);

  Click("UI/Setting/Panel/Frame/ButtonClose");
  Seconds(0.5);
  EXPECT_EQ(TitleManager::PressPlay(_game->GetEngine()), "");
  EXPECT_EQ(State(), GameManager::GameState::Playing);
}

TEST_F(TitleTest, PlayStartsTheGameAndTakesTheTitleAndSettingsAwayUnlessAVideoIsPlaying) {
  Start();
  Click("UI/Consent/Frame/Popup0/ButtonAccept");
  // While this flag is set the press is refused in three visible ways: the returned reason, the
  // log line, and a title that stays up with the game still waiting.
  MainManager::Instance()->SetIsTitleViewingAds(true);
  EXPECT_NE(TitleManager::PressPlay(_game->GetEngine()).find("IsTitleViewingAds"), std::string::npos);
  EXPECT_TRUE(_log.Contains("### TitleButtonPlay IsTitleViewingAds"));
  EXPECT_TRUE(Shown("UI/Title/ButtonPlay"));
  EXPECT_EQ(State(), GameManager::GameState::Waiting);

  MainManager::Instance()->SetIsTitleViewingAds(false);
  Click("UI/Title/ButtonPlay");
  // The state changes within the click itself, whereas the removal of the title and settings is
  // checked a frame later.
  EXPECT_EQ(State(), GameManager::GameState::Playing);
  Frames(1);
  EXPECT_EQ(Find("UI/Title"), nullptr);
  EXPECT_EQ(Find("UI/Setting"), nullptr);
  EXPECT_NE(TitleManager::PressPlay(_game->GetEngine()).find("no title"), std::string::npos);
}

TEST_F(TitleTest, HideTitleClearsTheVideoFlagAndLeavesNoTitleOrSettings) {
  Start();
  MainManager::Instance()->SetIsTitleViewingAds(true);
  // Called directly on the component, without the Play button. It takes the screens away but does
  // not start the game, which is why the state is still Waiting at the end.
  Find("UI/Title")->GetComponent<TitleManager>()->HideTitle();
  EXPECT_FALSE(MainManager::Instance()->IsTitleViewingAds());
  Frames(1);
  EXPECT_EQ(Find("UI/Title"), nullptr);
  EXPECT_EQ(Find("UI/Setting"), nullptr);
  EXPECT_EQ(State(), GameManager::GameState::Waiting);
}

TEST_F(TitleTest, TheGearOpensTheSettingsAndTheCloseButtonHidesThemOnceTheFadeHasRunBack) {
  Start();
  EXPECT_FALSE(Shown(PANEL));
  Click("UI/Setting/ButtonSetting");
  EXPECT_TRUE(Shown(PANEL));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Find(std::string(PANEL) + "/Frame")->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Find(std::string(PANEL) + "/Dim")->GetComponent<Sprite>()->alpha, 1.0f);
  Click(std::string(PANEL) + "/Frame/ButtonClose");
  // 0.25 + 0.1 seconds is 21 frames. This runs 19 of them, with the panel still up, and the three
  // frames below make 22, one past the end.
  Seconds(0.25 + 0.1 - 2.0 / 60);
  EXPECT_TRUE(Shown(PANEL)) << "the panel stays while its fade runs back";
  Frames(3);
  EXPECT_FALSE(Shown(PANEL));
  // It opens again as it did the first time.
  Click("UI/Setting/ButtonSetting");
  Seconds(0.5);
  // Full scale a second time shows that closing did not leave the frame at the size its fade ran
  // back to.
  EXPECT_FLOAT_EQ(Find(std::string(PANEL) + "/Frame")->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TitleTest, EachSwitchShowsItsSettingAndTurningVibrationOnBuzzesOnce) {
  Start();
  Click("UI/Setting/ButtonSetting");
  Frames(2);
  const std::string frame = std::string(PANEL) + "/Frame/Pages/SoundPage/";
  auto sprite = [&](const std::string& name) { return Find(frame + name)->GetComponent<Sprite>()->spriteName; };
  // Joins the button's three state pictures into one string, so that a switch changing its normal
  // picture but not its hover or pressed one is caught.
  auto looks = [&](const std::string& name) {
    const Button* button = Find(frame + name)->GetComponent<Button>();
    return button->normalSprite + " " + button->hoverSprite + " " + button->pressedSprite;
  };
  // The two mute settings read the opposite way from vibration: a true mute shows the off picture,
  // a true vibrate the on picture.
  EXPECT_EQ(sprite("ButtonSound"), UserData::IsMute() ? "btn_off" : "btn_on");
  EXPECT_EQ(sprite("ButtonMusic"), UserData::IsMuteBGM() ? "btn_off" : "btn_on") << "music starts muted";
  EXPECT_EQ(sprite("ButtonVibrate"), UserData::IsVibrate() ? "btn_on" : "btn_off");

  ASSERT_FALSE(UserData::IsMute());
  Click(frame + "ButtonSound");
  Frames(1);
  EXPECT_TRUE(UserData::IsMute());
  EXPECT_EQ(sprite("ButtonSound"), "btn_off");
  EXPECT_EQ(looks("ButtonSound"), "btn_off btn_off btn_off");
  Click(frame + "ButtonSound");
  Frames(1);
  EXPECT_FALSE(UserData::IsMute());
  EXPECT_EQ(sprite("ButtonSound"), "btn_on");
  EXPECT_EQ(looks("ButtonSound"), "btn_on btn_on btn_on");

  // The music switch is compared with its value before the click, so this part holds whichever way
  // the setting starts.
  const bool musicMuted = UserData::IsMuteBGM();
  Click(frame + "ButtonMusic");
  Frames(1);
  EXPECT_EQ(UserData::IsMuteBGM(), !musicMuted);
  EXPECT_EQ(sprite("ButtonMusic"), musicMuted ? "btn_on" : "btn_off");

  // Vibration is forced on so that the first click turns it off and the second turns it on.
  // Recording begins after this, and only pulses from the clicks are counted.
  UserData::SetIsVibrate(true);
  Haptics::Record felt;
  Click(frame + "ButtonVibrate");
  Frames(1);
  EXPECT_FALSE(UserData::IsVibrate());
  EXPECT_EQ(sprite("ButtonVibrate"), "btn_off");
  EXPECT_TRUE(felt.Pulses().empty()) << "turning vibration off does not buzz";
  Click(frame + "ButtonVibrate");
  Frames(1);
  EXPECT_TRUE(UserData::IsVibrate());
  EXPECT_EQ(sprite("ButtonVibrate"), "btn_on");
  EXPECT_EQ(felt.Pulses(), (std::vector<Haptics::Pulse>{{0.8f, 400}})) << "one plain vibration as a sample";
}

TEST_F(TitleTest, TheDisplayPageSwitchesSayTheirStateAndOneFrameRateIsChosenAtATime) {
  Start();
  Click("UI/Setting/ButtonSetting");
  Frames(2);
  const std::string frame = std::string(PANEL) + "/Frame/";
  const std::string page = frame + "Pages/DisplayPage/";
  auto sprite = [&](const std::string& name) { return Find(page + name)->GetComponent<Sprite>()->spriteName; };
  // Reads the label's key and not its printed text, so the check does not depend on the language.
  auto text = [&](const std::string& name) { return Find(page + name + "/Text")->GetComponent<Label>()->key; };
  Click(frame + "Tabs/TabDisplay");
  Frames(1);
  EXPECT_FALSE(Find(frame + "Pages/SoundPage")->ActiveSelf());
  EXPECT_EQ(Find(frame + "Tabs/TabSound")->GetComponent<Sprite>()->spriteName, "btn_off");
  EXPECT_EQ(Find(frame + "Tabs/TabDisplay")->GetComponent<Sprite>()->spriteName, "btn_on");

  // Each row pairs a button with the option it should change, read through a function pointer. The
  // rows are not switched back, so larger text is still on for the label checks after the loop.
  struct Case {
    const char* button;
    bool (*read)();
  };
  for (const Case c :
       {Case{"ButtonReducedMotion", &PlayerOptions::ReducedMotion},
        Case{"ButtonLargerText", &PlayerOptions::LargerText}, Case{"ButtonBatteryMode", &PlayerOptions::BatteryMode}}) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(sprite(c.button), "btn_off");
    EXPECT_EQ(text(c.button), "Settings_Off");
    Click(page + c.button);
    Frames(1);
    EXPECT_TRUE(c.read());
    EXPECT_EQ(sprite(c.button), "btn_on");
    EXPECT_EQ(text(c.button), "Settings_On");
  }
  // Larger text reaches every label at once; the panel's title keeps its box.
  const Label* title = Find(frame + "Title")->GetComponent<Label>();
  EXPECT_FLOAT_EQ(Label::TextScale(), SettingsTextSize::LARGER_TEXT_SCALE);
  EXPECT_GT(title->PrintedFontSize(), static_cast<float>(title->fontSize));
  // The printed font has grown, yet the printed width must still fit the label's box.
  EXPECT_LE(title->PrintedSize().x, title->size.x);

  // Joins the names of all lit buttons. Comparing the result with a single name therefore proves
  // both that this one is lit and that the other two are not.
  auto chosen = [&] {
    std::string on;
    for (const char* name : {"ButtonFrameRate30", "ButtonFrameRate60", "ButtonFrameRateDisplay"}) {
      if (sprite(name) == "btn_on") on += name;
    }
    return on;
  };
  EXPECT_EQ(chosen(), "ButtonFrameRate60");
  Click(page + "ButtonFrameRateDisplay");
  Frames(1);
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Display);
  EXPECT_EQ(chosen(), "ButtonFrameRateDisplay");
  // A choice made elsewhere shows too.
  PlayerOptions::SetChosenFrameRate(PlayerOptions::FrameRate::Fps30);
  // No frame is run after the option is set from code, so the buttons have to follow the change at
  // once.
  EXPECT_EQ(chosen(), "ButtonFrameRate30");
}

}  // namespace
}  // namespace slugger

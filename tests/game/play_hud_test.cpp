// The play screen's interface as the game's content lays it out: the level bar and its captions, the
// balls-left row and energy panel, the hit banner per result, the tuning panel's rows, and where the top
// and bottom groups sit on screens of other shapes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/define.h"
#include "core/tuning_values.h"
#include "field/just_meet_text.h"
#include "field/notify_frame.h"
#include "field/value_item.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/play_button_components.h"

namespace slugger {
namespace {

using Result = GameManager::ResultType;
using testing_support::GameFixture;

class PlayHudTest : public GameFixture {
 protected:
  PlayHudTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterPlayButtonComponents(ComponentRegistry::Instance());  // the play interface holds its buttons
    Localization::SetLanguage("en");
  }

  // The play scene's order: the game manager under "Field" first, then the interface under "UI" with the
  // game's own templates, the manager's three display fields set to the paths the scene uses.
  void BuildHud() {
    Object& field = _engine.CreateObject("Field");
    Object& managerObject = _engine.CreateObject("GameManager", &field);
    game = &managerObject.AddComponent<GameManager>();
    game->flag = "Prefabs/Game/Flag";
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    ASSERT_NE(_hudLoader.Instantiate(_engine, "UI/PlayHud", &ui), nullptr);
    ASSERT_NE(_hudLoader.Instantiate(_engine, "UI/TuningPanel", &ui), nullptr);
    panel = Find("UI/PlayHud/Bottom/BallEnergy").GetComponent<BallEnergyManager>();
    level = Find("UI/PlayHud/Top/LevelScore").GetComponent<LevelScoreManager>();
    notify = Find("UI/PlayHud/NotifyFrame").GetComponent<NotifyFrame>();
    ASSERT_TRUE(panel && level && notify);
    game->ballEnergyManager = panel;
    game->levelScoreManager = level;
    game->notifyFrame = notify;
    RunFrames(1);
  }

  Object& Find(const std::string& path) const {
    Object* object = _engine.Find(path);
    // Thrown, so a missing object fails the test instead of crashing it.
    if (object == nullptr) throw std::runtime_error("no object at " + path);
    return *object;
  }
  Label& LabelAt(const std::string& path) const { return *Find(path).GetComponent<Label>(); }
  bool Shown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
  // What went wrong while the interface was loaded and driven.
  std::vector<Log::Line> Errors() const {
    std::vector<Log::Line> errors;
    for (const Log::Line& line : _log.Lines()) {
      // The test content has no sound clips: the banner's sounds are not heard, which is no fault here.
      const bool sound = line.text.find("AudioSource") != std::string::npos;
      if (line.level != Log::Level::Info && !sound) errors.push_back(line);
    }
    return errors;
  }

  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _hudLoader{_gameResources};
  NotifyFrame* notify = nullptr;
};

TEST_F(PlayHudTest, TheTitleShowsLevelAndTotalAndAGameShowsBallsEnergyAndItsOwnMetres) {
  UserData::SetCurrentLevel(1);  // target 350
  UserData::SetScoreTotal(175);
  BuildHud();
  for (const Log::Line& l : Errors()) ADD_FAILURE() << l.text;

  const std::string top = "UI/PlayHud/Top/LevelScore/";
  EXPECT_EQ(LabelAt(top + "LevelBadge/LevelText").Text(), "1");
  EXPECT_EQ(LabelAt(top + "LevelBadge/LevelCaption").Text(), "LEVEL");
  EXPECT_EQ(LabelAt(top + "ScoreFrame/TotalCaption").Text(), "TOTAL");
  EXPECT_EQ(LabelAt(top + "ScoreFrame/ScoreText").Text(), "175M");
  EXPECT_TRUE(Shown(top + "Bar/ScoreTargetText"));
  EXPECT_FALSE(Shown(top + "LeftScoreSufix"));
  // The empty part of the bar is the stub that shows beside the level badge.
  const Sprite& bar = *level->ProgressSprite;
  EXPECT_FLOAT_EQ(level->FirstFill, LevelScoreManager::EMPTY_BAR_UNITS / bar.size.x);
  EXPECT_FLOAT_EQ(bar.FillAmount(), level->FirstFill + (1.0f - level->FirstFill) * 0.5f);
  const Widget::Rect badge = Find(top + "LevelBadge").GetComponent<Sprite>()->RootRect();
  EXPECT_LT(badge.max.x, bar.RootRect().min.x + LevelScoreManager::EMPTY_BAR_UNITS);

  Play();
  EXPECT_FALSE(Shown(top + "ScoreFrame"));
  EXPECT_FALSE(Shown(top + "Bar/ScoreTargetText"));
  EXPECT_TRUE(Shown(top + "LeftScoreSufix"));
  EXPECT_EQ(LabelAt(top + "LeftScoreSufix").Text(), "THIS GAME");
  EXPECT_EQ(LabelAt(top + "LeftScoreSufix/LeftScoreText").Text(), "0M");

  RunFrames(121 + 30);  // the panel shows 2 s into the game and slides in
  ASSERT_TRUE(panel->GetObject().ActiveSelf());
  EXPECT_EQ(panel->GetTransform().LocalPosition(), panel->FirstTween->to);
  EXPECT_EQ(LabelAt("UI/PlayHud/Bottom/BallEnergy/Energy/EnergyCaption").Text(), "ENERGY");
  game->UpdateActiveBall(3);
  std::vector<std::string> icons;
  for (const Ref<Sprite>& icon : panel->BallList) {
    icons.push_back(icon->GetObject().ActiveSelf() ? icon->spriteName : "-");
  }
  EXPECT_EQ(icons, (std::vector<std::string>{"icon_ball_on", "icon_ball_on", "icon_ball_on", "icon_ball_off",
                                             "icon_ball_off", "-", "-", "-"}));
  // Every icon, the surplus too, sits inside the panel's back.
  const Widget::Rect back = Find("UI/PlayHud/Bottom/BallEnergy/Back").GetComponent<Sprite>()->RootRect();
  for (const Ref<Sprite>& icon : panel->BallList) {
    const Widget::Rect rect = icon->RootRect();
    EXPECT_TRUE(back.Contains(rect.min) && back.Contains(rect.max)) << icon->GetObject().Name();
  }

  Run().SetEnergyInGame(6.1f);
  panel->UpdateEnergy(6.1f);
  panel->ShowPowNotify(6.1f);
  EXPECT_EQ(panel->EnergyText->Text(), "61");
  EXPECT_EQ(panel->EnergyNotifyText->Text(), "+61");
  // The notice starts clear of the number beside it.
  EXPECT_GT(panel->EnergyNotifyText->RootRect().min.x, panel->EnergyText->RootRect().max.x);

  level->UpdateScore(350);  // the level's target reached in this game
  EXPECT_EQ(LabelAt(top + "LeftScoreSufix/LeftScoreText").Text(), "175M");
  RunFrames(120);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
}

TEST_F(PlayHudTest, EachResultShowsItsBannerInsideItsFrameAndLeaves) {
  BuildHud();
  struct Case {
    Result type;
    const char* first;
    const char* second;
    const char* secondColour;
    bool homeRun;
  };
  const std::string banner = "UI/PlayHud/NotifyFrame/";
  // The box and its lines move and scale as one, and never shrink to a speck: the banner never shows an
  // empty box, nor lines outside their box.
  auto scaleOf = [this](const std::string& path) {
    return glm::length(glm::vec3(Find(path).GetComponent<Widget>()->RootMatrix()[0]));
  };
  auto runWatched = [&](int frames, const std::string& frame) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      const float box = scaleOf(banner + frame);
      ASSERT_FLOAT_EQ(scaleOf(banner + "Body/NotifyText"), box) << "frame " << i;
      ASSERT_GE(box, 0.5f - 1e-4f) << "frame " << i;
    }
  };
  for (const Case& c : {Case{Result::HomeRun, "131M", "ENERGY UP!!", "FFFF00", true},
                        Case{Result::Normal, "131M", "ENERGY UP!!", "FFFF00", false},
                        Case{Result::Foul, "FOUL", "ENERGY DOWN", "00FFFF", false},
                        Case{Result::Strike, "STRIKE", "ENERGY DOWN", "00FFFF", false}}) {
    SCOPED_TRACE(c.first + std::string(" ") + (c.homeRun ? "home run" : ""));
    notify->ShowNotifyFrameType(c.type, 131, true);
    const std::string frameName = c.homeRun ? "Body/FrameHomeRun" : "Body/Frame";
    runWatched(40, frameName);  // slid in and popped
    EXPECT_EQ(notify->GetTransform().LocalPosition(), notify->tweenPosition->to);
    EXPECT_EQ(notify->tweenScale->GetTransform().LocalScale(), glm::vec3(1.0f));
    const Label& first = LabelAt(banner + "Body/NotifyText");
    const Label& second = LabelAt(banner + "Body/EnergyText");
    EXPECT_EQ(first.Text(), c.first);
    EXPECT_EQ(second.Text(), c.second);
    EXPECT_EQ(second.color, Define::HexToColor(c.secondColour));
    EXPECT_EQ(Shown(banner + "Body/HomeRunCaption"), c.homeRun);
    EXPECT_EQ(Shown(banner + "Body/FrameHomeRun"), c.homeRun);
    EXPECT_EQ(Shown(banner + "Body/Frame"), !c.homeRun);

    // Every line shown prints at its full size and lies inside the frame shown.
    const Widget::Rect frame = Find(banner + frameName).GetComponent<Sprite>()->RootRect();
    std::vector<const Label*> lines = {&first, &second};
    if (c.homeRun) lines.push_back(&LabelAt(banner + "Body/HomeRunCaption"));
    for (const Label* line : lines) {
      EXPECT_EQ(line->PrintedFontSize(), static_cast<float>(line->fontSize)) << line->Text();
      const glm::vec2 centre = line->RootPosition();
      const glm::vec2 half = line->PrintedSize() * 0.5f;
      EXPECT_TRUE(frame.Contains(centre - half) && frame.Contains(centre + half)) << line->Text();
    }

    runWatched(240, frameName);  // held, shrunk and slid out again
    EXPECT_EQ(notify->GetTransform().LocalPosition(), notify->tweenPosition->from);
    EXPECT_FALSE(Shown(banner + "Body/HomeRunCaption"));
    EXPECT_TRUE(Shown(banner + "Body/Frame"));
  }
  for (const Log::Line& l : Errors()) ADD_FAILURE() << l.text;
}

TEST_F(PlayHudTest, AFoulOrStrikeWithNoEnergyLeftShowsNoLossAndOneWithEnergyDoes) {
  BuildHud();
  Play();
  RunFrames(121 + 30);  // the panel shows 2 s into the game and slides in
  ASSERT_TRUE(panel->GetObject().ActiveSelf());
  const Label& energyLine = LabelAt("UI/PlayHud/NotifyFrame/Body/EnergyText");
  const Label& notice = *panel->EnergyNotifyText;
  struct Case {
    Result type;
    float lost;  // the energy before the ball, all of it lost
    const char* line;
    const char* notice;
  };
  for (const Case& c : {Case{Result::Foul, 0.0f, "", ""}, Case{Result::Strike, 0.0f, "", ""},
                        Case{Result::Foul, 0.04f, "", ""}, Case{Result::Strike, 1.5f, "ENERGY DOWN", "-15"}}) {
    SCOPED_TRACE(std::to_string(c.lost));
    Run().SetEnergyInGame(0.0f);
    game->UpdateResultType(c.type, -c.lost);
    EXPECT_EQ(energyLine.Text(), c.line);
    RunSeconds(GameManager::ENERGY_UPDATE_DELAY + 1.0 / 60);
    EXPECT_EQ(notice.Text(), c.notice);
    RunFrames(240);
  }
}

TEST_F(PlayHudTest, TheNiceHitCaptionPopsAndGoesAndTheFloatingTextRisesAndGoes) {
  BuildHud();
  Object& caption = Find("UI/PlayHud/JustMeet");
  const Label& words = *caption.GetComponent<Label>();
  EXPECT_FALSE(words.IsShown());
  EXPECT_EQ(words.Text(), "NICE HIT!");
  caption.GetComponent<JustMeetText>()->ShowText();
  RunFrames(20);
  EXPECT_TRUE(words.IsShown());
  EXPECT_EQ(caption.GetTransform().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(words.Alpha(), 1.0f);
  RunFrames(140);  // the 2 s of the caption, and its way out
  EXPECT_FALSE(words.IsShown());

  Object* plus = _hudLoader.Instantiate(_engine, "UI/PlayHud/ScorePlus", &Find("UI"));
  ASSERT_NE(plus, nullptr);
  plus->GetComponent<Label>()->SetText("+120");
  const Ref<Object> placed(plus);
  RunFrames(75);  // 1.2 s of waiting, rising and fading
  EXPECT_FALSE(placed);
  for (const Log::Line& l : Errors()) ADD_FAILURE() << l.text;
}

TEST_F(PlayHudTest, TheTuningPanelOpensFromItsButtonAndEachRowStoresItsValue) {
  Run().SetIsDeveloper(true);  // the panel is a development aid
  BuildHud();
  const std::string panelPath = "UI/TuningPanel/Panel";
  EXPECT_TRUE(Shown("UI/TuningPanel/Open"));
  EXPECT_FALSE(Shown(panelPath));
  Find("UI/TuningPanel/Open").GetComponent<Button>()->Click();
  RunFrames(1);
  ASSERT_TRUE(Shown(panelPath));
  for (int i = 0; i < TuningValues::VALUE_TYPE_COUNT; ++i) {
    const auto type = static_cast<TuningValues::ValueType>(i);
    const std::string row = panelPath + "/" + std::string(TuningValues::KeyOf(type));
    SCOPED_TRACE(row);
    EXPECT_EQ(LabelAt(row + "/Name").Text(), TuningValues::KeyOf(type));
    const ValueItem& item = *Find(row).GetComponent<ValueItem>();
    EXPECT_EQ(item._valueType, type);
    EXPECT_GT(item._offsetChange, 0.0f);
    Find(row + "/Up").GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(TuningValues::Stored(type), TuningValues::DefaultOf(type) + item._offsetChange);
    EXPECT_FALSE(LabelAt(row + "/Value").Text().empty());
  }
  Find(panelPath + "/Reset").GetComponent<Button>()->Click();
  EXPECT_EQ(TuningValues::Stored(TuningValues::ValueType::UpForce), 1100.0f);
  EXPECT_EQ(LabelAt(panelPath + "/Reset/Label").Text(), "RESET");
  for (const Log::Line& l : Errors()) ADD_FAILURE() << l.text;
}

TEST_F(PlayHudTest, TheInterfaceFollowsTheScreensEdgesAndFitsItsHeight) {
  struct Case {
    int width, height;
    const char* model;
    float top;  // the group's height: the design's top edge, the screen's, or part of the way up a tall screen
  };
  for (const Case& c :
       {Case{540, 960, "Desktop", 568.0f}, Case{640, 960, "Desktop", 480.0f},
        Case{1125, 2436, "Desktop", 568.0f + Define::IPHONE_X_TOP_Y * 0.5f}, Case{1536, 2048, "iPad8,1", 426.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Run().SetIsDeveloper(true);  // so the tuning panel's button is there to be placed
    _device.SetScreenSize(c.width, c.height);
    _device.SetModelName(c.model);
    Object& ui = _engine.CreateObject("UI");
    const float half = ui.AddComponent<UIRoot>().VirtualHeight() * 0.5f;
    Object* hud = _hudLoader.Instantiate(_engine, "UI/PlayHud", &ui);
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->Find("Top")->GetTransform().LocalPosition().y, c.top);
    EXPECT_FLOAT_EQ(hud->Find("Bottom")->GetTransform().LocalPosition().y, -c.top);
    // The level bar stays on screen, and on a tall screen below its notch.
    const float barTop = hud->Find("Top/LevelScore/LevelBadge")->GetComponent<Sprite>()->RootRect().max.y;
    EXPECT_LT(barTop, half - (half > 600.0f ? Define::IPHONE_X_TOP_Y : 0.0f));

    // The tuning panel, once opened, fits the screen's height; its button stays on screen, clear of the score row.
    Object* tuning = _hudLoader.Instantiate(_engine, "UI/TuningPanel", &ui);
    ASSERT_NE(tuning, nullptr);
    tuning->Find("Open")->GetComponent<Button>()->Click();
    const Widget::Rect panelRect = tuning->Find("Panel")->GetComponent<Sprite>()->RootRect();
    EXPECT_LE(panelRect.max.y, half);
    EXPECT_GE(panelRect.min.y, -half);
    const Widget::Rect open = tuning->Find("Open")->GetComponent<Sprite>()->RootRect();
    EXPECT_LE(open.max.y, half);
    for (const char* path : {"Top/LevelScore/ScoreFrame", "Top/LevelScore/Bar/ScoreTargetText"}) {
      const Widget::Rect other = hud->Find(path)->GetComponent<Widget>()->RootRect();
      const bool apart =
          open.min.x > other.max.x || open.max.x < other.min.x || open.min.y > other.max.y || open.max.y < other.min.y;
      EXPECT_TRUE(apart) << path;
    }
    _engine.Destroy(ui);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace slugger

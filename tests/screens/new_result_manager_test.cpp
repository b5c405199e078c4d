// The results panel as the game's content lays it out, opened by the game manager's ShowEnding: rows
// counting up one after another, the total and the claim buttons, the new-record badges, the coin
// layout on the buttons, the play count, and the claim paths (plain, by video, nothing to pay) up to the
// advert and the reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/cache_data.h"
#include "game/game_fixture.h"
#include "game/swing_tally.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/coin_reward_manager.h"
#include "screens/new_result_manager.h"
#include "screens/result_components.h"
#include "screens/result_row.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

using testing_support::GameFixture;
using testing_support::Journal;

// Prefix for Part. The coin counter and the flying coins lie outside the panel and are reached by
// full paths through Find.
constexpr const char* PANEL = "UI/Results/Panel/";

// Opens the results through the game manager and then steps time by hand. The tests share one time
// line, counted from the end of the intro: a row each 0.3 s, the total after the last row, and the
// record badges at 2.0 s.
class ResultsPanelTest : public GameFixture {
 protected:
  ResultsPanelTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterResultComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
  }

  // The game's coin counter and results templates under an interface root, the results inactive as the scene has it,
  // then opened with the given distances the way the end of a game opens it.
  void Open(const std::vector<int>& balls, const SwingTally& swings = {}) {
    BuildScene();
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    // The coins fly into the scene's counter, which the results reach by its path.
    ASSERT_NE(_resultsLoader.Instantiate(_engine, "UI/CoinCounter", &ui), nullptr);
    Object* results = _resultsLoader.Instantiate(_engine, "UI/Results", &ui);
    ASSERT_NE(results, nullptr);
    // The panel has to be inactive before ShowEnding, so that opening it is what activates it and
    // starts the intro.
    results->SetActive(false);
    panel = results->GetComponent<NewResultManager>();
    ASSERT_NE(panel, nullptr);
    resultsObject = results;
    game->ResultUI = results;
    // The distances and swings are handed over before ShowEnding, since the panel opens on them.
    game->ScoreList = balls;
    game->Swings = swings;
    game->ShowEnding();
    RunFrames(1);
    // Drops the native calls of the opening, so later journal checks see only those of the claim.
    TakeJournal();
  }

  // Runs the panel's intro, so the list starts counting on the next frame.
  void RunIntro() { RunSeconds(Find("UI/Results/Panel").GetComponent<TweenScale>()->duration); }
  Object& Part(const std::string& path) const { return Find(PANEL + path); }
  bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) const { return Part(path).GetComponent<Label>()->Text(); }
  // Names a row of the five-row layout only; the layout for longer games uses other groups and
  // names.
  std::string Row(int i) const { return "ScoreGroup0/ResultList" + std::to_string(i); }
  void Click(const std::string& path) { Part(path).GetComponent<Button>()->Click(); }
  bool Journaled(const std::string& call) const {
    return std::find(_journal.begin(), _journal.end(), call) != _journal.end();
  }

  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _resultsLoader{_gameResources};
  // A plain pointer that Open sets anew. It is valid only while that panel lives, so a test that
  // reloads the scene must ask resultsObject instead.
  NewResultManager* panel = nullptr;
  // Reads empty once a scene reload has taken the panel away.
  Ref<Object> resultsObject;
};

// Five rows of 0.3 s put the total at 1.5 s, the value that delayNext holds at the end. The sum is
// 12 + 0 + 30 + 7 + 41 = 90, and the video button offers three times that, 270.
TEST_F(ResultsPanelTest, RowsCountUpInTurnThenTheTotalAndTheButtonsFollow) {
  Open({12, 0, 30, 7, 41});
  EXPECT_FALSE(Shown("ResultText"));
  RunIntro();
  EXPECT_TRUE(Shown("ResultText"));
  // A row shows nothing, not even its bar, until its count-up begins.
  for (int i = 0; i < 5; ++i) {
    std::vector<Widget*> parts;
    Part(Row(i)).GetComponentsInChildren(parts);
    for (const Widget* part : parts) EXPECT_FALSE(part->IsShown()) << i << " " << part->GetObject().Name();
  }
  RunSeconds(0.15);
  ASSERT_TRUE(Shown(Row(0) + "/IdxText"));
  EXPECT_TRUE(Shown(Row(0) + "/IdxText/Back"));
  EXPECT_EQ(Text(Row(0) + "/IdxText"), "1");
  EXPECT_NE(Text(Row(0) + "/ValueText"), "12M") << "half-way through its 0.3 s the first row is still counting";
  EXPECT_FALSE(Shown(Row(1) + "/IdxText"));
  // Now at 0.35 s: the first row is complete at 0.3 s and the second has just begun.
  RunSeconds(0.2);
  EXPECT_EQ(Text(Row(0) + "/ValueText"), "12M");
  EXPECT_TRUE(Shown(Row(1) + "/IdxText")) << "a ball of 0 m has its row too";
  EXPECT_EQ(Text(Row(1) + "/ValueText"), "0M");
  // Stops one frame short of 1.5 s; the two frames run afterwards step over the limit, so the
  // check does not hang on rounding in the summed frame times.
  RunSeconds(1.5 - 0.35 - 1.0 / 60);
  EXPECT_FALSE(Shown("RowTotal/IdxText")) << "the total shows at 1.5 s, not before";
  EXPECT_EQ(Text(Row(4) + "/ValueText"), "41M");
  RunSeconds(2.0 / 60);
  EXPECT_TRUE(Shown("RowTotal/IdxText"));
  EXPECT_EQ(Text("RowTotal/IdxText"), Localization::Get("TOTAL"));
  EXPECT_EQ(Text("RowTotal/ValueText"), "90M");
  EXPECT_FALSE(Shown("ButtonGetCoin"));
  RunSeconds(0.4);
  EXPECT_TRUE(Shown("ButtonGetCoin"));
  EXPECT_TRUE(Shown("ButtonGetCoinX3"));
  EXPECT_EQ(Text("ButtonGetCoin/NormalCoinText"), "90");
  EXPECT_EQ(Text("ButtonGetCoinX3/X3CoinText"), "270");
  EXPECT_EQ(panel->totalScore, 90);
  EXPECT_FLOAT_EQ(panel->delayNext, 1.5f);
}

TEST_F(ResultsPanelTest, TimingLinesShowTheMeanErrorAndTheBestSwingOrThatNoneWasTimed) {
  SwingTally swings;
  // The average uses the size of the errors without their sign: (30 + 45 + 12) / 3 = 29, where a
  // signed mean would give -21. The best swing is the one nearest zero, here +12, and its sign is
  // kept in the text.
  swings.Add(-30, 162.3f);
  swings.Add(-45, std::nullopt);
  swings.Add(12, 183.5f);
  Open({12, 0, 30, 7, 41}, swings);
  RunIntro();
  RunSeconds(0.1);
  EXPECT_EQ(Text("TimingAverageText"), "AVERAGE TIMING ERROR  29 ms");
  EXPECT_EQ(Text("TimingBestText"), "BEST SWING  +12 ms · 183.5°");

  // A miss can be the best swing; a game with nothing timed says so.
  SwingTally missed;
  // The swing has no angle, so the line says MISSED in its place.
  missed.Add(-45, std::nullopt);
  EXPECT_EQ(NewResultManager::TimingBestLine(missed), "BEST SWING  -45 ms · MISSED");
  EXPECT_EQ(NewResultManager::TimingAverageLine(SwingTally{}), "NO TIMED SWINGS");
  EXPECT_EQ(NewResultManager::TimingBestLine(SwingTally{}), "");
  // The lines are built from the current language at the call, so the same tally gives the Chinese
  // wording without reopening the panel.
  Localization::SetLanguage("zh");
  EXPECT_EQ(NewResultManager::TimingAverageLine(swings), "平均时机误差  29 毫秒");
  EXPECT_EQ(NewResultManager::TimingBestLine(swings), "最佳挥棒  +12 毫秒 · 183.5°");
  Localization::SetLanguage("en");
}

TEST_F(ResultsPanelTest, EachRowSoundsOnceAndAnEmptyBallSoundsLikeASwingAndAMiss) {
  Open({12, 0, 30, 7, 41});
  RunIntro();
  // Every effect that starts, frame by frame: a source that was not playing the frame before and is now.
  std::vector<std::string> started;
  // Starts as all silent, so a sound already playing in the first frame counts as started.
  std::vector<bool> was(SEManager::Instance()->AudioSources().size(), false);
  // 120 frames are 2 s, enough for five rows and the total at 1.5 s. The expected list therefore
  // has six sounds, with the empty swing in second place for the ball of 0 m.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const auto& sources = SEManager::Instance()->AudioSources();
    for (size_t i = 0; i < sources.size(); ++i) {
      const bool playing = sources[i]->IsPlaying() && sources[i]->clip != nullptr;
      // Only the change from silent to playing is recorded, so a clip that lasts many frames is
      // listed once.
      if (playing && !was[i]) started.push_back(sources[i]->clip->Name());
      was[i] = playing;
    }
  }
  EXPECT_EQ(started, (std::vector<std::string>{"Result_hit", "Result_empty_swing", "Result_hit", "Result_hit",
                                               "Result_hit", "Result_total"}));
}

TEST_F(ResultsPanelTest, ALongerGameUsesTheTenRowLayoutAndListsEveryBall) {
  // Set before Open, since the number of balls selects the layout when the panel opens.
  Run().SetInitBall(8);
  Open({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(Shown("ScoreGroup0"));
  EXPECT_TRUE(Shown("ScoreGroup1"));
  EXPECT_TRUE(Shown("ScoreGroup2"));
  RunIntro();
  // Eight rows take 2.4 s; the half second on top lets the total appear as well.
  RunSeconds(8 * 0.3 + 0.5);
  for (int i = 0; i < 10; ++i) {
    // The index is appended to a name that already ends in 10: ball 0 is ResultList100 in the
    // first group and ball 5 is ResultList105 in the second. Rows 8 and 9 exist but stay hidden.
    const std::string row = (i < 5 ? "ScoreGroup1/ResultList10" : "ScoreGroup2/ResultList10") + std::to_string(i);
    SCOPED_TRACE(row);
    EXPECT_EQ(Shown(row), i < 8);
    if (i < 8) {
      EXPECT_EQ(Text(row + "/ValueText"), std::to_string(i + 1) + "M");
    }
  }
  EXPECT_EQ(panel->totalScore, 36) << "the coins count every listed ball";
  EXPECT_EQ(Text("RowTotal/ValueText"), "36M");
}

// Two independent records: a row's badge compares the best ball with the stored best, while the
// total's badge follows the game's flag. The second case has only the total's badge and the first
// only a row's.
TEST_F(ResultsPanelTest, RecordBadgesFollowTheBestBallAndTheGamesRecordSeparately) {
  struct Case {
    std::vector<int> balls;
    int storedBestBall;
    bool newRecord;
    int badgedRow;  // -1: none
  };
  const Case cases[] = {
      {{20, 50, 50, 10, 0}, 40, false, 1},  // a tie: the earlier ball is the best
      {{20, 50, 50, 10, 0}, 50, true, -1},  // equal to the stored best is no record
      {{5, 0, 0, 0, 9}, 0, true, 4},
      {{0, 0, 0, 0, 0}, 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBestBall);
    UserData::SetHighScorePerBall(c.storedBestBall);
    Open(c.balls);
    // Set after the opening but well before 2.0 s, when the badges appear, so the case's own value
    // decides.
    CacheData::Entity().IsNewRecored = c.newRecord;
    RunIntro();
    RunSeconds(1.95);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown(Row(i) + "/NewBadge")) << "badges wait for 2.0 s";
    // Brings the time to 2.05 s, just past the moment at which the badges appear.
    RunSeconds(0.1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(Row(i) + "/NewBadge"), i == c.badgedRow) << i;
    EXPECT_EQ(Shown("RowTotal/NewBadge"), c.newRecord);
    // A beaten record is replaced by the badged ball, 40 by 50 in the first case; without a row
    // badge the stored value stays.
    EXPECT_EQ(UserData::HighScorePerBall(),
              c.badgedRow < 0 ? c.storedBestBall : c.balls[static_cast<size_t>(c.badgedRow)]);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

// Where the list's parts sit once everything is shown: each badge beside its distance, never over it, with
// its word printed whole inside it in either language; and the coin counter above the panel's top edge.
TEST_F(ResultsPanelTest, RecordBadgesSitBesideTheirDistancesAndTheCoinCounterClearsThePanel) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    // With a stored best of 0 the 999 is a record, and of the five equal balls the first one gets
    // the badge. That is why only row 0 is measured beside the total.
    UserData::SetHighScorePerBall(0);
    Open({999, 999, 999, 999, 999});  // the widest distances a row and the total line show
    CacheData::Entity().IsNewRecored = true;
    RunIntro();
    RunSeconds(2.1);
    for (const std::string& row : {Row(0), std::string("RowTotal")}) {
      SCOPED_TRACE(row);
      ASSERT_TRUE(Shown(row + "/NewBadge"));
      const Widget::Rect badge = Part(row + "/NewBadge").GetComponent<Sprite>()->RootRect();
      const Label& value = *Part(row + "/ValueText").GetComponent<Label>();
      // The distance is right-aligned: it ends at its position and reaches left by its printed width.
      const glm::vec2 end = value.RootPosition();
      EXPECT_LT(end.x, badge.min.x) << value.Text() << " runs under the badge";
      // The left end of the distance may not reach past the left edge of the row's number, even at
      // the widest value.
      EXPECT_GT(end.x - value.PrintedSize().x, Part(row + "/IdxText").GetComponent<Label>()->RootRect().min.x);
      const Widget::Rect bar = Part(row + "/IdxText/Back").GetComponent<Sprite>()->RootRect();
      EXPECT_TRUE(bar.Contains(badge.min) && bar.Contains(badge.max)) << "the badge sits on its row's bar";
      const Label& word = *Part(row + "/NewBadge/NewText").GetComponent<Label>();
      // A label that does not fit prints at a smaller size, so equal sizes prove that the word
      // fits unshrunk.
      EXPECT_EQ(word.PrintedFontSize(), static_cast<float>(word.fontSize)) << word.Text() << " is shrunk";
      const glm::vec2 half = word.PrintedSize() * 0.5f;
      EXPECT_TRUE(badge.Contains(word.RootPosition() - half) && badge.Contains(word.RootPosition() + half))
          << word.Text() << " spills out of its badge";
    }
    const Widget::Rect counter = Find("UI/CoinCounter/CoinGroup/Back").GetComponent<Sprite>()->RootRect();
    // Up is the larger y here: the lowest point of the counter lies above the highest point of the
    // panel's back.
    EXPECT_GT(counter.min.y, Part("Back").GetComponent<Sprite>()->RootRect().max.y);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
  Localization::SetLanguage("en");
}

// The group is icon 78 (52 x 1.5), gap 15 and text. A text 60 wide makes 153, so around centre 0
// the icon starts at -76.5 and the text at 16.5. At the widest label, 224, the group is 317 and
// would start at -158.5, past the limit, so it is pinned at -145.
TEST_F(ResultsPanelTest, CoinIconAndAmountAreCentredAndALongAmountIsPinnedAtTheLeftLimit) {
  struct Case {
    std::string text;
    int maxWidth;
    float centerX, minX;
    bool pinned;
  };
  const Case cases[] = {
      {"90", 224, 0.0f, 145.0f, false},
      {"123456789012345678", 224, 0.0f, 145.0f, true},
      {"270", 200, -30.0f, 165.0f, false},
      {"123456789012345678", 200, -30.0f, 165.0f, true},
  };
  BuildScene();
  Object& button = _engine.CreateObject("Button");
  Label& label = _engine.CreateObject("Amount", &button).AddComponent<Label>();
  label.fontSize = 40;
  // With the pivot at the left edge the label's x is where its text begins, which the position
  // checks below rely on.
  label.pivot = {0.0f, 0.5f};
  Sprite& icon = _engine.CreateObject("Icon", &button).AddComponent<Sprite>();
  icon.size = {52.0f, 52.0f};
  icon.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});  // the icon's width counts with its scale
  RunFrames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The text is set before centring, because the width of the printed text decides the layout.
    label.SetText(c.text);
    NewResultManager::CenterCoin(&label, c.maxWidth, &icon, c.centerX, c.minX);
    const float iconX = icon.GetTransform().LocalPosition().x;
    const float labelX = label.GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(labelX, iconX + 78.0f + 15.0f);
    if (c.pinned) {
      EXPECT_FLOAT_EQ(iconX, -c.minX);
      EXPECT_FLOAT_EQ(label.size.x, static_cast<float>(c.maxWidth));
      EXPECT_LT(label.PrintedFontSize(), 40.0f) << "the long amount shrinks into the widest label";
    } else {
      EXPECT_NEAR(label.size.x, label.PrintedSize().x, 0.5f) << "a short amount is as wide as its text";
      // The middle between the icon's left edge and the text's right end has to be the wanted
      // centre, which is not 0 for the video button's values.
      EXPECT_NEAR((iconX + labelX + label.size.x) / 2.0f, c.centerX, 0.01f) << "the group is centred";
    }
  }
}

TEST_F(ResultsPanelTest, EveryOpeningCountsAPlayAndTheFirstAndFifthAreReported) {
  struct Case {
    int before;
    bool first;
    bool cleared;
  };
  // The count after opening is what matters: 1 brings both reports, 5 only the cleared one, while
  // 2 and 6 bring none.
  for (const Case& c : {Case{0, true, true}, Case{1, false, false}, Case{4, false, true}, Case{5, false, false}}) {
    SCOPED_TRACE(c.before);
    UserData::SetPlayCount(c.before);
    // Empties the log of the case before, whose reports could otherwise satisfy or spoil the
    // checks.
    _log.Take();
    Open({1, 2, 3, 4, 5});
    EXPECT_EQ(UserData::PlayCount(), c.before + 1);
    EXPECT_EQ(_log.Contains("ReportAnalytic FirstPlayCount"), c.first);
    EXPECT_EQ(_log.Contains("ReportTenjinAnalytic level" + std::to_string(c.before + 1) + "_Cleared"), c.cleared);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

// From the click on, the stored coins and the visible counter part ways: storage has 190 at once,
// the label still shows 100 at 0.69 s and has begun to climb by 1.01 s. The advert is still absent
// at 1.91 s and has been requested by 2.16 s.
TEST_F(ResultsPanelTest, ThePlainClaimStoresTheTotalAtOnceTheCounterCountsWhenTheFirstCoinLands) {
  UserData::SetCoins(100);
  Open({12, 0, 30, 7, 41});
  RunIntro();
  RunSeconds(1.95);
  Click("ButtonGetCoin");
  EXPECT_FALSE(Shown("ButtonGetCoin"));
  EXPECT_FALSE(Shown("ButtonGetCoinX3"));
  EXPECT_EQ(Find("UI/Results/CoinReward").Children().size(), 1u + 20u) << "90 coins show as 20 beside the base";
  EXPECT_EQ(UserData::Coins(), 190) << "stored at the claim, so a quit during the flight keeps them";
  // Reads the label anew at each call, so the same helper serves before and after the first coin
  // lands.
  const auto counter = [this] { return Find("UI/CoinCounter/CoinGroup/CoinText").GetComponent<Label>()->Text(); };
  RunSeconds(0.5 + 0.19);
  EXPECT_EQ(counter(), "100") << "the counter waits for the first coin to land";
  RunSeconds(0.32);
  EXPECT_GT(std::stoi(counter()), 100);
  // Called on the panel directly, since the buttons are already hidden and could not bring a
  // second claim.
  panel->GetCoin(true);
  RunSeconds(0.9);
  EXPECT_EQ(UserData::Coins(), 190) << "a second claim pays nothing";
  EXPECT_FALSE(Journaled("showOptionalAd(1)"));
  RunSeconds(0.25);
  EXPECT_TRUE(Journaled("showOptionalAd(1)")) << "the advert follows the burst, with the new play count";
  EXPECT_EQ(Find("UI/Results/CoinReward").Children().size(), 1u) << "the coins are gone with the burst";
  // The native side reports the advert as closed, and only this sets off the reload; the two
  // frames after it let the reload take the old panel away.
  ASSERT_TRUE(Deliver("FinishInterstial"));
  RunFrames(2);
  EXPECT_FALSE(resultsObject) << "the advert's close reloads the play scene";
}

TEST_F(ResultsPanelTest, DistancesAndABalanceNearTheLimitPayWithinIt) {
  constexpr int MAX = std::numeric_limits<int>::max();
  UserData::SetCoins(MAX - 10);
  // The sum of the distances overflows an int, and so would its triple; both amounts stop at the
  // largest value instead of turning negative.
  Open({MAX, MAX, 5, 0, 0});
  RunIntro();
  RunSeconds(1.95);
  EXPECT_EQ(Text("ButtonGetCoin/NormalCoinText"), "2147483647");
  EXPECT_EQ(Text("ButtonGetCoinX3/X3CoinText"), "2147483647");
  panel->GetCoin(true);
  // Only 10 more coins fit into the balance, so the rest of the claim is dropped.
  EXPECT_EQ(UserData::Coins(), MAX);
}

TEST_F(ResultsPanelTest, TheVideoClaimPaysThreeTimesForAWatchedVideoAndThePlainAmountOtherwise) {
  for (const char* outcome : {"true", "false"}) {
    SCOPED_TRACE(outcome);
    // The video button is visible but dead at first. The load message alone makes it live, as the
    // flag stays false.
    _canShowVideo = false;
    UserData::SetCoins(0);
    Open({10, 20, 0, 0, 0});
    RunIntro();
    RunSeconds(1.95);
    ASSERT_TRUE(Shown("ButtonGetCoinX3"));
    Click("ButtonGetCoinX3");
    EXPECT_FALSE(Journaled("showRewardVideo()")) << "a dead offer ignores taps";
    ASSERT_TRUE(Deliver("FinishLoadRewardVideo"));
    Click("ButtonGetCoinX3");
    EXPECT_TRUE(Journaled("showRewardVideo()"));
    ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", outcome));
    // True and False differ in the text, so the line logged in the first round cannot satisfy the
    // second.
    EXPECT_TRUE(_log.Contains(std::string("# Video Ad finished - ResultGetCoinX3 - isComplete : ") +
                              (std::string(outcome) == "true" ? "True" : "False")));
    EXPECT_FALSE(Shown("ButtonGetCoin"));
    RunSeconds(0.95);
    // 10 + 20 = 30 coins, tripled to 90 for the watched video. A video closed early still settles
    // the claim with the plain 30, so no second click is needed.
    EXPECT_EQ(UserData::Coins(), std::string(outcome) == "true" ? 90 : 30);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(ResultsPanelTest, AVideoOutcomeAfterThePlainClaimChangesNothing) {
  UserData::SetCoins(0);
  Open({10, 20, 0, 0, 0});
  RunIntro();
  RunSeconds(1.95);
  Click("ButtonGetCoinX3");  // the fixture's native side has a video ready
  ASSERT_TRUE(Journaled("showRewardVideo()"));
  // Taking the plain amount ends the claim while the request is still open.
  Click("ButtonGetCoin");  // taken plainly while the video plays: the offer is hidden with the buttons
  // The outcome is delivered twice, and neither may pay: the balance must end at 30, not at 90 or
  // 120.
  ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  RunSeconds(2.2);
  EXPECT_EQ(UserData::Coins(), 30);
  EXPECT_FALSE(_log.Contains("# Video Ad finished")) << "the hidden offer no longer listens";
}

// With a total of 0 there is nothing to triple, so the video button stays hidden, and the claim
// skips the flight of the coins.
TEST_F(ResultsPanelTest, AGameWithoutDistanceOffersOnlyThePlainButtonAndGoesStraightToTheAdvert) {
  UserData::SetCoins(7);
  Open({0, 0, 0, 0, 0});
  RunIntro();
  RunSeconds(1.95);
  EXPECT_TRUE(Shown("ButtonGetCoin"));
  EXPECT_FALSE(Shown("ButtonGetCoinX3"));
  Click("ButtonGetCoin");
  // No time is run between the click and this check: the advert is requested at once instead of
  // after the burst.
  EXPECT_TRUE(Journaled("showOptionalAd(1)"));
  EXPECT_EQ(Find("UI/Results/CoinReward").Children().size(), 1u) << "no coins fly";
  RunSeconds(3.0);
  EXPECT_EQ(UserData::Coins(), 7);
  // Even 3 s later the panel still stands, because the close of the advert is never delivered in
  // this test.
  EXPECT_TRUE(resultsObject) << "the panel waits for the advert to close";
}

}  // namespace
}  // namespace slugger

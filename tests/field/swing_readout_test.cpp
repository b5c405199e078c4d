// The timing readout: what a finished swing reads as (the verdict from the sweet spot and the sign of the
// error, the error in milliseconds, the angle or how far a missed ball still was), the caption in both
// languages, and whole bot games early, centred and late: a caption after every swing, each one tallied
// for the results, and none shown once the player turns the readout off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/player_options.h"
#include "field/auto_player.h"
#include "field/swing_readout.h"
#include "game/game_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "support/test_services.h"

namespace slugger {
namespace {

using Verdict = SwingReadout::Verdict;

constexpr int64_t CENTRE = 1'000'000;
constexpr float PIVOT_Z = -18.0f;

int64_t After(double seconds) { return CENTRE + FrameClock::ToTicks(seconds); }

TEST(SwingReadoutRead, VerdictErrorAngleAndMissDistance) {
  struct Case {
    const char* what;
    double tapOff;
    bool met;
    float angle;
    bool passedCentre;
    float ballZ;
    Verdict verdict;
    int ms;
    bool hasAngle;
    float missMetres;  // negative: none
  };
  const std::vector<Case> cases = {
      {"centred", 0.0, true, 180.0f, false, 0.0f, Verdict::Perfect, 0, true, -1.0f},
      {"early in the sweet spot", -0.008, true, 186.0f, false, 0.0f, Verdict::Perfect, -8, true, -1.0f},
      {"early", -0.030, true, 162.3f, false, 0.0f, Verdict::Early, -30, true, -1.0f},
      {"late", 0.025, true, 200.5f, false, 0.0f, Verdict::Late, 25, true, -1.0f},
      // 170 itself is outside the sweet spot, as the bat-angle table has it.
      {"on the edge", -0.021, true, 170.0f, false, 0.0f, Verdict::Early, -21, true, -1.0f},
      // Under half a millisecond reads 0 ms, and still says which way it was off.
      {"a hair early", -0.0004, true, 168.0f, false, 0.0f, Verdict::Early, 0, true, -1.0f},
      {"missed early", -0.120, false, 0.0f, true, PIVOT_Z + 2.5f, Verdict::Early, -120, false, 2.5f},
      {"missed late", 0.150, false, 0.0f, false, 0.0f, Verdict::Late, 150, false, -1.0f},
  };
  for (const Case& c : cases) {
    Player::SwingRecord swing;
    swing.tapTicks = After(c.tapOff);
    swing.met = c.met;
    swing.contactAngle = c.angle;
    swing.passedCentreFirst = c.passedCentre;
    swing.ballAtCentre = {0.0f, 0.5f, c.ballZ};
    const std::optional<SwingReadout::Reading> reading = SwingReadout::Read(swing, CENTRE, PIVOT_Z);
    ASSERT_TRUE(reading) << c.what;
    EXPECT_EQ(reading->verdict, c.verdict) << c.what;
    EXPECT_EQ(reading->ms, c.ms) << c.what;
    EXPECT_EQ(reading->angle.has_value(), c.hasAngle) << c.what;
    if (c.hasAngle) {
      EXPECT_FLOAT_EQ(*reading->angle, c.angle) << c.what;
    }
    EXPECT_EQ(reading->missMetres.has_value(), c.missMetres >= 0.0f) << c.what;
    if (reading->missMetres) {
      EXPECT_NEAR(*reading->missMetres, c.missMetres, 1e-4f) << c.what;
    }
  }
  // Nothing to measure against: no reading at all.
  EXPECT_FALSE(SwingReadout::Read(Player::SwingRecord{}, std::nullopt, PIVOT_Z));
}

TEST(SwingReadoutText, CaptionsInBothLanguages) {
  TestServices services;
  struct Case {
    const char* language;
    SwingReadout::Reading reading;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"en", {Verdict::Perfect, 0, 180.0f, std::nullopt}, "PERFECT\n0 ms · BAT 180.0°"},
      {"en", {Verdict::Early, -30, 162.3f, std::nullopt}, "EARLY\n-30 ms · BAT 162.3°"},
      {"en", {Verdict::Late, 25, std::nullopt, 1.25f}, "LATE\n+25 ms · MISSED, BALL 1.2 m AWAY"},
      {"en", {Verdict::Late, 150, std::nullopt, std::nullopt}, "LATE\n+150 ms · MISSED"},
      {"zh", {Verdict::Early, -8, 186.0f, std::nullopt}, "早了\n-8 毫秒 · 球棒 186.0°"},
      {"zh", {Verdict::Early, -120, std::nullopt, 2.5f}, "早了\n-120 毫秒 · 挥空，球还差 2.5 米"},
  };
  std::string caption;
  for (const Case& c : cases) {
    Localization::SetLanguage(c.language);
    SwingReadout::Compose(c.reading, SwingReadout::Texts::InCurrentLanguage(), caption);
    EXPECT_EQ(caption, c.caption);
  }
  Localization::SetLanguage("en");
}

struct GameSeen {
  std::vector<std::string> captions;  // each caption as it first showed
  SwingTally tally;
  int framesToHide = -1;  // from turning the readout off to the caption gone
};

// One bot game at `timing`; the captions as they came up and the game's tally at its end. The player
// turns the readout off as the caption numbered `offAfter` (from 1) comes up; 0 before the game.
GameSeen PlayGame(float timing, int offAfter = -1) {
  Game::Settings settings;
  settings.language = "en";
  settings.seed = 21;
  Game game(settings);
  EXPECT_TRUE(game.Start());
  game.Frame();
  AutoPlayer::Ensure(game.GetEngine()).timing = timing;
  if (offAfter == 0) PlayerOptions::SetSwingReadout(false);
  GameManager* manager = GameManager::Instance();
  manager->GameStart();
  manager->PrepareStart();
  const SwingReadout* readout = game.GetEngine().FindComponent<SwingReadout>();
  EXPECT_NE(readout, nullptr) << "no readout in the play interface";
  GameSeen seen;
  if (readout == nullptr) return seen;
  const Label* label = readout->label.Get();
  bool showing = false;
  int turnedOffAt = -1;
  for (int frame = 0; frame < 60 * 90 && manager->State != GameManager::GameState::Ending; ++frame) {
    game.Frame();
    const bool visible = label->Alpha() > 0.5f;
    if (visible && !showing) seen.captions.push_back(label->Text());
    showing = visible;
    if (turnedOffAt < 0 && offAfter > 0 && static_cast<int>(seen.captions.size()) == offAfter) {
      PlayerOptions::SetSwingReadout(false);
      turnedOffAt = frame;
    }
    if (turnedOffAt >= 0 && seen.framesToHide < 0 && label->Alpha() == 0.0f) seen.framesToHide = frame - turnedOffAt;
  }
  EXPECT_EQ(manager->State, GameManager::GameState::Ending);
  seen.tally = manager->Swings;
  return seen;
}

TEST(SwingReadoutGame, EveryBotSwingIsShownAndTalliedEarlyCentredAndLate) {
  struct Case {
    float timing;
    const char* verdict;
    int ms;
  };
  for (const Case& c :
       {Case{-0.03f, "EARLY\n-30 ms", -30}, Case{0.0f, "PERFECT\n0 ms", 0}, Case{0.03f, "LATE\n+30 ms", 30}}) {
    const GameSeen seen = PlayGame(c.timing);
    ASSERT_GT(seen.tally.Count(), 0) << c.timing;
    EXPECT_EQ(static_cast<int>(seen.captions.size()), seen.tally.Count()) << c.timing;
    for (const std::string& caption : seen.captions) {
      EXPECT_EQ(caption.rfind(c.verdict, 0), 0u) << c.timing << ": " << caption;
    }
    ASSERT_TRUE(seen.tally.MeanErrorMs());
    EXPECT_NEAR(*seen.tally.MeanErrorMs(), std::abs(c.ms), 1.0) << c.timing;
    ASSERT_TRUE(seen.tally.BestSwing());
    EXPECT_NEAR(seen.tally.BestSwing()->ms, c.ms, 1) << c.timing;
  }
}

TEST(SwingReadoutGame, TurnedOffShowsNothingAndStillTallies) {
  const GameSeen off = PlayGame(0.0f, 0);
  EXPECT_TRUE(off.captions.empty());
  EXPECT_GT(off.tally.Count(), 0);
  // Turned off while a caption shows: it goes at once, and no other comes.
  const GameSeen midway = PlayGame(0.0f, 1);
  EXPECT_EQ(midway.captions.size(), 1u);
  EXPECT_GT(midway.tally.Count(), 1);
  EXPECT_GE(midway.framesToHide, 0);
  EXPECT_LE(midway.framesToHide, 15);
}

}  // namespace
}  // namespace slugger

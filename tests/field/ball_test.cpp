// The ball: the bat-angle table at its boundaries, the pitch speeds and fast pitches per level, the launch
// at contact, the home-run decision taken only once the launch forces have acted, the hit classification
// row by row with real contacts, the home-run landing, the strike of a missed pitch and the time-out of a
// ball that never reaches a classifying contact.
#include "field/ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/tag_name.h"
#include "field/ball_fixture.h"
#include "field/field_script_hooks.h"
#include "field/home_run_style.h"
#include "platform/log/log.h"
#include "platform/scene/game_random.h"
#include "platform/script/script_registry.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

using testing_support::BallFixture;
using Result = GameManager::ResultType;

// Counts by exact name and skips objects already marked for destruction. It ignores ActiveSelf,
// unlike the fixture's FlagCount, so hidden copies kept for reuse count too and a test can notice
// when new ones are made beside them.
int CountNamed(const Engine& engine, const std::string& name) {
  int count = 0;
  engine.ForEachObject([&](Object& object) { count += object.Name() == name && !object.IsMarked() ? 1 : 0; });
  return count;
}

// Feeds angles on both sides of each row's edge and checks the range of the settled angle, the two
// flags and the force modifier. 170 still belongs to the early row and 170.1 is the sweet spot,
// while 190 already belongs to the late row.
TEST(BallTables, BatAngleBoundariesSettleByTheFirstMatchingRow) {
  struct Case {
    float angle;
    float low, high;  // the settled angle's range
    bool justMeet, emptyEnergy;
  };
  const Case cases[] = {
      {129.9f, 129.9f, 129.9f, false, true},  // kept, far to the side
      {130.0f, 140.0f, 150.0f, false, false}, {144.9f, 140.0f, 150.0f, false, false},
      {145.0f, 145.0f, 170.0f, false, false}, {170.0f, 145.0f, 170.0f, false, false},
      {170.1f, 170.0f, 191.0f, true, false},  {180.0f, 170.0f, 191.0f, true, false},
      {190.0f, 190.0f, 215.0f, false, false}, {215.0f, 190.0f, 215.0f, false, false},
      {215.1f, 210.0f, 220.0f, false, false}, {230.0f, 210.0f, 220.0f, false, false},
      {230.1f, 230.1f, 230.1f, false, true},  {300.0f, 300.0f, 300.0f, false, true},
  };
  // The fixed seed makes the random draws the same on each run, so a failing angle can be
  // reproduced.
  GameRandom random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // Neighbouring rows overlap, so one draw could not tell them apart: 147 fits both the 144.9
    // row and the 145 row. Over 200 draws a wrongly chosen row will almost surely leave the
    // expected range.
    for (int draw = 0; draw < 200; ++draw) {
      const Ball::Swing swing = Ball::SettleSwing(c.angle, random);
      ASSERT_GE(swing.angle, c.low);
      ASSERT_LE(swing.angle, c.high);
      ASSERT_EQ(swing.justMeet, c.justMeet);
      ASSERT_EQ(swing.emptyEnergy, c.emptyEnergy);
      // The modifier follows the settled angle off the sweet spot, and is -3 for a badly timed contact.
      const float m = swing.angle;
      // This has to be tested before the angle ranges: 129.9 and 300 lie outside both of them and
      // would otherwise be held to a modifier of 0.
      if (c.emptyEnergy) {
        ASSERT_EQ(swing.modifier, -3.0f);
      } else if (m > 140.0f && m < 170.0f) {
        // The modifier is the distance above 140 times a factor from 0.1 to 0.3. A settled angle
        // of 150 allows 1 to 3, and the small margin absorbs float rounding.
        ASSERT_GE(swing.modifier, (m - 140.0f) * 0.1f - 1e-4f);
        ASSERT_LE(swing.modifier, (m - 140.0f) * 0.3f + 1e-4f);
      } else if (m > 190.0f && m < 220.0f) {
        // Below 200 the difference is negative, so the larger factor gives the lower bound: 195
        // allows -1.5 to -0.5, while 210 allows 1 to 3. The sweet spot settles up to 191, so a
        // just-met ball can land here as well; at 190.5 it gets between -2.85 and -0.95.
        const float low = (m - 200.0f) * (m < 200.0f ? 0.3f : 0.1f), high = (m - 200.0f) * (m < 200.0f ? 0.1f : 0.3f);
        ASSERT_GE(swing.modifier, low - 1e-4f);
        ASSERT_LE(swing.modifier, high + 1e-4f);
      } else {
        // Reached at 140 or below, from 170 to 190, and at exactly 220, where the settled angle
        // leaves the force unchanged.
        ASSERT_EQ(swing.modifier, 0.0f);
      }
    }
  }
  // The aim: straight down the field at 180, to the side and shorter away from it, backwards near 300.
  EXPECT_EQ(Ball::Aim(180.0f), glm::vec3(0.0f, 0.0f, 120.0f));
  // The aim moves 1.8 sideways per degree away from 180 and loses 60 of its forward reach per 90
  // sideways. Here that is 50.1 degrees, so x is 90.18 and z is 120 - 60.12 = 59.88.
  const glm::vec3 wide = Ball::Aim(129.9f);
  EXPECT_NEAR(wide.x, 1.8f * 50.1f, 1e-3f);
  EXPECT_NEAR(wide.z, 120.0f - 1.8f * 50.1f * 60.0f / 90.0f, 1e-3f);
  EXPECT_NEAR(Ball::Aim(191.0f).x, -19.8f, 1e-4f);
  // By the same rule 120 degrees past the centre gives 216 sideways and z = 120 - 144 = -24,
  // behind the plate.
  EXPECT_LT(Ball::Aim(300.0f).z, 0.0f);
}

TEST(BallTables, DistanceIsMeasuredFromThePlateHeightIncludedAndCutTowardZero) {
  // A 3-4-5 triangle with the 4 in height: a distance measured along the ground alone would give
  // 3.
  EXPECT_EQ(Ball::DistanceFromPlate(Ball::PLATE + glm::vec3(3.0f, 4.0f, 0.0f)), 5);
  EXPECT_EQ(Ball::DistanceFromPlate({0.0f, 0.0f, 81.0f}), 99);  // 99.39
  EXPECT_EQ(Ball::DistanceFromPlate(Ball::PLATE), 0);
  // Whatever the tuning made of the flight, the distance is a score an int holds.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Converting a NaN or an out-of-range float to int is undefined in C++, so these inputs must be
  // caught before the cast. NaN becomes 0, while 3.0e12, far above what a 32-bit int holds, and
  // infinity are capped at MAX_DISTANCE.
  EXPECT_EQ(Ball::DistanceFromPlate({nan, 0.0f, 0.0f}), 0);
  EXPECT_EQ(Ball::DistanceFromPlate({0.0f, 0.0f, 3.0e12f}), Ball::MAX_DISTANCE);
  EXPECT_EQ(Ball::DistanceFromPlate({0.0f, std::numeric_limits<float>::infinity(), 0.0f}), Ball::MAX_DISTANCE);
}

class BallTest : public BallFixture {};

TEST_F(BallTest, PitchSpeedsAndTheFastPitchesPerLevel) {
  // Indexed directly by level, so slot 0 is filler. A value of 0, at levels 1 and 2, means that no
  // pitch is fast.
  const int every[] = {0, 0, 0, 15, 15, 10, 8, 6, 5, 4, 3, 3};
  for (int level = 1; level <= 11; ++level) EXPECT_EQ(Ball::FastPitchEvery(level), every[level]) << level;

  struct Case {
    int level, counter;
    bool fast;
    int counterAfter;
  };
  // At level 5 one pitch in 10 is fast: a counter of 9 makes this the tenth, which is fast and
  // sets the counter back to 0, while 3 just moves on to 4. Level 10 has a period of 3, so a
  // counter of 2 is enough. Without fast pitches the counter is left alone, even at 9.
  for (const Case& c :
       {Case{5, 9, true, 0}, Case{5, 3, false, 4}, Case{10, 2, true, 0}, Case{1, 9, false, 9}, Case{2, 0, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " counter " << c.counter);
    UserData::SetCurrentLevel(c.level);
    UserData::SetCountPitcherBall(c.counter);
    // The flame is one object shared by all cases, so a flame lit by an earlier fast pitch would
    // spoil the check for a slow one.
    fastEffect->SetActive(false);
    // At x = 3 the ball passes beside the bat's collider, which reaches 1 to each side, so no
    // contact disturbs the pitch.
    Ball& ball = MakeBall({3.0f, 1.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(ball.state, Ball::State::Shoot);
    EXPECT_EQ(UserData::CountPitcherBall(), c.counterAfter);
    const float speed = ball.randVelocity;
    if (c.fast) {
      EXPECT_TRUE(speed == 23.0f || speed == 24.0f) << speed;
      EXPECT_TRUE(fastEffect->ActiveSelf());
      EXPECT_EQ(fastEffect->GetTransform().LocalScale(), glm::vec3(0.4f));
      EXPECT_FALSE(ball.trail->GetObject().ActiveSelf());
    } else {
      EXPECT_TRUE(speed == 20.0f || speed == 21.0f || speed == 22.0f) << speed;
      EXPECT_FALSE(fastEffect->ActiveSelf());
    }
    // The first frame draws the speed and sets up the effects; the velocity is checked a frame
    // later. Its y must still be 0 although the fixture's gravity is -20.
    RunFrames(1);
    EXPECT_EQ(ball.rig->Velocity(), glm::vec3(0.0f, 0.0f, -speed)) << "straight and level";
    if (c.fast) {
      EXPECT_EQ(fastEffect->GetTransform().Position(), ball.GetTransform().Position());
    }
    _engine.Destroy(ball.GetObject());
    RunFrames(1);
  }
}

// 129.9 is a row that keeps its angle, so the expected launch can be computed exactly instead of
// as a range.
TEST_F(BallTest, ABadlyTimedContactEmptiesTheEnergyAndLaunchesWithTheReducedForce) {
  Run().SetEnergyInGame(4.0f);
  SetBatAngle(129.9f);
  Ball* ball = nullptr;
  ASSERT_TRUE(PitchToContact(ball));
  EXPECT_EQ(Run().EnergyInGame(), 0.0f);
  EXPECT_FALSE(ball->isJustMeet);
  EXPECT_EQ(ball->_ForwardForce, 16.0f);
  EXPECT_EQ(ball->_UpForce, 1100.0f);
  const glm::vec3 aim = Ball::Aim(ball->batAngle->GetTransform().LocalEulerAngles().y);
  EXPECT_NEAR(glm::distance(ball->direction, aim), 0.0f, 1e-3f);
  // The forward force of 16 is cut by the modifier of -3 before it scales the aim, and the upward
  // force is added unscaled. With an aim of about (90.18, 0, 59.88) that makes roughly (1172,
  // 1100, 778).
  const glm::vec3 expected = aim * (16.0f - 3.0f) + glm::vec3(0.0f, 1100.0f, 0.0f);
  // PitchToContact stops on the frame of the contact, before a physics step has used up the force,
  // so it can still be read here. Running another frame first would break this check.
  EXPECT_LT(glm::distance(ball->rig->PendingForce(), expected), 0.05f);
  // The pitch's incoming speed is cleared at contact, so the flight comes from the launch forces
  // alone.
  EXPECT_EQ(ball->rig->Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(ball->pos0, ball->GetTransform().Position());
  EXPECT_EQ(ball->rig->constraints, Rigidbody::NONE);
  TweenScale* grow = ball->GetObject().GetComponent<TweenScale>();
  ASSERT_NE(grow, nullptr);
  EXPECT_EQ(grow->to, glm::vec3(7.0f));
}

TEST_F(BallTest, ALaterBallUnderTheSameParentMovesTheMarkersAnEarlierOneLeft) {
  Object& field = _engine.CreateObject("Field");
  int markersPerPrediction = 0;
  for (int pitch = 0; pitch < 2; ++pitch) {
    SCOPED_TRACE(pitch);
    // Power 14 is one of the strengths for which the flight is predicted, which is what places the
    // markers; 16 would be decided without any.
    Run().SetPower(14.0f);
    Run().SetEnergyInGame(0.0f);
    SetBatAngle(180.0f);
    Ball* ball = nullptr;
    ASSERT_TRUE(PitchToContact(ball, &field));
    RunFrames(2);
    ASSERT_TRUE(ball->CheckHomeRun);
    const int markers = CountNamed(_engine, "Marker");
    if (pitch == 0) {
      markersPerPrediction = markers;
      // With no markers at all the later comparison would pass as 0 == 0, so the first pitch must
      // prove that some were placed.
      ASSERT_GT(markers, 0) << "the prediction placed no markers; it tests nothing";
    } else {
      EXPECT_EQ(markers, markersPerPrediction) << "the second prediction placed copies of its own";
    }
    _engine.Destroy(ball->GetObject());
    RunFrames(1);
  }
}

TEST_F(BallTest, LaterHomeRunsUnderTheSameParentShowTheEffectsAnEarlierOneGaveBack) {
  Object& field = _engine.CreateObject("Field");
  // The missile and the character's flame: two copies of the one test template.
  _engine.CreateObject("CharD").AddComponent<HomeRunStyle>().effect = HomeRunStyle::Effect::RocketMissileFire;
  // Remembers the first ball's two effects by identity, so that later pitches can be shown to
  // reuse those very objects and not just the same number of them.
  std::vector<Ref<Object>> firstShown;
  for (int pitch = 0; pitch < 3; ++pitch) {
    SCOPED_TRACE(pitch);
    Run().SetPower(16.0f);
    Run().SetEnergyInGame(0.0f);
    SetBatAngle(180.0f);
    Ball* ball = nullptr;
    ASSERT_TRUE(PitchToContact(ball, &field));
    RunFrames(1);
    ASSERT_TRUE(ball->IsShowParticle);
    ASSERT_EQ(ball->ParticleHomeRunList.size(), 2u);
    // Hidden copies are counted as well: if a later home run made its own pair beside the kept
    // one, this would be 4.
    EXPECT_EQ(CountNamed(_engine, "Effect"), 2) << "a home run placed copies of its own";
    for (const Ref<Object>& effect : ball->ParticleHomeRunList) {
      ASSERT_TRUE(effect);
      EXPECT_TRUE(effect->ActiveSelf());
      EXPECT_EQ(effect->GetTransform().LocalScale(), glm::vec3(1.0f)) << "shown shrunk by an earlier hide";
      EXPECT_EQ(effect->GetTransform().Position(), ball->GetTransform().Position());
      if (pitch > 0) {
        EXPECT_NE(std::find(firstShown.begin(), firstShown.end(), effect), firstShown.end());
      }
    }
    if (pitch == 0) firstShown = ball->ParticleHomeRunList;
    // A copy is needed because ShowHomeRunParticle(false) empties the ball's own list, and the
    // ball itself is gone by the time the effects are checked.
    const std::vector<Ref<Object>> shown = ball->ParticleHomeRunList;
    if (pitch == 1) {
      // Judged in flight (a foul zone entered): the effects stay shown with the ball for its 1.5 s.
      Object& zone = _engine.CreateObject("Zone");
      zone.SetTag(std::string(TagName::FOUL_ZONE));
      // The trigger callback is called directly, so the ball is judged at a known moment without
      // steering it into a zone.
      ball->OnTriggerEnter(zone.AddComponent<BoxCollider>());
      // At 60 frames a second, 80 frames are 1.33 s, still inside the 1.5 s the judged ball stays.
      // The 11 more below make 1.52 s, by which time the ball has gone on its own, so this branch
      // does not destroy it.
      RunFrames(80);
      for (const Ref<Object>& effect : shown) EXPECT_TRUE(effect->ActiveSelf());
      RunFrames(11);
      _engine.Destroy(zone);
    } else {
      // Switched off mid-flight, the effects shrink away and are hidden, kept for the next ball.
      ball->ShowHomeRunParticle(false);
      RunFrames(31);
      _engine.Destroy(ball->GetObject());
    }
    RunFrames(1);
    for (const Ref<Object>& effect : shown) {
      // A Ref turns false when its object is destroyed, so this tells a hidden effect from a lost
      // one before it is dereferenced.
      ASSERT_TRUE(effect) << "a given-back effect was destroyed";
      EXPECT_FALSE(effect->ActiveSelf());
    }
  }
}

// The four powers cover both ways of deciding: 16 and 8.9 are settled by power alone, while 14 and
// 9 go through the prediction, one clearing the wall and one not. In each case the decision must
// wait until the pending launch forces have been applied.
TEST_F(BallTest, TheHomeRunDecisionWaitsForTheStepThatAppliesTheLaunchForces) {
  struct Case {
    float power;
    bool willHomeRun;
    bool predicted;
  };
  // The batter's model carries a flame of its own: a second effect.
  _engine.CreateObject("CharD").AddComponent<HomeRunStyle>().effect = HomeRunStyle::Effect::RocketMissileFire;
  for (const Case& c :
       {Case{14.0f, true, true}, Case{9.0f, false, true}, Case{16.0f, true, false}, Case{8.9f, false, false}}) {
    SCOPED_TRACE(c.power);
    Run().SetPower(c.power);
    Run().SetEnergyInGame(0.0f);
    // A ball that is no home run leaves the shared enclosure rescaled, so the size is restored
    // before each case.
    enclosure->GetTransform().SetLocalScale(ENCLOSURE_SCALE);
    SetBatAngle(180.0f);
    // Markers from earlier cases may still exist, so the check below looks for an increase over
    // this count.
    const int markersBefore = CountNamed(_engine, "Marker");
    Ball* ball = nullptr;
    ASSERT_TRUE(PitchToContact(ball));
    EXPECT_TRUE(ball->isJustMeet);

    // A free-flight frame on which no physics step has run: the forces are still pending.
    _engine.Frame(0.0);
    // Guards the test itself: if the zero-length frame had run a physics step, the forces would be
    // gone and an early decision would go unnoticed.
    ASSERT_NE(ball->rig->PendingForce(), glm::vec3(0.0f)) << "the frame ran a step; it tests nothing";
    EXPECT_EQ(ball->state, Ball::State::Hit);
    EXPECT_FALSE(ball->CheckHomeRun);

    RunFrames(1);
    ASSERT_TRUE(ball->CheckHomeRun);
    EXPECT_EQ(ball->WillHomeRun, c.willHomeRun);
    EXPECT_EQ(CountNamed(_engine, "Marker") > markersBefore, c.predicted);
    const glm::vec3 scale = enclosure->GetTransform().LocalScale();
    if (c.willHomeRun) {
      EXPECT_EQ(scale, ENCLOSURE_SCALE);
      EXPECT_TRUE(ball->IsShowParticle);
      ASSERT_EQ(ball->ParticleHomeRunList.size(), 2u);
      EXPECT_FALSE(ball->trail->GetObject().ActiveSelf());
      // Switched off, the effects shrink away over half a second and the trail comes back.
      const Ref<Object> effect = ball->ParticleHomeRunList[0];
      ball->ShowHomeRunParticle(false);
      EXPECT_TRUE(ball->ParticleHomeRunList.empty());
      ASSERT_NE(effect->GetComponent<TweenScale>(), nullptr);
      EXPECT_EQ(effect->GetComponent<TweenScale>()->to, glm::vec3(0.0f));
      EXPECT_TRUE(ball->trail->GetObject().ActiveSelf());
      RunFrames(31);
      // These balls have no parent, and here the effect is destroyed once it has shrunk. Under a
      // parent, as in the test with the Field object, it is hidden and kept instead.
      EXPECT_FALSE(effect);
    } else {
      // For a ball that will not clear the wall, the enclosure is drawn in by 1.5% and raised:
      // (100, 30, 140) becomes (98.5, 9000, 137.9).
      EXPECT_EQ(scale, glm::vec3(ENCLOSURE_SCALE.x * 0.985f, 9000.0f, ENCLOSURE_SCALE.z * 0.985f));
      EXPECT_FALSE(ball->IsShowParticle);
    }
    _engine.Destroy(ball->GetObject());
    RunFrames(1);
  }
}

// Each row drops a met ball onto a slab with the given tag and place, then compares the result,
// energy, score, flag and log lines with the state noted just before the drop.
TEST_F(BallTest, EveryRowOfTheClassificationTableWithARealContact) {
  struct Case {
    const char* name;
    glm::vec3 top;
    std::string tag;
    bool willHomeRun;
    bool trigger;
    std::optional<Result> result;  // none: the ball keeps flying
    int points;
    std::vector<std::string> logs;
  };
  // The wall rows differ in one condition each: a home run needs both the earlier decision and
  // enough height, 15 but not 10. The power-zone rows land 2.8, 4.5, 7 and 11 m from their points,
  // the nearer two being worth 3 and the others 2.
  const Case cases[] = {
      {"bat", {0, 0, 50}, "Player", false, false, std::nullopt, 0, {}},
      {"block", {0, 0, 50}, "Obstacle", true, false, std::nullopt, 0, {}},
      {"solid foul", {-50, 0, 50}, "FoulZone", false, false, Result::Foul, 0, {}},
      {"wall, home run",
       {0, 15, 105},
       "Wall120",
       true,
       false,
       Result::HomeRun,
       5,
       {"### WALL120!!!", "### ON STADIUM!!!"}},
      {"wall, low", {0, 10, 105}, "Wall120", true, false, Result::Normal, 3, {"### WALL120!!!"}},
      {"wall, not decided", {0, 15, 105}, "Wall120", false, false, Result::Normal, 3, {"### WALL120!!!"}},
      {"near the plate", {0, 0, 20}, "", false, false, std::nullopt, 0, {"### OTHER!!!"}},
      {"power zone 0", {-28, 0, 58}, "", false, false, Result::Normal, 3, {"### OTHER!!!"}},
      {"power zone 1", {34, 0, 62}, "", false, false, Result::Normal, 3, {"### OTHER!!!"}},
      {"power zone 2", {-45, 0, 87}, "", false, false, Result::Normal, 2, {"### OTHER!!!"}},
      {"power zone 4", {0, 0, 106}, "", false, false, Result::Normal, 2, {"### OTHER!!!"}},
      {"out of the stadium",
       {0, 0, 125},
       "",
       false,
       false,
       Result::HomeRun,
       6,
       {"### OTHER!!!", "### OUT OUT OUT STADIUM!!!"}},
      {"on the stands", {60, 0, 90}, "", false, false, Result::HomeRun, 5, {"### OTHER!!!", "### ON STADIUM!!!"}},
      {"near the wall", {-60, 0, 70}, "", false, false, Result::Normal, 2, {"### OTHER!!!", "### NEAR WALL!!!"}},
      {"the field", {0, 0, 50}, "", false, false, Result::Normal, 1, {"### OTHER!!!"}},
      {"foul zone trigger", {50, 0, 50}, "FoulZone", false, true, Result::Foul, 0, {}},
      {"block trigger", {50, 0, 50}, "Obstacle", false, true, std::nullopt, 0, {}},
  };
  UserData::SetEnergyLevel(1);  // no upgrade bonus
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run().SetEnergyInGame(2.0f);
    Run().SetScoreTotal(100);
    // Starts each row from a known result, so that one left by the previous row cannot pass for
    // this one's. The list size is read afterwards, so it does not matter whether this call adds
    // an entry.
    game->UpdateResultType(Result::Strike, 0.0f);
    const size_t listed = game->ScoreList.size();
    const int hits = game->CountHit, flags = FlagCount();
    const int distance = Ball::DistanceFromPlate(c.top);

    Log::Capture log;
    Ball& ball = DropMetBall(c.top, c.tag, c.willHomeRun, c.trigger);
    const Ref<Ball> alive(&ball);
    // Lit by hand after the set-up frame, so that a row can show whether its contact puts the
    // flame out.
    fastEffect->SetActive(true);
    // The ball has 0.5 m to fall at 5 m/s or more, so contact comes within a few frames, and half
    // a second is still well short of the 1.5 s after which a judged ball is destroyed.
    RunFrames(30);
    ASSERT_TRUE(alive) << "destroyed only after 1.5 s";

    if (!c.result) {
      EXPECT_EQ(ball.state, Ball::State::Hit);
      EXPECT_EQ(game->ScoreList.size(), listed);
      EXPECT_EQ(Run().EnergyInGame(), 2.0f);
      // Solid contact is what hides the flame: the row with a block as a trigger leaves it
      // burning.
      const bool metSolid = !c.trigger && (c.tag == "Player" || c.tag == "Obstacle");
      EXPECT_EQ(fastEffect->ActiveSelf(), !metSolid) << "a bat or a block hides the fast-pitch flame";
    } else {
      EXPECT_EQ(ball.state, Ball::State::Finished);
      EXPECT_EQ(game->GetResultType(), *c.result);
      ASSERT_EQ(game->ScoreList.size(), listed + 1);
      const int listedScore = game->ScoreList.back();
      if (c.result == Result::Foul) {
        EXPECT_EQ(Run().EnergyInGame(), 0.0f) << "emptied, plus the bonus of level 1";
        EXPECT_EQ(Run().ScoreTotal(), 100);
        EXPECT_EQ(FlagCount(), flags);
        // The two fouls list differently: entering a foul zone lists the distance flown, while
        // landing on solid foul ground lists 0.
        if (c.trigger) {
          EXPECT_NEAR(listedScore, distance, 1) << "the distance flown is listed";
        } else {
          EXPECT_EQ(listedScore, 0);
        }
      } else {
        // The ball comes to its judgement slightly off the slab's centre and height, so the
        // distance may differ by 1 once cut to an int.
        EXPECT_NEAR(listedScore, distance, 1);
        EXPECT_FLOAT_EQ(Run().EnergyInGame(), 2.0f + static_cast<float>(c.points));
        EXPECT_EQ(Run().ScoreTotal(), 100 + listedScore);
        EXPECT_EQ(FlagCount(), flags + 1);
      }
      // A hit is counted by the listed distance and not by the result, so even a foul caught by a
      // trigger adds one.
      EXPECT_EQ(game->CountHit, hits + (listedScore >= 1 ? 1 : 0));
      EXPECT_EQ(game->score, 0);
    }
    std::vector<std::string> judged;
    for (const Log::Line& line : log.Lines()) {
      if (line.text.starts_with("###")) judged.push_back(line.text);
    }
    // Compares the whole list, so a missing line, an extra one or a different order fails.
    EXPECT_EQ(judged, c.logs);

    if (alive) _engine.Destroy(ball.GetObject());
    ClearSlabs();
    RunFrames(1);
  }
}

TEST_F(BallTest, ABallMetInsideAFoulZoneItEnteredAsAPitchIsAFoulAndOneMetOutsideFliesOn) {
  struct Case {
    const char* name;
    glm::vec3 zoneCentre;
    bool foul;
  };
  // The pitch flies through the first zone on its way in (ignored then) and is met inside it; the second
  // lies beside the path, clear of a centred hit.
  for (const Case& c : {Case{"met inside", {0.0f, 1.0f, -17.0f}, true}, Case{"met outside", {6.0f, 1.0f, -17.0f}, false}}) {
    SCOPED_TRACE(c.name);
    Object& zone = _engine.CreateObject("FoulTrigger");
    zone.SetTag("FoulZone");
    zone.GetTransform().SetPosition(c.zoneCentre);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    // Around z = -17 the box reaches from -21 to -13, so a pitch starting at -12 enters it before
    // the bat at -17.5. Centred on x = 6, it begins at x = 4 and stays clear of the path.
    box.size = {4.0f, 6.0f, 8.0f};
    box.isTrigger = true;
    slabs.push_back(&zone);
    Run().SetEnergyInGame(2.0f);
    SetBatAngle(180.0f);
    const size_t listed = game->ScoreList.size();
    Ball& ball = MakeBall({0.0f, 1.0f, -12.0f});
    const Ref<Ball> alive(&ball);
    // Waits for the pitch to end in whatever state, unlike PitchToContact, which waits for Hit: a
    // ball met inside the zone may already be Finished when the frame returns.
    for (int i = 0; i < 120 && (ball.state == Ball::State::Stand || ball.state == Ball::State::Shoot); ++i) RunFrames(1);
    RunFrames(3);
    ASSERT_TRUE(alive);
    if (c.foul) {
      EXPECT_EQ(ball.state, Ball::State::Finished);
      EXPECT_EQ(game->GetResultType(), Result::Foul);
      EXPECT_EQ(Run().EnergyInGame(), 0.0f);
      EXPECT_EQ(game->ScoreList.size(), listed + 1);
      EXPECT_EQ(FlagCount(), 0);
    } else {
      EXPECT_EQ(ball.state, Ball::State::Hit);
      EXPECT_EQ(game->ScoreList.size(), listed);
    }
    _engine.Destroy(ball.GetObject());
    ClearSlabs();
    RunFrames(1);
  }
}

TEST_F(BallTest, AHomeRunLandsOnAThirtiethFrameBeyondTheWallWithItsBonus) {
  UserData::SetEnergyLevel(3);  // bonus 0.2
  Run().SetEnergyInGame(1.0f);
  Run().SetScoreTotal(50);
  Ball& ball = MakeBall({0.0f, -6.0f, 130.0f});
  RunFrames(1);
  ball.rig->useGravity = false;
  ball.state = Ball::State::Hit;
  ball.CheckHomeRun = ball.WillHomeRun = true;
  int frames = 0;
  // Landing is checked on frames divisible by 30, so 40 frames are sure to include one whatever
  // the clock shows at the start.
  while (ball.state == Ball::State::Hit && frames < 40) {
    RunFrames(1);
    ++frames;
    // Holding the ball still keeps it where it was placed, which lets the distance below be
    // compared exactly.
    ball.rig->SetVelocity(glm::vec3(0.0f));
  }
  ASSERT_EQ(ball.state, Ball::State::Finished);
  EXPECT_EQ(_engine.Clock().FrameCount() % 30, 0u);
  EXPECT_EQ(game->GetResultType(), Result::HomeRun);
  // 6 for the home run plus the 0.2 bonus of energy level 3, on top of the 1 it started with.
  EXPECT_FLOAT_EQ(Run().EnergyInGame(), 1.0f + 6.2f);
  const int distance = Ball::DistanceFromPlate({0.0f, -6.0f, 130.0f});
  ASSERT_FALSE(game->ScoreList.empty());
  EXPECT_EQ(game->ScoreList.back(), distance);
  EXPECT_EQ(Run().ScoreTotal(), 50 + distance);
  EXPECT_EQ(FlagCount(), 1);
}

TEST_F(BallTest, AMissedPitchAndABallHitBackwardsAreStrikesThatListZeroTheLastEndingTheGame) {
  struct Case {
    const char* name;
    bool hitBackwards;
    int ballsLeft;
  };
  // The case with no balls left must come last, because it ends the game and the first case
  // expects the game to be still running.
  for (const Case& c : {Case{"missed pitch", false, 1}, Case{"hit backwards, last ball", true, 0}}) {
    SCOPED_TRACE(c.name);
    Run().SetActiveBall(c.ballsLeft);
    Run().SetEnergyInGame(3.0f);
    const size_t listed = game->ScoreList.size();
    Ball& ball = MakeBall({5.0f, 1.0f, c.hitBackwards ? -20.0f : -12.0f});  // beside the bat
    const Ref<Ball> alive(&ball);
    RunFrames(1);
    if (c.hitBackwards) {
      ball.state = Ball::State::Hit;
      ball.CheckHomeRun = true;
      ball.rig->SetVelocity({0.0f, 5.0f, -15.0f});
    }
    // The ball is destroyed during this loop, so alive has to be tested before ball.state; in the
    // other order the reference would be read after its object is gone.
    for (int i = 0; i < 120 && alive && ball.state != Ball::State::Remove; ++i) RunFrames(1);
    EXPECT_FALSE(alive) << "destroyed at once";
    EXPECT_EQ(game->GetResultType(), Result::Strike);
    ASSERT_EQ(game->ScoreList.size(), listed + 1);
    // A strike still adds an entry to the list, a zero, but counts neither as a hit nor towards
    // the score.
    EXPECT_EQ(game->ScoreList.back(), 0);
    EXPECT_EQ(game->CountHit, 0);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(Run().EnergyInGame(), 0.0f);
    EXPECT_EQ(FlagCount(), 0);
    EXPECT_EQ(game->State == GameManager::GameState::Ending, c.ballsLeft == 0);
  }
}

TEST_F(BallTest, AHomeRunBallReleasesTheBlocksWithinThirtyOnEveryTwentiethFrame) {
  const auto block = [&](const glm::vec3& position, const char* tag) -> Rigidbody& {
    Object& object = _engine.CreateObject("Block");
    object.SetTag(tag);
    object.GetTransform().SetPosition(position);
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.isKinematic = true;
    object.AddComponent<BoxCollider>();
    return body;
  };
  // From the ball at (0, 20, 160) this block is 22.4 m away and the far one 32.0 m. The untagged
  // one, at 24.5 m, is in range and stays fixed for want of the tag.
  Rigidbody& near = block({0.0f, 0.0f, 150.0f}, "Obstacle");
  Rigidbody& far = block({0.0f, 0.0f, 185.0f}, "Obstacle");
  Rigidbody& untagged = block({10.0f, 0.0f, 150.0f}, "");
  Ball& ball = MakeBall({0.0f, 20.0f, 160.0f});
  RunFrames(1);
  ball.rig->useGravity = false;
  ball.state = Ball::State::Hit;
  ball.CheckHomeRun = ball.WillHomeRun = true;
  // Clears the velocity after each frame, so the ball keeps its place and the distances to the
  // blocks stay as set up.
  const auto hold = [&] {
    RunFrames(1);
    ball.rig->SetVelocity(glm::vec3(0.0f));
  };
  while (_engine.Clock().FrameCount() % 20 != 19) hold();
  // The clock now stands one frame before a multiple of 20, so the next hold() is the first that
  // may release anything.
  EXPECT_TRUE(near.isKinematic) << "only on every 20th frame";
  hold();
  EXPECT_FALSE(near.isKinematic);
  EXPECT_TRUE(far.isKinematic);
  EXPECT_TRUE(untagged.isKinematic);
  EXPECT_EQ(ball.state, Ball::State::Hit);
}

TEST_F(BallTest, ABallThatRestsCrawlsOrNeverComesDownIsJudgedWhereItIsAndLogged) {
  struct Case {
    const char* name;
    glm::vec3 start;
    // Speed also picks the time limit: a ball drifting at 1.5 counts as crawling and is judged at
    // TIMEOUT_SECONDS, while one at 8 counts as flying and is left until FLIGHT_LIMIT_SECONDS.
    float drift;  // with no gravity, a steady speed: never rests, never touches anything; 0 drops it
    const char* log;
    float seconds;
    Result result;  // judged by where it is: a flight that never comes down is far beyond the wall
  };
  // A ball in free flight is left to land however long it flies: only one that gravity never brings
  // down is judged in the air, at the flight limit.
  for (const Case& c :
       {Case{"resting near the plate", {0, 0, 10}, 0.0f, "came to rest", 1.0f, Result::Normal},
        Case{"crawling", {0, 5, 50}, 1.5f, "still unjudged, crawling", Ball::TIMEOUT_SECONDS, Result::Normal},
        Case{"flying", {0, 5, 50}, 8.0f, "still unjudged, flying", Ball::FLIGHT_LIMIT_SECONDS, Result::HomeRun}}) {
    SCOPED_TRACE(c.name);
    Log::Capture log;
    const size_t listed = game->ScoreList.size();
    Ball* ball = nullptr;
    if (c.drift > 0.0f) {
      ball = &MakeBall(c.start);
      RunFrames(1);
      ball->state = Ball::State::Hit;
      ball->CheckHomeRun = true;
      ball->rig->useGravity = false;
      ball->rig->SetVelocity({0.0f, 0.0f, c.drift});  // above the speed at which bodies fall asleep
    } else {
      ball = &DropMetBall(c.start, "", false);  // untagged contacts this near the plate are ignored
    }
    const Ref<Ball> alive(ball);
    int frames = 0;
    // The 5 s beyond the expected time keep the loop finite if the ball is never judged; the state
    // check after it then fails instead of the test hanging.
    while (alive && ball->state == Ball::State::Hit && frames < static_cast<int>((c.seconds + 5.0f) * 60.0f)) {
      RunFrames(1);
      ++frames;
    }
    ASSERT_TRUE(alive);
    EXPECT_EQ(ball->state, Ball::State::Finished);
    // Guards against judging too early, with one frame of slack for where the limit falls between
    // frames.
    EXPECT_GE(frames, static_cast<int>(c.seconds * 60.0f) - 1);
    EXPECT_TRUE(log.Contains(c.log));
    EXPECT_EQ(game->GetResultType(), c.result);
    ASSERT_EQ(game->ScoreList.size(), listed + 1);
    EXPECT_NEAR(game->ScoreList.back(), Ball::DistanceFromPlate(ball->GetTransform().Position()), 1);
    _engine.Destroy(ball->GetObject());
    ClearSlabs();
    RunFrames(1);
  }
}

TEST_F(BallTest, TheScriptStateShowsTheBallInPlay) {
  ScriptRegistry registry;
  RegisterFieldScriptHooks(registry);
  // Between pitches the entry must be null, so a script can tell that there is no ball from a ball
  // that stands still.
  EXPECT_TRUE(registry.State()["ball"].is_null()) << "no ball between pitches";
  SetBatAngle(180.0f);
  Ball* ball = nullptr;
  ASSERT_TRUE(PitchToContact(ball));
  RunFrames(6);  // the launch forces act on the next physics step
  const nlohmann::json state = registry.State()["ball"];
  EXPECT_EQ(state["state"], "Hit");
  EXPECT_EQ(state["WillHomeRun"], ball->WillHomeRun);
  // Index 2 is z, the direction down the field; the pitch came in with a negative z, so a positive
  // one shows the launch has acted.
  EXPECT_GT(state["velocity"][2].get<double>(), 0.0) << "a met ball flies forward";
  EXPECT_NEAR(state["position"][2].get<double>(), ball->GetObject().GetTransform().Position().z, 1e-3);
}

}  // namespace
}  // namespace slugger

// The crowd: arcs of seats filled by the level's spacing with a growing share of empty seats, spectators
// facing the field, one body (and a head for the first group) per figure, and the animated figures that
// bake one shared pose, freeze it, and cheer a home run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/engine_systems.h"
#include "core/user_data.h"
#include "field/avatar_updater.h"
#include "field/circle_line.h"
#include "field/field_components.h"
#include "field/random_human.h"
#include "field/skinned_avatar.h"
#include "field/spawn_human.h"
#include "game/game_manager.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animator.h"
#include "platform/assets/resources.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_random.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "support/test_services.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

// Runs spectator arcs and avatar figures through an engine at 60 frames a second and checks what
// the frames leave in the scene. The base fixture wires loader, resources and engine together; a
// test then builds an arc or loads a prefab, and the level and seed must be in place before the
// frame that fills the arc. The seating test replays the fill's random draws on a second
// generator, so both must draw in the same order. The avatar fixture adds a game manager, one
// animated figure and two figures that show its baked mesh, and its tests count frames to locate
// the freeze and the end of a cheer.
constexpr double FRAME = 1.0 / 60.0;

class CrowdTest : public ::testing::Test {
 protected:
  CrowdTest() {
    RegisterFieldComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterAnimComponents(ComponentRegistry::Instance());
    InstallSystems(_engine, {.loader = &_loader, .resources = &_resources});
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }

  // Only sets the arc up: seats appear when the caller next runs a frame, which leaves room to
  // seed the generator in between. The seat height of 6 differs from the arc's own y of 5, so a
  // fill that took the wrong one would show.
  SpawnHuman& MakeArc(float minAngle, float maxAngle, bool isRight) {
    Object& arc = _engine.CreateObject("Arc");
    arc.GetTransform().SetPosition({10.0f, 5.0f, -20.0f});
    SpawnHuman& spawn = arc.AddComponent<SpawnHuman>();
    spawn.radius = 40.0f;
    spawn.posY = 6.0f;
    spawn.minAngle = minAngle;
    spawn.maxAngle = maxAngle;
    spawn.IsRight = isRight;
    spawn.Bodies0 = {"Prefabs/Crowd/Sitter", "Prefabs/Crowd/Stander"};
    return spawn;
  }

  // Declaration order matters here. The loader is built on the resources and the engine is handed
  // pointers to both, so the engine comes last and is destroyed first, while they still exist.
  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
};

TEST_F(CrowdTest, SeatSpacingFollowsTheLevel) {
  // Levels 10 and 11 expect the same spacing, which catches a formula that goes on shrinking past
  // level 10.
  const std::vector<std::pair<int, float>> cases = {{1, 2.8f}, {10, 1.0f}, {11, 1.0f}};
  for (const auto& [level, space] : cases) {
    UserData::SetCurrentLevel(level);
    SpawnHuman& spawn = MakeArc(0.0f, 30.0f, true);
    RunFrames(1);
    EXPECT_NEAR(spawn.SpaceVsLevel, space, 1e-5f) << "level " << level;
  }
}

// What a fill must do, seat by seat, given the draws of a generator seeded as the engine's was: the edge
// shift, the seat angles and steps, and which seats stay empty and which template each other one takes.
struct Seat {
  // In degrees, measured from +z towards +x around the arc's centre.
  float angle;
  int draw;       // the emptiness draw
  int threshold;  // the empty chance in force for this seat
  // Index into the arc's Bodies0, or -1 for a seat left empty.
  int body;
};
// The order and number of draws are the contract: one for the shift, then per seat a step draw
// (first eight seats only), an emptiness draw, and a template draw if the seat is filled. With
// spacing 1 and a right-hand arc from -60, a first draw of 70 starts the seats at -59.4, and 71
// leaves them at -60.
std::vector<Seat> ExpectedSeats(uint64_t seed, float space, float minAngle, float maxAngle, bool isRight) {
  GameRandom twin(seed);
  if (twin.Range(0, 99) <= 70) {
    if (isRight) {
      minAngle += space * 0.6f;
    } else {
      maxAngle -= space * 0.6f;
    }
  }
  std::vector<Seat> seats;
  // The comparison includes equality, so a seat landing exactly on the far edge still counts.
  for (int i = 0; i < 100 && minAngle <= maxAngle; ++i) {
    // The angle is stored before the step moves the edge. The empty chance starts at 5 for seat 0,
    // grows by one a seat and stays at 20 from seat 15 on.
    Seat seat{isRight ? minAngle : maxAngle, 0, std::min(5 + i, 20), -1};
    // Seats 0 to 7 draw their step, from 1.0 to 1.6 times the spacing. From seat 8 the step is
    // fixed and widens steadily, 1.4 times at seat 8 and 2.0 times at seat 20, and no draw may be
    // spent on it.
    const float step = i <= 7 ? space * (1.0f + 0.15f * static_cast<float>(twin.Range(0, 4)))
                              : space * (static_cast<float>(i - 8) * 0.05f + 1.4f);
    (isRight ? minAngle : maxAngle) += isRight ? step : -step;
    seat.draw = twin.Range(0, 99);
    // A draw equal to the threshold fills the seat: at seat 0, 4 leaves it empty and 5 fills it.
    // An empty seat draws no template; drawing one anyway would shift every later value.
    if (seat.draw >= seat.threshold) seat.body = twin.Range(0, 1);
    seats.push_back(seat);
  }
  return seats;
}

TEST_F(CrowdTest, ArcsSeatSpectatorsByTheEdgeShiftStepsAndEmptyChance) {
  UserData::SetCurrentLevel(11);  // spacing 1
  bool sawEmptyAtThreshold = false, sawFilledAtThreshold = false, sawShift = false, sawNoShift = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const bool isRight = seed % 2 == 1;
    const std::vector<Seat> expected = ExpectedSeats(seed, 1.0f, -60.0f, 60.0f, isRight);
    (std::abs(expected.front().angle - (isRight ? -60.0f : 60.0f)) > 1e-4f ? sawShift : sawNoShift) = true;

    SpawnHuman& spawn = MakeArc(-60.0f, 60.0f, isRight);
    // Seeded after the arc is built and just before the frame, so that the fill's first draw is
    // also the twin's first.
    _engine.Random().Seed(seed);
    RunFrames(1);
    ASSERT_EQ(spawn.SeatCount(), static_cast<int>(expected.size())) << "seed " << seed;

    const auto& placed = spawn.GetObject().Children();
    // Empty seats create no child, so the children are walked with their own index, which advances
    // only on filled seats.
    size_t next = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      const Seat& seat = expected[i];
      sawEmptyAtThreshold |= seat.draw == seat.threshold - 1;
      sawFilledAtThreshold |= seat.draw == seat.threshold;
      if (seat.body < 0) continue;
      ASSERT_LT(next, placed.size()) << "seed " << seed << " seat " << i;
      const Object& spectator = *placed[next++];
      EXPECT_EQ(spectator.Name(), seat.body == 0 ? "Sitter" : "Stander");
      const float a = glm::radians(seat.angle);
      // The arc's centre is (10, -20) in x and z with radius 40, so angle 0 lands at z 20 and
      // angle 90 at x 50.
      const glm::vec3 where{10.0f + std::sin(a) * 40.0f, 6.0f, -20.0f + std::cos(a) * 40.0f};
      const glm::vec3 at = spectator.GetTransform().Position();
      EXPECT_NEAR(at.x, where.x, 1e-3f);
      EXPECT_NEAR(at.y, where.y, 1e-3f);
      EXPECT_NEAR(at.z, where.z, 1e-3f);
      // Turned about the vertical to face the origin (forward +z, left-handed), then tipped to -90 about x.
      const float yaw = glm::degrees(std::atan2(-where.x, -where.z));
      const glm::quat seated = Transform::QuatFromEuler({-90.0f, yaw, 0.0f});
      // A quaternion and its negation are the same rotation, hence the absolute value of the dot
      // product.
      EXPECT_NEAR(std::abs(glm::dot(spectator.GetTransform().Rotation(), seated)), 1.0f, 1e-4f)
          << "seed " << seed << " seat " << i;
    }
    EXPECT_EQ(next, placed.size()) << "seed " << seed << ": a seat that should stay empty was filled";
    // The 120 degree arc holds well over 16 seats at this spacing, so the chance has reached its
    // cap by the end.
    EXPECT_EQ(spawn.emptyPercent, 20);
  }
  // The seeds reach both sides of each boundary the rule draws, so an off-by-one shows.
  EXPECT_TRUE(sawEmptyAtThreshold && sawFilledAtThreshold && sawShift && sawNoShift);
}

TEST_F(CrowdTest, AnInvertedArcStaysEmptyAndNoArcPassesAHundredSeats) {
  UserData::SetCurrentLevel(11);
  SpawnHuman& inverted = MakeArc(10.0f, 9.0f, true);
  // A left-hand arc fills from maxAngle downwards. A hundred seats at spacing 1 use up only some
  // 350 degrees, so the range cannot run out before the cap is reached.
  SpawnHuman& huge = MakeArc(0.0f, 100000.0f, false);
  RunFrames(1);
  EXPECT_EQ(inverted.SeatCount(), 0);
  EXPECT_TRUE(inverted.GetObject().Children().empty());
  EXPECT_EQ(huge.SeatCount(), SpawnHuman::MAX_SEATS);
  EXPECT_LE(huge.GetObject().Children().size(), 100u);
  EXPECT_LE(huge.minAngle, huge.maxAngle) << "the arc still had room: the seat cap stopped it";
}

TEST_F(CrowdTest, ASpectatorShowsOneBodyAndOnlyTheFirstGroupAHead) {
  std::vector<int> bodiesSeen(3, 0);
  for (int i = 0; i < 30; ++i) {
    for (int group : {0, 1}) {
      Object* figure = _loader.Instantiate(_engine, "Prefabs/Crowd/Varied" + std::to_string(group));
      ASSERT_NE(figure, nullptr);
      RunFrames(1);
      int bodies = 0, heads = 0;
      for (int b = 0; b < 3; ++b) {
        if (figure->FindChild("Body" + std::to_string(b))->ActiveSelf()) {
          ++bodies;
          ++bodiesSeen[static_cast<size_t>(b)];
        }
      }
      for (int h = 0; h < 2; ++h) heads += figure->FindChild("Head" + std::to_string(h))->ActiveSelf() ? 1 : 0;
      EXPECT_EQ(bodies, 1);
      EXPECT_EQ(heads, group == 0 ? 1 : 0);
    }
  }
  for (int seen : bodiesSeen) EXPECT_GT(seen, 0) << "every body, the last included, can be chosen";
}

TEST_F(CrowdTest, AStandIsDressedFromContent) {
  UserData::SetCurrentLevel(11);
  Object* stand = _loader.Instantiate(_engine, "Prefabs/Crowd/Stand");
  ASSERT_NE(stand, nullptr);
  RunFrames(1);
  const SpawnHuman& arc = *stand->Find("Arc")->GetComponent<SpawnHuman>();
  EXPECT_FLOAT_EQ(arc.radius, 50.0f);
  EXPECT_FALSE(arc.IsRight);
  EXPECT_GT(arc.SeatCount(), 0);
  for (const auto& spectator : arc.GetObject().Children()) {
    EXPECT_EQ(spectator->Name(), "Sitter");
    EXPECT_FLOAT_EQ(spectator->GetTransform().Position().y, 4.0f);
  }
  const AvatarUpdater& model = *stand->Find("Model")->GetComponent<AvatarUpdater>();
  // Compares pointers, not contents: the seated figure must show the very mesh the model bakes
  // into.
  EXPECT_EQ(stand->Find("Seated")->GetComponent<MeshFilter>()->SharedMesh().get(), model.baked.get());
  EXPECT_GT(model.baked->VertexCount(), 0u);
  EXPECT_EQ(stand->Find("Line")->GetComponent<LineRenderer>()->PositionCount(), 8);
}

// The updater bakes the red arm of the animated figure, and the two seated avatars take their mesh
// and look from it. The avatars start out blue so that a test can tell their own colour has been
// replaced.
class AvatarTest : public CrowdTest {
 protected:
  AvatarTest() {
    game = &_engine.CreateObject("GameManager").AddComponent<GameManager>();
    Object& figure = _engine.CreateObject("Spectator");
    animator = &figure.AddComponent<Animator>();
    animator->controller = "Prefabs/Crowd/CrowdController";
    Object& arm = _engine.CreateObject("Arm", &figure);
    arm.GetTransform().SetLocalPosition({0.5f, 1.0f, 0.0f});
    arm.AddComponent<MeshFilter>().primitive = MeshFilter::Source::Box;
    MeshRenderer& look = arm.AddComponent<MeshRenderer>();
    look.color = Color{1, 0, 0, 1};
    look.receiveLight = false;
    look.shadowSet = MeshRenderer::ShadowSet::Big;
    updater = &figure.AddComponent<AvatarUpdater>();
    updater->skinnedMesh = Ref<Object>(&figure);
    updater->animator = Ref<Animator>(animator);
    for (int i = 0; i < 2; ++i) {
      Object& seated = _engine.CreateObject("Seated" + std::to_string(i));
      SkinnedAvatar& avatar = seated.AddComponent<SkinnedAvatar>();
      avatar.meshFilter = Ref<MeshFilter>(&seated.AddComponent<MeshFilter>());
      avatar.meshRenderer = Ref<MeshRenderer>(&seated.AddComponent<MeshRenderer>());
      avatar.meshRenderer->color = Color{0, 0, 1, 1};
      avatar.preferencedAvatar = Ref<AvatarUpdater>(updater);
      avatars.push_back(&avatar);
    }
  }

  GameManager* game = nullptr;
  Animator* animator = nullptr;
  AvatarUpdater* updater = nullptr;
  std::vector<SkinnedAvatar*> avatars;
};

TEST_F(AvatarTest, StaticFiguresShareTheBakedPoseWhichFreezesOnceSettled) {
  RunFrames(1);
  for (SkinnedAvatar* avatar : avatars) {
    EXPECT_EQ(avatar->meshFilter->SharedMesh().get(), updater->baked.get());
    EXPECT_FALSE(avatar->meshRenderer->receiveLight);
    EXPECT_EQ(avatar->meshRenderer->shadowSet, MeshRenderer::ShadowSet::Big);
    EXPECT_FLOAT_EQ(avatar->meshRenderer->color.b, 1.0f) << "drawn untinted: the tint is in the vertices";
    // The avatar's blue began with red at 0, so this check is the one that proves the change; its
    // blue channel was 1 already.
    EXPECT_FLOAT_EQ(avatar->meshRenderer->color.r, 1.0f);
  }
  EXPECT_GT(updater->baked->VertexCount(), 0u);
  EXPECT_FLOAT_EQ(updater->baked->colors.front().g, 0.0f) << "the part's red tint is baked in";
  EXPECT_GE(animator->speed, 0.9f);
  EXPECT_LE(animator->speed, 1.1f);
  EXPECT_TRUE(animator->Enabled());

  // 0.2 s of animation after the idle was chosen, then the pose holds.
  RunFrames(10);
  // Eleven frames in, about 0.183 s, the figure still moves; at fourteen, about 0.233 s, it must
  // have stopped.
  EXPECT_TRUE(animator->Enabled());
  RunFrames(3);
  EXPECT_FALSE(animator->Enabled());
  const uint64_t frozen = updater->baked->revision;
  RunFrames(30);
  EXPECT_EQ(updater->baked->revision, frozen);
}

TEST_F(AvatarTest, AHomeRunCheersForTwoClipPassesThenSettlesIntoAnIdle) {
  // Long enough for the first idle to freeze, so the home run has to wake a disabled animator.
  RunFrames(20);
  ASSERT_FALSE(animator->Enabled());
  testing_support::RaiseAsOwner(game->OnHomeRun());
  EXPECT_TRUE(updater->IsHomeRun);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_FLOAT_EQ(animator->speed, 2.59f);
  const uint64_t before = updater->baked->revision;
  RunFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "homerun");
  RunFrames(116);  // 1.95 s: the cheer is still on and its pose still baked
  EXPECT_TRUE(updater->IsHomeRun);
  EXPECT_TRUE(animator->Enabled());
  // The cheer has run 117 frames, so more than 100 new revisions means the pose is rebaked nearly
  // every frame.
  EXPECT_GT(updater->baked->revision, before + 100);
  RunFrames(1);  // 1.967 s, past 2.533 / 2.59 x 2
  EXPECT_FALSE(updater->IsHomeRun);
  EXPECT_GE(animator->speed, 0.9f);
  EXPECT_LE(animator->speed, 1.1f);
  RunFrames(14);
  EXPECT_FALSE(animator->Enabled()) << "the new idle settles and freezes";
}

TEST_F(AvatarTest, IdlesFireTheirNumberedTriggers) {
  // Over several fresh choices every idle variant is entered, the sixth included.
  std::vector<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    testing_support::RaiseAsOwner(game->OnHomeRun());
    // 119 frames are about 1.983 s, just past the cheer's 1.956 s, so the name read next belongs
    // to the newly chosen idle.
    RunFrames(119);
    seen.push_back(animator->CurrentStateName());
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), "idle_" + std::to_string(k)), seen.end()) << k;
  }
}

}  // namespace
}  // namespace slugger

// The generated stadiums and the enclosure as the game loads them: every stadium template builds without
// a content error and carries what the ball's judgement needs, at the radii it judges by (the fence in
// the near-wall band, the stands beyond it below the wall's high band, the "Wall120" wall behind them and
// above that band, the power zones inside the fence, solid foul zones and foul triggers that cover foul
// ground in the park and nothing else, static ground, the power zones' energy signs, crowd arcs off the
// field); the enclosure is invisible and flat at rest and, stretched as the ball stretches it, closes
// the field inside the fence; and content_gen writes the same bytes on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/engine_systems.h"
#include "field/circle_line.h"
#include "field/energy_point_manager.h"
#include "field/spawn_human.h"
#include "field/stadium_fixture.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

float Horizontal(const glm::vec3& p) { return std::hypot(p.x, p.z); }

// The world height of a box collider's top (the parts turn about y only).
float Top(const BoxCollider& box) {
  const Transform& t = box.GetTransform();
  return t.Position().y + (box.center.y + box.size.y / 2.0f) * t.LossyScale().y;
}

class StadiumContentTest : public ::testing::Test {
 protected:
  StadiumContentTest() {
    RegisterStadiumComponents();
    InstallSystems(_engine);
  }

  // Places a template at the origin, with no error logged on the way; no frame has run on it yet.
  Object* Place(const std::string& path) {
    Log::Capture log;
    Object* placed = _loader.Instantiate(_engine, path);
    for (const Log::Line& line : log.Lines()) {
      EXPECT_NE(line.level, Log::Level::Error) << path << ": " << line.text;
    }
    return placed;
  }

  Resources _resources;  // the game's content: hand-written, then generated
  SceneLoader _loader{_resources};
  PrefStore _store{fs::path()};
  Prefs::Use _use{_store};
  Engine _engine;
};

TEST_F(StadiumContentTest, EveryStadiumCarriesWhatTheBallIsJudgedBy) {
  for (int index = 0; index < STADIUM_COUNT; ++index) {
    SCOPED_TRACE(StadiumPath(index));
    Object* stadium = Place(StadiumPath(index));
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->Tag(), "Stadium");
    EXPECT_EQ(stadium->GetTransform().Position(), glm::vec3(0.0f));

    std::vector<Rigidbody*> bodies;
    stadium->GetComponentsInChildren(bodies, true);
    EXPECT_TRUE(bodies.empty()) << "stadium parts are static";

    std::vector<BoxCollider*> boxes;
    stadium->GetComponentsInChildren(boxes, true);
    int walls = 0, foulSolids = 0, fences = 0, tiers = 0;
    bool foulLeft = false, foulRight = false;  // a trigger beyond each line
    bool groundBeyond30 = false, groundAcross30 = false;
    for (const BoxCollider* box : boxes) {
      const glm::vec3 at = box->GetTransform().Position();
      const std::string& tag = box->Tag();
      const std::string name = box->GetObject().Name();
      const glm::vec3 half = box->size * box->GetTransform().LossyScale() / 2.0f;
      if (tag == "Wall120") {
        ++walls;
        EXPECT_FALSE(box->isTrigger);
        EXPECT_GE(Horizontal(at), WALL_NEAREST) << box->GetObject().Path();
        EXPECT_LE(Horizontal(at), WALL_FARTHEST) << box->GetObject().Path();
        EXPECT_GT(Top(*box), WALL120_HIGH + 1.0f) << "a decided home run can meet it high";
      } else if (name.rfind("Fence", 0) == 0 && box->GetObject().Parent()->Name() == "Wall") {
        // A ball off the fence, anywhere up to its top, is near the wall.
        ++fences;
        EXPECT_GT(Horizontal(at) - half.z, NEAR_WALL) << box->GetObject().Path();
        EXPECT_LT(std::hypot(Horizontal(at) - half.z, Top(*box) + 1.0f), ON_STADIUM) << box->GetObject().Path();
        EXPECT_LT(Top(*box), 5.0f);
      } else if (name.rfind("Tier", 0) == 0) {
        // A ball that meets the stands is beyond the judgement's stadium radius, and below the wall's band.
        ++tiers;
        EXPECT_EQ(tag, "Untagged");
        EXPECT_GT(Horizontal(at) - half.z - 0.8f, ON_STADIUM) << box->GetObject().Path();
        EXPECT_LT(Top(*box), WALL120_HIGH) << box->GetObject().Path();
      } else if (tag == "FoulZone") {
        if (!box->isTrigger) {
          ++foulSolids;
        } else {
          // A foul trigger lies beyond a foul line.
          EXPECT_GT(std::fabs(at.x), at.z + 18.39f) << box->GetObject().Path();
          (at.x < 0.0f ? foulLeft : foulRight) = true;
        }
      } else if (!box->isTrigger && Top(*box) == 0.0f) {
        // Ground: one piece from about z = 30 to beyond the wall, and none reaching across z = 30, so a ball
        // rolling out of the near field meets a new collider there and is judged.
        const float z0 = at.z - half.z, z1 = at.z + half.z;
        groundBeyond30 = groundBeyond30 || (z0 >= 30.0f && z0 <= 31.5f && z1 > 125.0f && half.x > 100.0f);
        groundAcross30 = groundAcross30 || (z0 < 29.0f && z1 > 32.0f);
      }
    }
    EXPECT_GT(walls, 0);
    EXPECT_GT(fences, 0);
    EXPECT_GT(tiers, 0);
    EXPECT_GT(foulSolids, 0);
    EXPECT_TRUE(foulLeft);
    EXPECT_TRUE(foulRight);
    EXPECT_TRUE(groundBeyond30);
    EXPECT_FALSE(groundAcross30);

    // The power zones' signs: each zone shows its worth inside itself; every listed sign exists.
    std::vector<EnergyPointManager*> managers;
    stadium->GetComponentsInChildren(managers, true);
    ASSERT_EQ(managers.size(), 1u);
    const EnergyPointManager& signs = *managers[0];
    for (const auto* list : {&signs.ListEnergy1, &signs.ListEnergy2, &signs.ListEnergy3, &signs.TextForLocalization}) {
      EXPECT_FALSE(list->empty());
      for (const Ref<TextMesh>& text : *list) EXPECT_TRUE(text);
    }
    for (const ZonePoint& zone : POWER_ZONES) {
      SCOPED_TRACE(testing::Message() << "zone at " << zone.centre.x << ", " << zone.centre.z);
      const auto& list = zone.points == 3 ? signs.ListEnergy3 : signs.ListEnergy2;
      bool shown = false;
      for (const Ref<TextMesh>& text : list) {
        if (!text) continue;
        const glm::vec3 at = text->GetTransform().Position();
        shown = shown || (Horizontal(at - zone.centre) < zone.radius && at.y >= 0.0f && at.y < zone.radius);
      }
      EXPECT_TRUE(shown);
    }

    // Each zone is ringed once per point, the outer ring on its edge, so its worth shows by shape too.
    std::vector<CircleLine*> rings;
    stadium->GetComponentsInChildren(rings, true);
    for (const ZonePoint& zone : POWER_ZONES) {
      SCOPED_TRACE(testing::Message() << "zone at " << zone.centre.x << ", " << zone.centre.z);
      std::vector<float> radii;
      for (const CircleLine* ring : rings) {
        if (Horizontal(ring->GetTransform().Position() - zone.centre) < 0.01f) radii.push_back(ring->radius);
      }
      std::sort(radii.begin(), radii.end());
      ASSERT_EQ(radii.size(), static_cast<size_t>(zone.points));
      EXPECT_NEAR(radii.back(), zone.radius, 1e-3f);
      for (size_t i = 1; i < radii.size(); ++i) EXPECT_GT(radii[i] - radii[i - 1], zone.radius * 0.1f);
    }

    // The crowd sits on the stands: no seat of any arc on the field or in the foul territory.
    std::vector<SpawnHuman*> arcs;
    stadium->GetComponentsInChildren(arcs, true);
    EXPECT_FALSE(arcs.empty());
    for (const SpawnHuman* arc : arcs) {
      EXPECT_EQ(arc->Bodies0, (std::vector<std::string>{"Prefabs/Crowd/Fan0", "Prefabs/Crowd/Fan1",
                                                        "Prefabs/Crowd/Fan2", "Prefabs/Crowd/Fan3"}));
      EXPECT_LE(arc->minAngle, arc->maxAngle);
      const glm::vec3 spawner = arc->GetTransform().Position();
      for (float a : {arc->minAngle, (arc->minAngle + arc->maxAngle) / 2.0f, arc->maxAngle}) {
        const glm::vec3 seat = arc->SeatPosition(spawner, a);
        const float outsideLine = (std::fabs(seat.x) - (seat.z + 18.39f)) * 0.70710678f;
        EXPECT_TRUE(Horizontal(seat) > ON_STADIUM || outsideLine > 14.5f)
            << arc->GetObject().Path() << " seat at " << seat.x << ", " << seat.z;
        EXPECT_GT(seat.y, 1.0f);
      }
    }
    _engine.Destroy(*stadium);
  }
}

TEST_F(StadiumContentTest, FoulTriggersCoverFoulGroundInTheParkAndNotThePitchOrBeyondTheFence) {
  // The point `along` metres down line `side` (+1 right) from the plate and `out` metres outside it.
  const auto linePoint = [](int side, float along, float out, float y) {
    const float h = 0.70710678f;
    return glm::vec3(side * h * (along + out), y, -18.39f + h * (along - out));
  };
  struct Case {
    const char* name;
    float along, out, y;
    bool foul;
  };
  const Case cases[] = {
      {"just past the plate, outside the line", 3.0f, 2.0f, 1.0f, true},
      {"down the line short of the fence", 90.0f, 3.0f, 2.0f, true},
      {"a high foul fly", 40.0f, 40.0f, 60.0f, true},
      {"fair, beside the line", 50.0f, -2.0f, 5.0f, false},
      {"the pitch's path behind the plate", -0.7f, 0.7f, 1.0f, false},
      {"the pitch's path further back", -4.6f, 4.6f, 1.0f, false},
      {"beyond the fence, over the line's end", 125.0f, 2.0f, 10.0f, false},
  };
  PhysicsWorld* world = _engine.GetSystem<PhysicsWorld>();
  ASSERT_NE(world, nullptr);
  for (int index = 0; index < STADIUM_COUNT; ++index) {
    SCOPED_TRACE(StadiumPath(index));
    Object* stadium = Place(StadiumPath(index));
    ASSERT_NE(stadium, nullptr);
    for (const Case& c : cases) {
      for (int side : {-1, 1}) {
        SCOPED_TRACE(testing::Message() << c.name << ", side " << side);
        std::vector<Collider*> found;
        world->OverlapSphere(linePoint(side, c.along, c.out, c.y), 0.01f, PhysicsWorld::ALL_LAYERS, found);
        bool foul = false;
        for (const Collider* collider : found) foul = foul || (collider->isTrigger && collider->Tag() == "FoulZone");
        EXPECT_EQ(foul, c.foul);
      }
    }
    _engine.Destroy(*stadium);
  }
}

TEST_F(StadiumContentTest, TheEnclosureIsFlatAtRestAndStretchedClosesTheFieldInsideTheWall) {
  Object* enclosure = Place(ENCLOSURE_PATH);
  ASSERT_NE(enclosure, nullptr);
  Transform& root = enclosure->GetTransform();
  EXPECT_EQ(root.Position(), glm::vec3(0.0f));
  EXPECT_EQ(root.LocalScale(), glm::vec3(1.0f));
  std::vector<MeshRenderer*> renderers;
  enclosure->GetComponentsInChildren(renderers, true);
  EXPECT_TRUE(renderers.empty()) << "invisible";
  std::vector<Collider*> colliders;
  enclosure->GetComponentsInChildren(colliders, true);
  ASSERT_FALSE(colliders.empty());
  for (const Collider* collider : colliders) {
    EXPECT_FALSE(collider->isTrigger);
    EXPECT_EQ(collider->Tag(), "Untagged");
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  }
  std::vector<BoxCollider*> boxes;
  enclosure->GetComponentsInChildren(boxes, true);
  ASSERT_EQ(boxes.size(), colliders.size());

  // Rays from the contact point in every horizontal direction, low and high.
  const glm::vec3 contact{0.0f, 0.0f, -16.7f};
  const auto sweep = [&](float height, const std::function<void(float, bool, const RaycastHit&)>& check) {
    for (int degrees = 0; degrees < 360; ++degrees) {
      const float a = glm::radians(static_cast<float>(degrees));
      RaycastHit hit;
      const bool met = Physics::Raycast(contact + glm::vec3(0.0f, height, 0.0f), {std::sin(a), 0.0f, std::cos(a)},
                                        400.0f, Physics::ALL_LAYERS, &hit);
      check(static_cast<float>(degrees), met, hit);
    }
  };
  // At rest: a few centimetres of height, nothing a flying ball could meet.
  for (const BoxCollider* box : boxes) EXPECT_LT(Top(*box), 0.05f) << box->GetObject().Path();
  sweep(0.3f, [](float degrees, bool met, const RaycastHit&) { EXPECT_FALSE(met) << degrees; });

  // Stretched for a ball that must stay in: closed all round, up to far above any flight, and inside the
  // fence.
  for (const glm::vec3& scale : {glm::vec3(0.985f, 9000.0f, 0.985f), glm::vec3(1.0f, 9000.0f, 1.0f)}) {
    SCOPED_TRACE(testing::Message() << "scale x " << scale.x);
    root.SetLocalScale(scale);
    for (float height : {0.5f, 30.0f, 150.0f}) {
      sweep(height, [&](float degrees, bool met, const RaycastHit& hit) {
        ASSERT_TRUE(met) << degrees << " degrees at " << height << " m";
        EXPECT_LT(Horizontal(hit.point), FENCE_FACE) << degrees;
        // A ball it holds in the outfield is judged off the fence, at any height.
        if ((degrees <= 40.0f || degrees >= 320.0f) && height <= 30.0f) {
          EXPECT_GT(glm::length(hit.point), NEAR_WALL) << degrees;
          EXPECT_LT(glm::length(hit.point), ON_STADIUM) << degrees;
        }
      });
    }
  }
}
}  // namespace
}  // namespace slugger

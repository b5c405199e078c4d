// The stadium's dressing: decorations kept only from level 6 on, many mesh parts merged into one mesh in
// place, and circular lines drawn from their parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/user_data.h"
#include "field/circle_line.h"
#include "field/combine_road_mesh.h"
#include "field/optimize_low_level_device.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class StadiumDressingTest : public ::testing::Test {
 protected:
  // Tests build their objects first and then call this, so the components under test do their work
  // inside these frames.
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }
  // Hands back the renderer so that a test can set its flags before the frame and read its enabled
  // state afterwards.
  MeshRenderer& AddBox(Object& object, const Color& color) {
    object.AddComponent<MeshFilter>().primitive = MeshFilter::Source::Box;
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.color = color;
    return renderer;
  }

  // Declared first because _store is initialised from it; members are destroyed in reverse order,
  // so _engine goes while the services still stand.
  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
};

TEST_F(StadiumDressingTest, LowLevelsGoWithoutTheDecorations) {
  // Levels 5 and 6 sit on either side of the threshold, so an off-by-one in the comparison fails
  // here.
  for (const auto& [level, kept] : std::vector<std::pair<int, bool>>{{1, false}, {5, false}, {6, true}, {12, true}}) {
    UserData::SetCurrentLevel(level);
    Object& decoration = _engine.CreateObject("Decoration");
    decoration.AddComponent<OptimizeLowLevelDevice>();
    // A destroyed object leaves the plain reference dangling, so survival is asked of the Ref
    // instead.
    const Ref<Object> ref(&decoration);
    RunFrames(1);
    EXPECT_EQ(ref.IsAlive(), kept) << "level " << level;
  }
}

TEST_F(StadiumDressingTest, PartsMergeIntoTheHolderInPlaceAndAreHidden) {
  Object& road = _engine.CreateObject("Road");
  // Away from the origin, so the space of the merged vertices shows: Near's centre must be stored
  // as local x 1, which reads back as 101. Stored as world x 101 it would read back as 201.
  road.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  road.AddComponent<MeshFilter>();
  MeshRenderer& own = road.AddComponent<MeshRenderer>();
  // Starts off, so that finding it on at the end proves the merge enabled it.
  own.SetEnabled(false);
  CombineRoadMesh& combine = road.AddComponent<CombineRoadMesh>();

  Object& near = _engine.CreateObject("Near", &road);
  near.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  MeshRenderer& first = AddBox(near, Color{1, 0, 0, 1});
  // Set on the first part alone; the holder's renderer is later expected to carry both settings.
  first.receiveLight = false;
  first.shadowSet = MeshRenderer::ShadowSet::Small;
  Object& group = _engine.CreateObject("Group", &road);
  group.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
  // Far has no offset of its own, so its place and size come wholly from this parent: doubled, its
  // box spans x 99 to 101 and z 4 to 6.
  group.GetTransform().SetLocalScale(glm::vec3(2.0f));
  Object& far = _engine.CreateObject("Far", &group);
  MeshRenderer& second = AddBox(far, Color{0, 1, 0, 1});
  Object& unused = _engine.CreateObject("Unused", &road);
  // An inactive part must stay out of the merge; counted in, it would make the total three boxes.
  unused.SetActive(false);
  AddBox(unused, Color{0, 0, 1, 1});

  RunFrames(1);
  const auto& merged = road.GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_TRUE(merged);
  ASSERT_EQ(merged.get(), combine.Combined().get());
  // Both parts use the same primitive, so one box's count also marks where the second part's
  // vertices begin.
  const size_t box = near.GetComponent<MeshFilter>()->SharedMesh()->VertexCount();
  ASSERT_EQ(merged->VertexCount(), 2 * box) << "the shown parts only";
  for (size_t v = 0; v < merged->VertexCount(); ++v) {
    const glm::vec3 world = road.GetTransform().TransformPoint(merged->positions[v]);
    const bool isNear = v < box;
    // The first part is a unit box at x 101; the second a box of 2 centred at (100, 0, 5).
    EXPECT_NEAR(world.x, isNear ? 101.0f : 100.0f, isNear ? 0.5001f : 1.0001f) << v;
    EXPECT_NEAR(world.z, isNear ? 0.0f : 5.0f, isNear ? 0.5001f : 1.0001f) << v;
    // One renderer has a single colour, so the parts' tints have to live in the vertices: red is 1
    // for Near and 0 for the green Far.
    EXPECT_FLOAT_EQ(merged->colors[v].r, isNear ? 1.0f : 0.0f) << "each part keeps its tint";
  }
  EXPECT_FALSE(first.Enabled());
  EXPECT_FALSE(second.Enabled());
  EXPECT_TRUE(own.Enabled());
  EXPECT_FALSE(own.receiveLight);
  EXPECT_EQ(own.shadowSet, MeshRenderer::ShadowSet::Small);
  EXPECT_TRUE(road.ActiveSelf());
}

TEST_F(StadiumDressingTest, CircleLinesLieOnTheirArc) {
  struct Case {
    bool creating;
    float width;
    int count;
    // In half turns: point i lies at (start + i) * length * 180 / count degrees, with x from the
    // cosine and z from the sine. For count 4, length 2 and start 1 that gives 90, 180, 270 and
    // 360 degrees.
    float length;
    int start;
    float radius;
    std::vector<glm::vec3> points;
  };
  const std::vector<Case> cases = {
      // A full turn in four steps, starting one step in.
      {true, 0.5f, 4, 2.0f, 1, 3.0f, {{0, 0, 3}, {-3, 0, 0}, {0, 0, -3}, {3, 0, 0}}},
      // Half a turn in two steps from the start.
      {true, 0.2f, 2, 1.0f, 0, 1.0f, {{1, 0, 0}, {0, 0, 1}}},
      {false, 0.2f, 40, 1.0f, 0, 1.0f, {}},
      {true, 0.2f, 0, 1.0f, 0, 1.0f, {}},
  };
  for (const Case& c : cases) {
    Object& object = _engine.CreateObject("Arc");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    CircleLine& circle = object.AddComponent<CircleLine>();
    circle.IsCreating = c.creating;
    circle.lineWidth = c.width;
    circle.vertexCount = c.count;
    circle.angleLenght = c.length;
    circle.startPositionIdx = c.start;
    circle.radius = c.radius;
    RunFrames(1);
    // Stops the test on a mismatch, since the loop below indexes both lists; the last two cases
    // expect no points.
    ASSERT_EQ(line.positions.size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
      // An absolute tolerance, because the cosine of 90 degrees comes out in floats as a tiny
      // non-zero number, which a relative comparison with 0 would reject.
      EXPECT_NEAR(line.positions[i].x, c.points[i].x, 1e-5f) << i;
      EXPECT_FLOAT_EQ(line.positions[i].y, 0.0f);
      EXPECT_NEAR(line.positions[i].z, c.points[i].z, 1e-5f) << i;
    }
    // Where nothing is drawn, the line's other settings are left unchecked.
    if (c.creating && c.count > 0) {
      EXPECT_FALSE(line.useWorldSpace);
      EXPECT_FLOAT_EQ(line.startWidth, c.width);
      EXPECT_FLOAT_EQ(line.endWidth, c.width);
    }
  }
}

}  // namespace
}  // namespace slugger

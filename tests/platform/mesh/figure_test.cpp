// Baking a jointed figure: each part lands where its chain of parents places it, a new pose rewrites the
// same mesh in place, and a parent that is not an earlier part is refused.
#include "platform/mesh/figure.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/log.h"
#include "platform/mesh/primitives.h"

namespace slugger {
namespace {

std::shared_ptr<const Mesh> Box(glm::vec3 size) {
  PrimitiveShape shape;
  shape.kind = PrimitiveShape::Kind::Box;
  shape.size = size;
  return std::make_shared<const Mesh>(MakePrimitive(shape));
}

// Body, head on the body, arm on the body, bat in the hand.
Figure Batter() {
  Figure figure;
  const int body = figure.AddPart({"body", Figure::NO_PARENT, Box({0.6f, 1.0f, 0.4f}), {1, 0, 0, 1}, {0, 1, 0}});
  figure.AddPart({"head", body, Box({0.3f, 0.3f, 0.3f}), {1, 1, 1, 1}, {0, 0.7f, 0}});
  const int arm = figure.AddPart({"arm", body, Box({0.5f, 0.1f, 0.1f}), {0, 0, 1, 1}, {0.3f, 0.3f, 0}});
  figure.AddPart({"bat", arm, Box({0.05f, 0.05f, 0.8f}), {1, 1, 0, 1}, {0.5f, 0, 0}});
  return figure;
}

TEST(Figure, BakedPoseEqualsEachPartPlacedThroughItsParents) {
  Figure figure = Batter();
  const int arm = figure.FindPart("arm");
  const int bat = figure.FindPart("bat");
  ASSERT_GE(arm, 0);
  figure.PartAt(figure.FindPart("body")).rotation = glm::angleAxis(0.4f, glm::vec3(0, 1, 0));
  figure.PartAt(arm).rotation = glm::angleAxis(-1.2f, glm::vec3(0, 0, 1));
  figure.PartAt(bat).scale = {1.0f, 1.0f, 1.5f};

  Mesh baked;
  figure.Bake(baked);

  // By hand: body × arm × bat for the bat's corners.
  const glm::mat4 bodyM = glm::translate(glm::mat4(1.0f), {0, 1, 0}) * glm::mat4_cast(figure.PartAt(0).rotation);
  const glm::mat4 armM = glm::translate(glm::mat4(1.0f), {0.3f, 0.3f, 0}) * glm::mat4_cast(figure.PartAt(arm).rotation);
  const glm::mat4 batM = glm::scale(glm::translate(glm::mat4(1.0f), {0.5f, 0, 0}), {1, 1, 1.5f});
  const glm::mat4 batWorld = bodyM * armM * batM;
  const Mesh& batMesh = *figure.PartAt(bat).mesh;
  size_t firstBatVertex = 0;
  for (int i = 0; i < bat; ++i) firstBatVertex += figure.PartAt(i).mesh->VertexCount();
  ASSERT_EQ(baked.VertexCount(), firstBatVertex + batMesh.VertexCount());
  for (size_t i = 0; i < batMesh.VertexCount(); ++i) {
    const glm::vec3 expected(batWorld * glm::vec4(batMesh.positions[i], 1.0f));
    EXPECT_NEAR(glm::distance(baked.positions[firstBatVertex + i], expected), 0.0f, 1e-5f);
    EXPECT_EQ(baked.colors[firstBatVertex + i], glm::vec4(1, 1, 0, 1));
  }
  EXPECT_NEAR(glm::distance(glm::vec3(figure.PartMatrix(bat)[3]), glm::vec3(batWorld[3])), 0.0f, 1e-6f);
}

TEST(Figure, NewPoseRewritesTheSameMeshInPlace) {
  Figure figure = Batter();
  Mesh baked;
  figure.Bake(baked);
  const glm::vec3* storage = baked.positions.data();
  const uint64_t revision = baked.revision;
  const glm::vec3 headBefore = baked.positions[figure.PartAt(0).mesh->VertexCount()];

  figure.PartAt(0).position.y += 1.0f;  // the whole figure jumps: every part rides along
  figure.Bake(baked);
  EXPECT_EQ(baked.positions.data(), storage);
  EXPECT_EQ(baked.revision, revision + 1);
  EXPECT_NEAR(baked.positions[figure.PartAt(0).mesh->VertexCount()].y, headBefore.y + 1.0f, 1e-5f);
}

TEST(Figure, ParentMustBeAnEarlierPart) {
  Log::Capture log;
  Figure figure;
  const int loose = figure.AddPart({"loose", 5, Box({1, 1, 1}), glm::vec4(1), {2, 0, 0}});
  EXPECT_EQ(figure.PartAt(loose).parent, Figure::NO_PARENT);
  EXPECT_TRUE(log.Contains("not an earlier part"));
  EXPECT_EQ(figure.FindPart("missing"), -1);
}

}  // namespace
}  // namespace slugger

#include <gtest/gtest.h>

#include "platform/render/blob_shadow_projector.h"

namespace slugger {
namespace {

// Where a caster's disc lies and how dark it is, over the two grounds: the field inside the area and the
// city's streets far below beyond it.
TEST(BlobShadowProjectorTest, ADiscLiesOnTheGroundBelowAndFadesAsTheCasterRises) {
  BlobShadowProjector projector;
  projector.opacity = 0.5f;
  projector.sizeFactor = 2.0f;
  projector.fadeHeight = 4.0f;
  projector.groundHeight = 0.1f;
  projector.groundArea = {-10.0f, -10.0f, 10.0f, 10.0f};
  projector.outerGroundHeight = -20.0f;
  struct Case {
    const char* name;
    glm::vec3 centre;
    bool casts;
    float groundY;
    float opacity;
  };
  const Case cases[] = {
      {"standing on the field", {1.0f, 0.5f, 2.0f}, true, 0.1f, 0.5f},
      {"halfway to the fade height", {1.0f, 2.6f, 2.0f}, true, 0.1f, 0.25f},
      {"past the fade height", {1.0f, 5.0f, 2.0f}, false, 0.0f, 0.0f},
      {"over the city, high above its streets", {30.0f, 5.0f, 2.0f}, false, 0.0f, 0.0f},
      {"over the city, near its streets", {30.0f, -18.5f, 2.0f}, true, -20.0f, 0.375f},
      {"below the field's ground", {1.0f, -3.0f, 2.0f}, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec3 disc(0.0f);
    float radius = 0.0f;
    float opacity = 0.0f;
    ASSERT_EQ(projector.DiscUnder(c.centre, 0.5f, disc, radius, opacity), c.casts);
    if (!c.casts) continue;
    EXPECT_FLOAT_EQ(disc.y, c.groundY);
    EXPECT_FLOAT_EQ(disc.x, c.centre.x);
    EXPECT_FLOAT_EQ(disc.z, c.centre.z);
    EXPECT_NEAR(opacity, c.opacity, 1e-5f);
    EXPECT_GE(radius, 1.0f);  // at least the caster's radius times the size factor
  }
}

}  // namespace
}  // namespace slugger

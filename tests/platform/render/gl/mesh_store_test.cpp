/*
 * Checks when mesh data is sent to the graphics card and when an earlier upload is reused. Each
 * test asks the store for a mesh and watches two things: the entry it gets back, whose radius
 * reveals which shape was uploaded, and a running byte total that grows only when something is
 * sent. A fresh offscreen context is made for each test before the store is first asked for
 * anything.
 */
#include "platform/render/gl/gl_mesh_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/mesh/primitives.h"
#include "platform/render/gl/offscreen_context.h"

namespace slugger {
namespace {

class MeshStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    _gl = OffscreenContext::Create(8, 8, error);
    ASSERT_NE(_gl, nullptr) << error;
  }

  std::unique_ptr<OffscreenContext> _gl;
  // Declared after the context, so it is destroyed first and the context still exists while it
  // goes.
  GlMeshStore _store;
  int64_t _uploaded = 0;
};

TEST_F(MeshStoreTest, UploadsOncePerRevisionWithTheMeshBounds) {
  auto mesh = std::make_shared<Mesh>(MakePrimitive({.size = {2.0f, 2.0f, 2.0f}}));
  GlMeshStore::Entry* entry = _store.Get(mesh, _uploaded);
  ASSERT_NE(entry, nullptr);
  // A box 2 units wide reaches 1 along each axis, so its corners lie sqrt(3), about 1.73, from the
  // centre.
  EXPECT_NEAR(entry->radius, std::sqrt(3.0f), 1e-4f);
  EXPECT_GT(_uploaded, 0);
  // Asked again (another renderer, another camera): nothing is sent.
  const int64_t once = _uploaded;
  EXPECT_EQ(_store.Get(mesh, _uploaded), entry);
  EXPECT_EQ(_uploaded, once);
  // Rewritten in place: sent again, with its new bounds.
  for (glm::vec3& p : mesh->positions) p *= 2.0f;
  // Changing the positions alone tells the store nothing; the stepped revision is what makes the
  // next Get send them.
  ++mesh->revision;
  EXPECT_EQ(_store.Get(mesh, _uploaded), entry);
  EXPECT_EQ(_uploaded, 2 * once);
  EXPECT_NEAR(entry->radius, 2.0f * std::sqrt(3.0f), 1e-4f);
}

// A mesh freed and another made at its address (same revision) is a new mesh, never the old one's copy.
TEST_F(MeshStoreTest, ANewMeshAtAFreedMeshsAddressIsUploadedAfresh) {
  Mesh storage = MakePrimitive({.size = {1.0f, 1.0f, 1.0f}});
  auto first = std::make_shared<int>(0);
  // This pointer shares ownership of the int but points at the local mesh, so the owner can expire
  // while the mesh's address stays the same. That makes address reuse certain instead of leaving
  // it to the allocator.
  std::shared_ptr<const Mesh> shown(first, &storage);
  ASSERT_NE(_store.Get(shown, _uploaded), nullptr);
  shown.reset();
  first.reset();
  _store.Sweep();
  EXPECT_EQ(_store.Size(), 0u) << "the buffers of a mesh gone are freed";

  auto before = std::make_shared<int>(0);
  shown = std::shared_ptr<const Mesh>(before, &storage);
  ASSERT_NE(_store.Get(shown, _uploaded), nullptr);
  // No Sweep here, unlike above, so the next Get has to tell the new owner from the expired one by
  // itself.
  shown.reset();
  before.reset();
  storage = MakePrimitive({.size = {4.0f, 4.0f, 4.0f}});  // revision 0 again, another shape
  auto second = std::make_shared<int>(0);
  shown = std::shared_ptr<const Mesh>(second, &storage);
  const GlMeshStore::Entry* entry = _store.Get(shown, _uploaded);
  ASSERT_NE(entry, nullptr);
  // The new box gives about 3.46; the old one's copy would give 0.87.
  EXPECT_NEAR(entry->radius, 2.0f * std::sqrt(3.0f), 1e-4f);
}

TEST_F(MeshStoreTest, AMeshWithNothingToDrawGivesNoEntry) {
  Log::Capture log;
  Mesh broken = MakePrimitive({});
  broken.indices.back() = static_cast<uint32_t>(broken.positions.size());
  struct Case {
    const char* name;
    std::shared_ptr<const Mesh> mesh;
  };
  const Case cases[] = {
      {"no mesh", nullptr},
      {"no triangles", std::make_shared<Mesh>()},
      {"an index past the vertices", std::make_shared<Mesh>(broken)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(_store.Get(c.mesh, _uploaded), nullptr);
  }
  EXPECT_TRUE(log.Contains("index lies past"));
}

}  // namespace
}  // namespace slugger

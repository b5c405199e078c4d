// The render components as content sets them: every component's fields through the scene loader, enum
// names refused when unknown, primitives built from their fields, the RenderWorld's lists following what
// is shown, the baking of a subtree of renderers, and what `find` says of them.
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/engine_systems.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_baker.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_script_hooks.h"
#include "platform/render/render_world.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/script_registry.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

// Holds a scene with the render components in it, then checks what loading, showing, baking and
// describing make of them. The fixture registers the component classes and installs the engine's
// systems; Load writes scene text into a scratch folder and reads it back through the real loader,
// after which the tests fetch components by object name and compare them with the values here. The
// field and description tests share this scene, so changing a number means changing their
// expectations too. The primitive and baking tests build their objects in code instead.
constexpr const char* FIELD_SCENE = R"({"objects": [
  {"name": "Sun", "rotation": [50, -30, 0], "components": [
    {"class": "Light", "fields": {"color": "#FFF2D0", "intensity": 1.2, "ambientColor": [0.4, 0.5, 0.7]}},
    {"class": "Atmosphere", "fields": {"skyZenith": "#4FB3FF", "skyHorizon": "#CFEFFF", "fog": true,
      "fogColor": "#CFEFFF", "fogStart": 80, "fogEnd": 420}}]},
  {"name": "Cam", "components": [
    {"class": "Camera", "fields": {"fieldOfView": 62, "farClipPlane": 210, "clearFlags": "DepthOnly"}}]},
  {"name": "Wall", "layer": 3, "components": [
    {"class": "MeshFilter", "fields": {"primitive": "Box", "size": [40, 4, 1]}},
    {"class": "MeshRenderer", "fields": {"color": "#2F5D8C", "shadowSet": "Big", "receiveLight": false}}]},
  {"name": "Head", "components": [
    {"class": "MeshFilter", "fields": {"primitive": "Sphere", "radius": 0.2, "segments": 10, "rings": 6,
      "smooth": true}},
    {"class": "MeshRenderer", "enabled": false}]},
  {"name": "Sparks", "components": [
    {"class": "ParticleSystem", "fields": {"duration": 2, "looping": false, "playOnAwake": false,
      "emissionRate": 0, "bursts": [[0, 25], [0.5, 5]], "startLifetime": 0.8, "startSpeed": 7, "startSize": 0.3,
      "startSpread": 0.2, "startColor": "#FFFF00", "endColor": [1, 0.5, 0, 0], "endSizeFactor": 0.5,
      "gravityModifier": 0.4, "shapeAngle": 180, "shapeRadius": 0.1, "simulationSpace": "Local",
      "maxParticles": 64, "randomSeed": 9}}]},
  {"name": "Ball", "components": [
    {"class": "TrailRenderer", "fields": {"time": 0.3, "startWidth": 0.06, "endWidth": 0.01,
      "startColor": "#FFFFFF", "endColor": [1, 1, 1, 0], "minVertexDistance": 0.2, "emitting": true,
      "maxPoints": 64}}]},
  {"name": "Arc", "components": [
    {"class": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 0, 0], [1, 0, 1]], "startWidth": 0.2,
      "endWidth": 0.1, "startColor": "#FFFFFF", "endColor": "#FF0000", "useWorldSpace": false, "loop": true}}]},
  {"name": "Flag", "components": [
    {"class": "TextMesh", "fields": {"text": "123M", "color": "#F2C14E", "characterSize": 0.5, "fontSize": 40,
      "lineSpacing": 1.2, "anchor": "LowerCenter", "alignment": "Right"}}]}
]})";

class RenderContentTest : public ::testing::Test {
 protected:
  // Classes are registered before a test can load a scene naming them. The registry is one shared
  // instance while the fixture is constructed anew for each test, so the same names are registered
  // again whenever several tests run in one process.
  RenderContentTest() {
    RegisterRenderComponents(ComponentRegistry::Instance());
    ComponentRegistry::Instance().Register<Camera>("Camera");
    InstallSystems(engine);
  }
  // Returns what the loader says, so a test can expect failure as well as success. A second call
  // overwrites the same scene file. The resources and the loader end with the call; the loaded
  // objects stay in the engine.
  bool Load(const std::string& text) {
    std::filesystem::create_directories(dir / "Scenes");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader opens it.
    std::ofstream(dir / "Scenes/Field.json") << text;
    Resources resources(dir.Path().string());
    SceneLoader loader(resources);
    return loader.LoadScene(engine, "Scenes/Field");
  }
  // Looks the object up by path, then the component on it. A disabled component is found too,
  // which the Head checks rely on. The path is printed with a failed check, since the line number
  // here would be the same for every caller.
  template <class T>
  T& Get(const char* path) {
    Object* object = engine.Find(path);
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  RenderWorld& World() { return *engine.GetSystem<RenderWorld>(); }

  testing_support::ScratchDir dir;
  Engine engine;
};

// Reads the loaded values first and changes the scene only afterwards, because the list counts at
// the end start from the scene as loaded.
TEST_F(RenderContentTest, EveryComponentTakesItsFieldsFromContent) {
  ASSERT_TRUE(Load(FIELD_SCENE));

  const Light& light = Get<Light>("Sun");
  // Hex pairs become fractions of 255: D0 is 208, about 0.816.
  EXPECT_NEAR(light.color.b, 0xD0 / 255.0f, 1e-5f);
  EXPECT_FLOAT_EQ(light.intensity, 1.2f);
  EXPECT_FLOAT_EQ(light.ambientColor.g, 0.5f);
  EXPECT_NEAR(glm::length(light.Direction()), 1.0f, 1e-5f);
  EXPECT_LT(light.Direction().y, 0.0f);  // a sun tilted down shines down
  const Atmosphere& air = Get<Atmosphere>("Sun");
  EXPECT_FLOAT_EQ(air.FogAmount(80.0f), 0.0f);
  // Fog grows linearly from 80 to 420: (250 - 80) / (420 - 80) = 0.5. Beyond the end it stays at
  // 1.
  EXPECT_FLOAT_EQ(air.FogAmount(250.0f), 0.5f);
  EXPECT_FLOAT_EQ(air.FogAmount(1000.0f), 1.0f);

  const Camera& camera = Get<Camera>("Cam");
  EXPECT_EQ(camera.clearFlags, Camera::ClearFlags::DepthOnly);
  EXPECT_FLOAT_EQ(camera.farClipPlane, 210.0f);

  MeshRenderer& wall = Get<MeshRenderer>("Wall");
  EXPECT_NEAR(wall.color.r, 0x2F / 255.0f, 1e-5f);
  EXPECT_EQ(wall.shadowSet, MeshRenderer::ShadowSet::Big);
  EXPECT_TRUE(wall.CastsIntoBig());
  EXPECT_FALSE(wall.CastsIntoSmall());
  EXPECT_FALSE(wall.receiveLight);
  ASSERT_NE(wall.Filter(), nullptr);
  const auto& wallMesh = wall.Filter()->SharedMesh();
  ASSERT_TRUE(wallMesh);
  EXPECT_EQ(wallMesh->TriangleCount(), 12u);
  EXPECT_FLOAT_EQ(wallMesh->positions[0].x, 20.0f);  // the first face is the +x side of the 40-wide box
  MeshFilter& head = Get<MeshFilter>("Head");
  EXPECT_EQ(head.primitive, MeshFilter::Source::Sphere);
  // Ten segments and six rings: the four middle rings take two triangles a segment, the two at the
  // poles one, so 4 x 20 + 2 x 10 = 100.
  EXPECT_EQ(head.SharedMesh()->TriangleCount(), 2u * 10u * 5u);
  EXPECT_FALSE(Get<MeshRenderer>("Head").Enabled());

  const ParticleSystem& sparks = Get<ParticleSystem>("Sparks");
  EXPECT_FALSE(sparks.IsPlaying());  // not on awake
  EXPECT_FLOAT_EQ(sparks.duration, 2.0f);
  EXPECT_FALSE(sparks.looping);
  ASSERT_EQ(sparks.bursts.size(), 2u);
  // A burst is a pair of time and count: five particles half a second into the cycle.
  EXPECT_EQ(sparks.bursts[1], glm::vec2(0.5f, 5.0f));
  EXPECT_FLOAT_EQ(sparks.startSpread, 0.2f);
  EXPECT_FLOAT_EQ(sparks.endColor.a, 0.0f);
  EXPECT_FLOAT_EQ(sparks.gravityModifier, 0.4f);
  EXPECT_FLOAT_EQ(sparks.shapeAngle, 180.0f);
  EXPECT_EQ(sparks.simulationSpace, ParticleSystem::Space::Local);
  EXPECT_EQ(sparks.maxParticles, 64);
  EXPECT_EQ(sparks.randomSeed, 9);

  const TrailRenderer& trail = Get<TrailRenderer>("Ball");
  EXPECT_FLOAT_EQ(trail.time, 0.3f);
  EXPECT_FLOAT_EQ(trail.startWidth, 0.06f);
  EXPECT_FLOAT_EQ(trail.minVertexDistance, 0.2f);
  EXPECT_EQ(trail.maxPoints, 64);

  LineRenderer& arc = Get<LineRenderer>("Arc");
  // Moved away from the origin because there local and world points would be equal, and the check
  // on the third point could not tell them apart.
  arc.GetTransform().SetLocalPosition({0, 5, 0});
  EXPECT_EQ(arc.PositionCount(), 3);
  EXPECT_TRUE(arc.loop);
  EXPECT_EQ(arc.WorldPosition(2), glm::vec3(1, 5, 1));  // local points ride with the object
  EXPECT_FLOAT_EQ(arc.endColor.g, 0.0f);

  const TextMesh& flag = Get<TextMesh>("Flag");
  EXPECT_EQ(flag.Text(), "123M");
  // The line height depends on both size fields: a characterSize of 0.5 at fontSize 40 gives 2.
  EXPECT_FLOAT_EQ(flag.LineHeight(), 2.0f);
  EXPECT_EQ(flag.anchor, TextMesh::Anchor::LowerCenter);
  EXPECT_EQ(flag.alignment, TextMesh::Alignment::Right);
  EXPECT_FLOAT_EQ(flag.lineSpacing, 1.2f);

  // The world lists what is shown: the disabled head renderer is not there.
  EXPECT_EQ(World().MeshRenderers().size(), 1u);
  EXPECT_EQ(World().Lights().size(), 1u);
  EXPECT_EQ(World().Atmospheres().size(), 1u);
  EXPECT_EQ(World().Cameras().size(), 1u);
  // Sparks is listed although it is not playing: being shown is what counts here.
  EXPECT_EQ(World().ParticleSystems().size(), 1u);
  EXPECT_EQ(World().Trails().size(), 1u);
  EXPECT_EQ(World().Lines().size(), 1u);
  EXPECT_EQ(World().Texts().size(), 1u);
  // Hiding an object and enabling a component change the lists at once; no frame runs between the
  // change and the check.
  engine.Find("Wall")->SetActive(false);
  EXPECT_TRUE(World().MeshRenderers().empty());
  Get<MeshRenderer>("Head").SetEnabled(true);
  ASSERT_EQ(World().MeshRenderers().size(), 1u);
  EXPECT_EQ(World().MeshRenderers()[0]->GetObject().Name(), "Head");
  // A destroyed object leaves the lists at the deletion flush, before anything could walk a freed one.
  engine.Destroy(*engine.Find("Flag"));
  engine.Destroy(*engine.Find("Sparks"));
  engine.Frame(0.02);
  EXPECT_TRUE(World().Texts().empty());
  EXPECT_TRUE(World().ParticleSystems().empty());
}

// Loads one scene per case, each with a single component and a single bad name, so a refusal can
// only come from that name. Both the failed load and the message listing the accepted names are
// required.
TEST_F(RenderContentTest, UnknownEnumNamesAreContentErrors) {
  const char* cases[] = {
      R"({"class": "MeshFilter", "fields": {"primitive": "Torus"}})",
      R"({"class": "MeshRenderer", "fields": {"shadowSet": "Huge"}})",
      R"({"class": "ParticleSystem", "fields": {"simulationSpace": "Screen"}})",
      R"({"class": "TextMesh", "fields": {"anchor": "Middle"}})",
      R"({"class": "TextMesh", "fields": {"alignment": "Justify"}})",
      R"({"class": "Camera", "fields": {"clearFlags": "Skybox"}})",
  };
  for (const char* component : cases) {
    SCOPED_TRACE(component);
    // A new capture for each case, so a message from an earlier one cannot satisfy the check.
    Log::Capture log;
    EXPECT_FALSE(Load(std::string(R"({"objects": [{"name": "Odd", "components": [)") + component + "]}]}"));
    EXPECT_TRUE(log.Contains("expected one of"));
  }
}

// Compares mesh pointers, not their contents: the same pointer means the mesh was kept, a
// different one that it was rebuilt.
TEST_F(RenderContentTest, PrimitiveFollowsItsFieldsUntilCodeSetsAMesh) {
  Object& object = engine.CreateObject("Seat");
  MeshFilter& filter = object.AddComponent<MeshFilter>();
  EXPECT_FALSE(filter.SharedMesh());  // no primitive named: nothing to show
  filter.primitive = MeshFilter::Source::Cylinder;
  // A copy of the shared pointer, which keeps the first mesh alive; a rebuilt mesh therefore
  // cannot land at the same address and pass for the old one.
  const auto first = filter.SharedMesh();
  ASSERT_TRUE(first);
  EXPECT_EQ(filter.SharedMesh(), first);  // the same mesh while the fields stay
  filter.height = 3.0f;
  EXPECT_NE(filter.SharedMesh(), first);
  auto own = std::make_shared<Mesh>();
  filter.SetMesh(own);
  filter.radius = 9.0f;
  EXPECT_EQ(filter.SharedMesh(), own);  // a mesh set by code stays whatever the fields say
}

// Bakes twice into one mesh, first with the shown parts and then with the hidden ones too, and
// checks the count, the bounds, the colour and the revision.
TEST_F(RenderContentTest, BakerMergesTheShownRenderersBeneathARootInItsSpace) {
  Object& stand = engine.CreateObject("Stand");
  stand.GetTransform().SetLocalPosition({100, 0, 0});  // the root's own placement is not baked in
  // Adds a red box of the default size, one unit a side, at a position local to its parent.
  auto addSeat = [&](const char* name, glm::vec3 position, Object* parent) -> Object& {
    Object& seat = engine.CreateObject(name, parent);
    seat.GetTransform().SetLocalPosition(position);
    MeshFilter& filter = seat.AddComponent<MeshFilter>();
    filter.primitive = MeshFilter::Source::Box;
    seat.AddComponent<MeshRenderer>().color = {1.0f, 0.0f, 0.0f, 1.0f};
    return seat;
  };
  Object& row = addSeat("Row", {0, 1, 0}, &stand);
  addSeat("Seat", {2, 0, 0}, &row);                                                   // at (2, 1, 0) in the stand
  addSeat("Hidden", {5, 0, 0}, &stand).SetActive(false);                              // left out
  addSeat("Off", {6, 0, 0}, &stand).GetComponent<MeshRenderer>()->SetEnabled(false);  // left out
  // The target sits beneath the root being baked, with a shown renderer of its own, yet must not
  // be counted as a part.
  Object& holder = engine.CreateObject("Merged", &stand);
  auto merged = std::make_shared<Mesh>();
  holder.AddComponent<MeshFilter>().SetMesh(merged);
  holder.AddComponent<MeshRenderer>();

  EXPECT_EQ(MeshBaker::Bake(stand, *merged), 2);
  // Two boxes of 24 vertices, four for each of the six faces.
  ASSERT_EQ(merged->VertexCount(), 48u);
  glm::vec3 low(1e9f), high(-1e9f);
  for (const glm::vec3& p : merged->positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // Row covers x -0.5 to 0.5 and Seat 1.5 to 2.5, both one unit up. Had the stand's own placement
  // been baked in, x would start at 99.5. Halves are exact in floats, so equality is fair here.
  EXPECT_EQ(low, glm::vec3(-0.5f, 0.5f, -0.5f));
  EXPECT_EQ(high, glm::vec3(2.5f, 1.5f, 0.5f));
  // The renderer's colour ends up in the vertices, so parts of different colours can share one
  // mesh.
  EXPECT_EQ(merged->colors[0], glm::vec4(1, 0, 0, 1));

  // Baked again with the hidden parts (a merge that hides its parts afterwards can still rebuild).
  EXPECT_EQ(MeshBaker::Bake(stand, *merged, {.includeHidden = true}), 4);
  // The four parts were Row, Seat, Hidden and Off; the holder's mesh, already 48 vertices by then,
  // was not merged into itself. Each bake raises the revision by one, which marks new contents
  // behind an unchanged pointer.
  EXPECT_EQ(merged->revision, 2u);
}

// Registers the describers in a registry local to the test and checks the JSON they return for
// loaded components.
TEST_F(RenderContentTest, FindDescribesTextsRenderersAndEffects) {
  ASSERT_TRUE(Load(FIELD_SCENE));
  ScriptRegistry registry;
  RegisterRenderScriptHooks(registry);
  const ComponentDescribers& describers = registry.Describers();

  const nlohmann::json text = describers.Describe(Get<TextMesh>("Flag"));
  EXPECT_EQ(text["text"], "123M");
  EXPECT_EQ(text["color"].size(), 4u);
  const nlohmann::json head = describers.Describe(Get<MeshRenderer>("Head"));
  EXPECT_EQ(head["enabled"], false);
  // Head's object is active, but its disabled renderer alone makes it not visible.
  EXPECT_EQ(head["visible"], false);
  EXPECT_EQ(describers.Describe(Get<MeshRenderer>("Wall"))["shadowSet"], "Big");
  ParticleSystem& sparks = Get<ParticleSystem>("Sparks");
  // Played by hand because the scene turns playOnAwake off.
  sparks.Play();
  World().Step(0.02f);
  const nlohmann::json effect = describers.Describe(sparks);
  EXPECT_EQ(effect["playing"], true);
  // Only the burst at time 0 has fired after one step of 0.02 s: 25 particles. The five at 0.5 s
  // are not due, the rate is 0, and a lifetime of 0.8 s keeps the first ones alive.
  EXPECT_EQ(effect["particleCount"], 25);
}

}  // namespace
}  // namespace slugger

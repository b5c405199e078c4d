// The CPU mesh work as shares of the 16.7 ms frame: merging a stadium's worth of primitives into one mesh
// (done once when a stadium loads), baking a 12-part figure at a new pose (done every frame by each of the
// crowd's few animated figures while the crowd cheers), and stepping the particle effects of a home run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "frame_budget.h"
#include "platform/mesh/figure.h"
#include "platform/mesh/mesh_merge.h"
#include "platform/mesh/primitives.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

using Kind = PrimitiveShape::Kind;

std::shared_ptr<const Mesh> Shape(Kind kind, glm::vec3 size, float radius, float height, bool smooth = false) {
  PrimitiveShape shape;
  shape.kind = kind;
  shape.size = size;
  shape.radius = radius;
  shape.height = height;
  shape.segments = 10;
  shape.rings = 6;
  shape.smooth = smooth;
  return std::make_shared<const Mesh>(MakePrimitive(shape));
}

struct Placed {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 placement;
  glm::vec4 tint;
};

// About 2000 parts: seat rows of boxes around a ring of stands, posts and lamp cylinders, fence cones.
std::vector<Placed> StadiumParts() {
  std::vector<Placed> parts;
  const auto seat = Shape(Kind::Box, {0.5f, 0.4f, 0.5f}, 0, 0);
  const auto post = Shape(Kind::Cylinder, {}, 0.15f, 6.0f);
  const auto cone = Shape(Kind::Cone, {}, 0.3f, 0.8f);
  const glm::vec4 accents[] = {{0.91f, 0.36f, 0.36f, 1}, {0.95f, 0.76f, 0.31f, 1}, {0.31f, 0.7f, 1.0f, 1}};
  for (int i = 0; i < 1800; ++i) {
    const float angle = glm::radians(-60.0f + 120.0f * static_cast<float>(i % 120) / 120.0f);
    const float row = static_cast<float>(i / 120);
    const glm::mat4 m = glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}) *
                        glm::translate(glm::mat4(1.0f), {0, 1.0f + 0.6f * row, 70.0f + 0.9f * row});
    parts.push_back({seat, m, accents[i % 3]});
  }
  for (int i = 0; i < 150; ++i) {
    parts.push_back({post, glm::translate(glm::mat4(1.0f), {-75.0f + i, 3.0f, 95.0f}), glm::vec4(0.8f)});
  }
  for (int i = 0; i < 50; ++i) {
    parts.push_back({cone, glm::translate(glm::mat4(1.0f), {-25.0f + i, 0.4f, 30.0f}), glm::vec4(1.0f)});
  }
  return parts;
}

void BM_MergeStadium(benchmark::State& state) {
  const std::vector<Placed> parts = StadiumParts();
  Mesh merged;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    MeshMerge merge(merged);
    for (const Placed& part : parts) merge.Append(*part.mesh, part.placement, part.tint);
    merge.Finish();
    benchmark::DoNotOptimize(merged.positions.data());
  }
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  state.counters["parts"] = static_cast<double>(parts.size());
  state.counters["triangles"] = static_cast<double>(merged.TriangleCount());
}
BENCHMARK(BM_MergeStadium)->Unit(benchmark::kMillisecond);

// A spectator of 12 parts: capsule body, sphere head, cylinder arms and legs in two segments each, hands.
Figure Spectator() {
  Figure f;
  const auto body = Shape(Kind::Capsule, {}, 0.25f, 0.9f, true);
  const auto head = Shape(Kind::Sphere, {}, 0.18f, 0, true);
  const auto limb = Shape(Kind::Cylinder, {}, 0.06f, 0.35f);
  const auto hand = Shape(Kind::Sphere, {}, 0.07f, 0);
  const int torso = f.AddPart({"body", Figure::NO_PARENT, body, {0.3f, 0.5f, 0.8f, 1}, {0, 1.0f, 0}});
  f.AddPart({"head", torso, head, {1.0f, 0.85f, 0.7f, 1}, {0, 0.6f, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    const int upper = f.AddPart({"arm", torso, limb, glm::vec4(1), {side * 0.3f, 0.25f, 0}});
    const int lower = f.AddPart({"forearm", upper, limb, glm::vec4(1), {0, -0.35f, 0}});
    f.AddPart({"hand", lower, hand, glm::vec4(1), {0, -0.2f, 0}});
  }
  for (const float side : {-1.0f, 1.0f}) {
    const int thigh = f.AddPart({"thigh", torso, limb, glm::vec4(0.2f), {side * 0.12f, -0.45f, 0}});
    f.AddPart({"shin", thigh, limb, glm::vec4(0.2f), {0, -0.35f, 0}});
  }
  return f;
}

void BM_BakeFigurePose(benchmark::State& state) {
  Figure figure = Spectator();
  Mesh baked;
  float phase = 0.0f;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    phase += 0.1f;  // a new pose each frame: the arms wave
    for (int i = 0; i < figure.PartCount(); ++i) {
      if (figure.PartAt(i).name == "arm") figure.PartAt(i).rotation = glm::angleAxis(phase, glm::vec3(1, 0, 0));
    }
    figure.Bake(baked);
    benchmark::DoNotOptimize(baked.positions.data());
  }
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  state.counters["parts"] = figure.PartCount();
  state.counters["vertices"] = static_cast<double>(baked.VertexCount());
}
BENCHMARK(BM_BakeFigurePose);

// A home run's effects: a handful of systems of a few hundred particles each, stepped once a frame.
void BM_StepHomeRunEffects(benchmark::State& state) {
  Engine engine;
  RenderWorld& world = engine.AddSystem<RenderWorld>(engine);
  for (int i = 0; i < 4; ++i) {
    Object& object = engine.CreateObject("Effect");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.maxParticles = 300;
    system.emissionRate = 300.0f;
    system.gravityModifier = 0.5f;
    system.shapeAngle = 40.0f;
    object.SetActive(true);
  }
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);  // at their steady count
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world.Step(1.0f / 60.0f);
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  int particles = 0;
  for (const ParticleSystem* system : world.ParticleSystems()) particles += system->ParticleCount();
  state.counters["particles"] = particles;
}
BENCHMARK(BM_StepHomeRunEffects);

}  // namespace
}  // namespace slugger

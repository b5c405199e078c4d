// The cost of one physics step over the city in flight: about 300 kinematic building blocks (or, with
// argument 1, the same blocks released to fall and pile up), 40 static stand boxes and one fast ball with
// continuous detection, as a share of the 16.7 ms frame budget; and the step of the game's own world, as
// the real scene builds it. A frame runs at most one 0.02 s step at 60 Hz, so the ratio of a step is the
// physics share of a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "frame_budget.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

void BM_PhysicsStep(benchmark::State& state) {
  const bool released = state.range(0) != 0;
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>(engine);
  world.SetGravity({0, -20, 0});
  Object& ground = engine.CreateObject("Ground");
  ground.AddComponent<BoxCollider>().size = {600, 1, 600};
  ground.GetTransform().SetPosition({0, -0.5f, 150});
  for (int i = 0; i < 40; ++i) {
    Object& stand = engine.CreateObject("Stand");
    stand.GetTransform().SetPosition({(i % 20 - 10) * 8.0f, 4, i < 20 ? 110.0f : 118.0f});
    stand.AddComponent<BoxCollider>().size = {7, 8, 6};
  }
  for (int i = 0; i < 300; ++i) {
    Object& block = engine.CreateObject("Block");
    block.SetTag("Obstacle");
    block.GetTransform().SetPosition({(i % 15 - 7) * 6.0f, 2.5f + (i / 150) * 5.0f, 140 + (i / 15 % 10) * 6.0f});
    block.AddComponent<BoxCollider>().size = {4, 5, 4};
    block.AddComponent<Rigidbody>().isKinematic = true;
    if (released) block.GetComponent<Rigidbody>()->isKinematic = false;
  }
  Object& ball = engine.CreateObject("Ball");
  ball.AddComponent<SphereCollider>().radius = 0.1f;
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.continuousDetection = true;
  auto launch = [&] {
    ball.GetTransform().SetPosition({0, 1, -18.39f});
    body.SetVelocity({0, 26, 45});
  };
  launch();
  // The released blocks settle before the measure, as they would be standing on a pile mid-flight.
  for (int i = 0; i < (released ? 50 : 1); ++i) world.OnFixedStep(0.02f);

  int steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.OnFixedStep(0.02f);
    if (++steps % 150 == 0) launch();
  }
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1);

// The ball's five bat probes of one frame over the same world: each cast first takes in whatever code
// moved, so its cost grows with the bodies in the world.
void BM_FrameOfProbes(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>(engine);
  Object& city = engine.CreateObject("City");
  for (int i = 0; i < 340; ++i) {
    Object& block = engine.CreateObject("Block", &city);
    block.GetTransform().SetPosition({(i % 15 - 7) * 6.0f, 2.5f, 100 + (i / 15) * 6.0f});
    block.AddComponent<BoxCollider>().size = {4, 5, 4};
    if (i < 300) block.AddComponent<Rigidbody>().isKinematic = true;
  }
  world.OnFixedStep(0.02f);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int probe = 0; probe < 5; ++probe) {
      benchmark::DoNotOptimize(world.Linecast({probe * 0.1f, 1, -18}, {probe * 0.1f, 1, -17}, 256, nullptr, true));
    }
  }
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_FrameOfProbes);

// The step of the game's own bodies (the stadium, the stands, the streamed city, the bat follower
// standing in the foul zones and the plate, the pitched ball), taken as the real scene has them two
// seconds into a game and then stepped on its own, the game held still.
void BM_GameBodiesStep(benchmark::State& state) {
  Log::SetEcho(false);
  Game::Settings settings;  // no data directory: the store stays in memory and nothing touches the disk
  settings.language = "en";
  settings.seed = 5;
  Game game(settings);
  GameManager* manager = game.Start() ? GameManager::Instance() : nullptr;
  PhysicsWorld* world = game.GetEngine().GetSystem<PhysicsWorld>();
  if (manager == nullptr || world == nullptr) {
    state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
    Log::SetEcho(true);
    return;
  }
  manager->GameStart();
  manager->PrepareStart();
  for (int frame = 0; frame < 120; ++frame) game.Frame();
  const uint64_t pairsBefore = world->NarrowPhasePairs();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world->OnFixedStep(0.02f);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  bench::ReportFrameBudget(state, seconds);
  state.counters["bodies"] = static_cast<double>(world->BodyCount());
  // The pairs the narrow phase works out in a step: only those someone hears.
  state.counters["narrow_phase_pairs_per_step"] =
      state.iterations() > 0 ? static_cast<double>(world->NarrowPhasePairs() - pairsBefore) /
                                   static_cast<double>(state.iterations())
                             : 0.0;
  state.counters["step_us"] = state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) * 1e6 : 0.0;
  Log::SetEcho(true);
}
BENCHMARK(BM_GameBodiesStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace slugger

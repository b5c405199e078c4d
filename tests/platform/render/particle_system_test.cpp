// The particle simulation: counts over time from the rate and the bursts, the end of a cycle that does not
// loop, the fixed pool, Stop / Clear / Emit, motion under gravity, and determinism: the same plays give
// the same particles, and effects never draw from the game's random numbers.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

constexpr float STEP = 0.02f;

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() : world(testing_support::InstallSystemsKeeping<RenderWorld>(engine)) {}

  // A system on a new object, configured before it first plays.
  ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure) {
    Object& object = engine.CreateObject("Effect");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    configure(system);
    object.SetActive(true);
    return system;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i) world.Step(STEP);
  }

  Engine engine;
  RenderWorld& world;
};

TEST_F(ParticleTest, RateAndBurstsSetTheCountOverTime) {
  ParticleSystem& steady = Make([](ParticleSystem& s) {
    s.emissionRate = 50.0f;
    s.startLifetime = 0.99f;  // a particle lives 50 steps
  });
  ParticleSystem& burst = Make([](ParticleSystem& s) {
    s.emissionRate = 0.0f;
    s.duration = 1.0f;
    s.bursts = {{0.0f, 30.0f}, {0.51f, 10.0f}};
    s.startLifetime = 0.3f;
  });
  ParticleSystem& shortCycles = Make([](ParticleSystem& s) {
    s.emissionRate = 10.0f;
    s.duration = 0.25f;  // 2.5 particles a cycle: the half left over is paid in the next cycle
    s.startLifetime = 100.0f;
  });
  EXPECT_TRUE(steady.IsPlaying());  // play on awake
  Run(0.5f);
  EXPECT_EQ(steady.ParticleCount(), 25);
  EXPECT_EQ(burst.ParticleCount(), 0);  // the first burst's 30 lived 0.3 s; the second comes at 0.51 s
  Run(0.02f);
  EXPECT_EQ(burst.ParticleCount(), 10);
  Run(0.52f);
  // Steady state: a lifetime's worth of particles alive at once (one either way where a cycle ends
  // within a step).
  EXPECT_NEAR(steady.ParticleCount(), 50, 1);
  // The looping burst system has started its next cycle and fired its first burst again.
  EXPECT_EQ(burst.ParticleCount(), 30);
  EXPECT_EQ(shortCycles.ParticleCount(), 10);  // 1.04 s at 10 a second
}

TEST_F(ParticleTest, CycleWithoutLoopEndsAndItsParticlesDieOut) {
  ParticleSystem& once = Make([](ParticleSystem& s) {
    s.looping = false;
    s.duration = 0.4f;
    s.emissionRate = 100.0f;
    s.startLifetime = 0.5f;
  });
  Run(0.44f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.ParticleCount(), 40);
  EXPECT_TRUE(once.IsAlive());
  Run(0.6f);
  EXPECT_EQ(once.ParticleCount(), 0);
  EXPECT_FALSE(once.IsAlive());
  // Played again, it starts a new cycle.
  once.Play();
  Run(0.1f);
  EXPECT_EQ(once.ParticleCount(), 10);
}

TEST_F(ParticleTest, PoolIsFixedAndStopClearEmitDoWhatTheySay) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.maxParticles = 20;
    s.emissionRate = 0.0f;
    s.startLifetime = 10.0f;
  });
  system.Emit(15);
  const ParticleSystem::Particle* pool = system.Particles().data();
  system.Emit(15);  // only 5 fit
  EXPECT_EQ(system.ParticleCount(), 20);
  system.emissionRate = 1000.0f;
  Run(1.0f);
  EXPECT_EQ(system.ParticleCount(), 20);
  EXPECT_EQ(system.Particles().data(), pool);  // no new storage while running

  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(system.ParticleCount(), 20);  // stopping lets them live out
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Emit(3);  // emitting works while stopped
  EXPECT_EQ(system.ParticleCount(), 3);
  Run(0.2f);
  EXPECT_EQ(system.ParticleCount(), 3);  // and a stopped system emits nothing by itself

  system.GetObject().SetActive(false);  // hiding an effect ends it
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(world.ParticleSystems().empty());
}

TEST_F(ParticleTest, ParticlesFlyFromTheObjectUnderGravity) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.emissionRate = 0.0f;
    s.startSpeed = 10.0f;
    s.shapeAngle = 0.0f;  // straight along the object's up axis
    s.gravityModifier = 1.0f;
    s.startLifetime = 5.0f;
  });
  system.GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
  system.GetTransform().SetEulerAngles({0.0f, 0.0f, -90.0f});  // up axis turned
  const glm::vec3 up = system.GetTransform().Up();
  system.Emit(1);
  Run(1.0f);
  const ParticleSystem::Particle& p = system.Particles()[0];
  // 50 steps of semi-implicit Euler: v·t along up, and the fall of the summed gravity steps.
  const float fall = ParticleSystem::GRAVITY * STEP * STEP * 50.0f * 51.0f / 2.0f;
  const glm::vec3 expected = glm::vec3(3.0f, 1.0f, -2.0f) + up * 10.0f - glm::vec3(0.0f, fall, 0.0f);
  EXPECT_NEAR(glm::distance(p.position, expected), 0.0f, 1e-3f);
}

TEST_F(ParticleTest, SamePlaysGiveTheSameParticlesAndLeaveTheGameRandomAlone) {
  auto configure = [](ParticleSystem& s) {
    s.emissionRate = 40.0f;
    s.shapeAngle = 60.0f;
    s.shapeRadius = 0.5f;
    s.startSpread = 0.5f;
    s.gravityModifier = 0.3f;
  };
  Engine other;
  RenderWorld& otherWorld = testing_support::InstallSystemsKeeping<RenderWorld>(other);
  Object& copy = other.CreateObject("Effect");
  copy.SetActive(false);
  configure(copy.AddComponent<ParticleSystem>());
  copy.SetActive(true);

  engine.Random().Seed(5);
  const int before = engine.Random().Range(0, 1 << 30);
  engine.Random().Seed(5);
  ParticleSystem& system = Make(configure);
  for (int i = 0; i < 40; ++i) {
    world.Step(STEP);
    otherWorld.Step(STEP);
  }
  EXPECT_EQ(engine.Random().Range(0, 1 << 30), before);

  const auto& a = system.Particles();
  const auto& b = copy.GetComponent<ParticleSystem>()->Particles();
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 0u);
  bool spread = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    spread = spread || a[i].velocity != a[0].velocity;
  }
  EXPECT_TRUE(spread);  // the particles are not all alike

  // Another seed, another effect.
  ParticleSystem& reseeded = Make([&](ParticleSystem& s) {
    configure(s);
    s.randomSeed = 7;
  });
  Run(0.1f);
  EXPECT_NE(reseeded.Particles()[0].lifetime, system.Particles()[0].lifetime);
}

// A world that saves its battery bears a share of what every effect asks for: bursts and rates alike,
// rounded to the nearest, the same count at every play of a burst, and half of a rate's particles over
// time however the frames fall.
TEST_F(ParticleTest, AWorldsShareOfParticlesThinsBurstsAndRatesEvenly) {
  auto burstOf = [](int count) {
    return [count](ParticleSystem& s) {
      s.looping = false;
      s.playOnAwake = false;
      s.emissionRate = 0.0f;
      s.bursts = {{0.0f, static_cast<float>(count)}};
      s.startLifetime = 10.0f;
      s.maxParticles = 100;
    };
  };
  struct Case {
    const char* name;
    int burst;
    float share;
    int born;
  };
  const Case cases[] = {
      {"70 at a half", 70, 0.5f, 35}, {"5 at a half", 5, 0.5f, 3},   {"1 at a half", 1, 0.5f, 1},
      {"70 whole", 70, 1.0f, 70},     {"70 at none", 70, 0.0f, 0},   {"70 at a share above 1", 70, 3.0f, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.SetParticleShare(c.share);
    ParticleSystem& system = Make(burstOf(c.burst));
    for (int play = 0; play < 3; ++play) {
      system.Clear();
      system.Stop();
      system.Play();
      Run(0.1f);
      EXPECT_EQ(system.ParticleCount(), c.born) << "play " << play;
    }
    system.GetObject().SetActive(false);
  }

  // A rate of 60 a second at a half: 30 a second, in frames of 1/30 s as in 1/60 s.
  world.SetParticleShare(0.5f);
  for (const float step : {1.0f / 30.0f, 1.0f / 60.0f}) {
    SCOPED_TRACE(step);
    ParticleSystem& steady = Make([](ParticleSystem& s) {
      s.emissionRate = 60.0f;
      s.startLifetime = 100.0f;
      s.maxParticles = 200;
    });
    for (int frame = 0; frame < static_cast<int>(2.0f / step + 0.5f); ++frame) world.Step(step);
    EXPECT_NEAR(steady.ParticleCount(), 60, 1);
    steady.GetObject().SetActive(false);
  }
}

TEST_F(ParticleTest, EngineStepsThemByGameTimeAfterSequences) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.emissionRate = 10.0f;
    s.startLifetime = 100.0f;
  });
  for (int i = 0; i < 50; ++i) engine.Frame(STEP);
  const int count = system.ParticleCount();
  EXPECT_NEAR(count, 10, 1);
  engine.Clock().SetTimeScale(0.0f);  // game time stands still: so do the particles
  for (int i = 0; i < 50; ++i) engine.Frame(STEP);
  EXPECT_EQ(system.ParticleCount(), count);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheParticlesAge) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.emissionRate = 0.0f;
    s.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    s.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    s.startSize = 2.0f;
    s.endSizeFactor = 0.0f;
    s.startLifetime = 1.0f;
  });
  system.Emit(1);
  Run(0.5f);
  const ParticleSystem::Particle& p = system.Particles()[0];
  const Color halfway = system.ColorOf(p);
  EXPECT_NEAR(halfway.r, 0.5f, 1e-4f);
  EXPECT_NEAR(halfway.b, 0.5f, 1e-4f);
  EXPECT_NEAR(halfway.a, 0.5f, 1e-4f);
  EXPECT_NEAR(system.SizeOf(p), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace slugger

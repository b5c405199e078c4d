// ParticleSystem: sparks, smoke and bursts as a deterministic simulation on the CPU. Particles come from a
// fixed pool, sized when the system plays or emits, so a running effect allocates nothing. The RenderWorld
// steps every enabled system once a frame by game time, after the frame's sequences; the renderer draws
// Particles(). The randomness is the system's own (seeded from `randomSeed` and the number of plays), so
// effects never disturb the game's random numbers and the same plays give the same particles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class ParticleSystem : public Component {
 public:
  enum class Space { World, Local };

  static constexpr float GRAVITY = 9.81f;
  // The most particles a pool may hold; a larger maxParticles is clamped to it.
  static constexpr int MAX_POOL = 10000;

  struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;  // the size at birth
  };

  // The length of one emission cycle in seconds; a looping system starts the next cycle at its end.
  float duration = 1.0f;
  bool looping = true;
  // Starts a new cycle each time the component becomes active and enabled.
  bool playOnAwake = true;
  // Particles per second over the cycle.
  float emissionRate = 10.0f;
  // Bursts within a cycle: [time in seconds, count] pairs; a burst at or after the cycle's end never fires.
  std::vector<glm::vec2> bursts;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  // Each of the three start values varies by up to ± this fraction of itself (0 to 1).
  float startSpread = 0.0f;
  // The colour at birth, moving linearly to endColor at the end of each particle's life.
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // The size at the end of life as a multiple of the size at birth.
  float endSizeFactor = 1.0f;
  // Multiples of GRAVITY pulling down the world's y axis (in Local space, the world's down as the object
  // is turned now).
  float gravityModifier = 0.0f;
  // Particles leave along the object's up axis within this half angle in degrees (180: every direction),
  // from points within shapeRadius of the object's origin.
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  Space simulationSpace = Space::World;
  int maxParticles = 200;
  int randomSeed = 1;

  // Fields as above: "duration", "looping", "playOnAwake", "emissionRate", "bursts", "startLifetime",
  // "startSpeed", "startSize", "startSpread", "startColor", "endColor", "endSizeFactor", "gravityModifier",
  // "shapeAngle", "shapeRadius", "simulationSpace" ("World", "Local"), "maxParticles", "randomSeed".
  static void Bind(Binder<ParticleSystem>& b);

  // Starts a new emission cycle; a system that is already playing keeps its cycle.
  void Play();
  // Stops emitting; the particles alive live out their lives.
  void Stop();
  // Removes every particle (emission, if playing, goes on).
  void Clear();
  // Emits `count` particles now, playing or not; those beyond the pool's room are dropped.
  void Emit(int count);
  // Whether a cycle is running: from Play until Stop, or the end of a cycle that does not loop.
  bool IsPlaying() const { return _playing; }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || _count > 0; }
  int ParticleCount() const { return static_cast<int>(_count); }
  // The live particles, in the simulation space.
  std::span<const Particle> Particles() const { return {_pool.data(), _count}; }
  // A particle's colour and size at its current age.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  // Seconds into the current cycle.
  float CycleTime() const { return _cycleTime; }

  // Advances the simulation by `seconds` of game time: ages and moves the particles, retires those past
  // their lifetime, and emits what the rate and bursts ask for in that span, of which `share` (0 to 1) is
  // born: every n-th of them, evenly, the fraction left over carried to the next birth, so a half share
  // halves a burst of 70 to 35 and a rate of 60 a second to 30, and a burst of one still shows. The
  // RenderWorld calls it with its share.
  void Simulate(float seconds, float share = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsurePool();
  void Seed();
  void Spawn(size_t count);
  // Of `count` particles asked for, how many `share` lets be born.
  size_t Born(size_t count, float share);
  float NextUnit();  // [0, 1)
  float Spread(float value);

  std::vector<Particle> _pool;
  size_t _count = 0;
  bool _playing = false;
  float _cycleTime = 0.0f;
  float _emitCarry = 0.0f;       // the rate's fraction of a particle owed from earlier cycles
  float _emittedInCycle = 0.0f;  // particles the rate has emitted in this cycle
  // The share's fraction of a particle owed from earlier births; each play starts it at a half, so a
  // share's count is rounded to the nearest and the same burst gives the same count every time.
  float _shareCarry = 0.5f;
  uint32_t _rng = 1;
  uint32_t _plays = 0;
  bool _seeded = false;

  friend class RenderWorld;
  RenderSlot _renderSlot;
};

void ReadValue(const nlohmann::json& value, ParticleSystem::Space& out, BindContext& context);

}  // namespace slugger

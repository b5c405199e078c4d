/*
 * Simulates particles in a pool whose first _count entries are the live ones. Play or Emit sizes
 * the pool and seeds the generator, and Simulate then ages and moves what lives before it walks
 * the emission cycle and spawns what bursts and rate ask for. New particles therefore first move
 * in the following step. Each spawn draws from one random sequence, so the number and order of the
 * draws decide what every later particle looks like.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/enum_names.h"

namespace slugger {
namespace {

// The shortest cycle stepped: a looping system of no length would otherwise never leave its step.
constexpr float MIN_DURATION = 1e-3f;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ReadValue(const nlohmann::json& value, ParticleSystem::Space& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"World", "Local"}, index, context)) out = static_cast<ParticleSystem::Space>(index);
}

void ParticleSystem::Bind(Binder<ParticleSystem>& b) {
  b.Field("duration", &ParticleSystem::duration);
  b.Field("looping", &ParticleSystem::looping);
  b.Field("playOnAwake", &ParticleSystem::playOnAwake);
  b.Field("emissionRate", &ParticleSystem::emissionRate);
  b.Field("bursts", &ParticleSystem::bursts);
  b.Field("startLifetime", &ParticleSystem::startLifetime);
  b.Field("startSpeed", &ParticleSystem::startSpeed);
  b.Field("startSize", &ParticleSystem::startSize);
  b.Field("startSpread", &ParticleSystem::startSpread);
  b.Field("startColor", &ParticleSystem::startColor);
  b.Field("endColor", &ParticleSystem::endColor);
  b.Field("endSizeFactor", &ParticleSystem::endSizeFactor);
  b.Field("gravityModifier", &ParticleSystem::gravityModifier);
  b.Field("shapeAngle", &ParticleSystem::shapeAngle);
  b.Field("shapeRadius", &ParticleSystem::shapeRadius);
  b.Field("simulationSpace", &ParticleSystem::simulationSpace);
  b.Field("maxParticles", &ParticleSystem::maxParticles);
  b.Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::Seed() {
  // Each play draws its own sequence, the same one for the same seed and number of plays.
  uint32_t state = static_cast<uint32_t>(randomSeed) * 2654435761u ^ (_plays * 0x9E3779B9u);
  // Play raises _plays before it seeds, so an Emit ahead of the first Play draws from the sequence
  // of play number 0.
  _rng = state == 0 ? 1u : state;
  _seeded = true;
}

float ParticleSystem::NextUnit() {
  // A 32-bit linear congruential step; its upper 24 bits make the fraction.
  _rng = _rng * 1664525u + 1013904223u;
  return static_cast<float>(_rng >> 8) * (1.0f / 16777216.0f);
}

// Scales the value by a factor between 1 - spread and 1 + spread: 5 with a spread of 0.2 lands
// from 4 to just under 6. A number is drawn even at spread 0, so changing the spread leaves the
// later draws in place.
float ParticleSystem::Spread(float value) {
  const float spread = std::clamp(startSpread, 0.0f, 1.0f);
  return value * (1.0f + spread * (2.0f * NextUnit() - 1.0f));
}

void ParticleSystem::EnsurePool() {
  const size_t size = static_cast<size_t>(std::clamp(maxParticles, 0, MAX_POOL));
  if (_pool.size() == size) return;
  _pool.resize(size);
  // A smaller pool cuts off the live particles at its end. Spawn relies on _count never exceeding
  // the pool, as its unsigned subtraction would wrap.
  _count = std::min(_count, size);
}

void ParticleSystem::Play() {
  // Restarting a running system takes a Stop first. Particles still alive from an earlier play are
  // kept.
  if (_playing) return;
  EnsurePool();
  ++_plays;
  Seed();
  _playing = true;
  _cycleTime = 0.0f;
  _emitCarry = 0.0f;
  _emittedInCycle = 0.0f;
  _shareCarry = 0.5f;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _count = 0; }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  EnsurePool();
  if (!_seeded) Seed();
  Spawn(static_cast<size_t>(count));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // A lifetime of zero or less counts as the end of life, which also avoids dividing by zero.
  const float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  return Mix(startColor, endColor, t);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  // With a birth size of 2 and an end factor of 0.5, a particle halfway through its life measures
  // 2 × 0.75 = 1.5.
  return particle.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

void ParticleSystem::Spawn(size_t count) {
  const size_t room = _pool.size() - _count;
  count = std::min(count, room);
  if (count == 0) return;
  const bool world = simulationSpace == Space::World;
  // World particles take the object's pose once, at birth, and do not follow it later; Local ones
  // start around zero, unrotated.
  const glm::vec3 origin = world ? GetTransform().Position() : glm::vec3(0.0f);
  const glm::quat turn = world ? GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float halfAngle = std::clamp(shapeAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
  const float lowestCos = std::cos(halfAngle);
  for (size_t n = 0; n < count; ++n) {
    // A direction spread evenly over the cap of the cone around the up axis.
    const float cosTheta = 1.0f - NextUnit() * (1.0f - lowestCos);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * std::numbers::pi_v<float> * NextUnit();
    const glm::vec3 direction(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    // A start point spread evenly through the ball of shapeRadius.
    const float pointCos = 1.0f - 2.0f * NextUnit();
    const float pointSin = std::sqrt(std::max(0.0f, 1.0f - pointCos * pointCos));
    const float pointPhi = 2.0f * std::numbers::pi_v<float> * NextUnit();
    // The cube root offsets the growth of volume with radius: a draw of 0.125 already reaches half
    // of shapeRadius. Without it, points would gather at the centre.
    const float reach = std::max(0.0f, shapeRadius) * std::cbrt(NextUnit());
    const glm::vec3 offset = reach * glm::vec3(pointSin * std::cos(pointPhi), pointCos, pointSin * std::sin(pointPhi));

    Particle& particle = _pool[_count++];
    particle.position = origin + turn * offset;
    particle.velocity = turn * direction * Spread(startSpeed);
    particle.age = 0.0f;
    particle.lifetime = Spread(startLifetime);
    particle.size = Spread(startSize);
  }
}

size_t ParticleSystem::Born(size_t count, float share) {
  if (share >= 1.0f || count == 0) return count;
  // From a carry of 0.5, a count of 3 at share 0.5 makes 2.0, so two are born and nothing is
  // carried on.
  _shareCarry += static_cast<float>(count) * (share > 0.0f ? share : 0.0f);  // NaN gives none
  const float born = std::floor(_shareCarry);
  _shareCarry -= born;
  return static_cast<size_t>(born);
}

void ParticleSystem::Simulate(float seconds, float share) {
  // Written as a negation so that NaN is turned away along with zero and negative time.
  if (!(seconds > 0.0f)) return;

  glm::vec3 gravity(0.0f, -GRAVITY * gravityModifier, 0.0f);
  // Local positions are turned by the object when shown, so world down is first brought into its
  // frame.
  if (simulationSpace == Space::Local) gravity = glm::inverse(GetTransform().Rotation()) * gravity;
  for (size_t i = 0; i < _count;) {
    Particle& particle = _pool[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      // The index stays put, so the particle moved in gets its own step next; the order of the
      // pool is not kept.
      particle = _pool[--_count];  // the last live particle takes the place of the retired one
      continue;
    }
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    ++i;
  }

  const float cycle = std::max(duration, MIN_DURATION);
  float remaining = seconds;
  // One pass goes no further than the end of the cycle. With a duration of 1, a step of 0.5 from
  // time 0.75 spends 0.25 finishing this cycle and, if looping, 0.25 in the next.
  while (_playing && remaining > 0.0f) {
    const bool reachesEnd = remaining >= cycle - _cycleTime;
    const float span = reachesEnd ? cycle - _cycleTime : remaining;
    const float from = _cycleTime;
    const float to = reachesEnd ? cycle : from + span;
    for (const glm::vec2& burst : bursts) {
      // The span includes its start and excludes its end, so a burst on the border of two steps
      // fires once, and one at time 0 fires in the first step.
      if (burst.x >= from && burst.x < to && burst.y >= 1.0f) Spawn(Born(static_cast<size_t>(burst.y), share));
    }
    // The rate's count is taken from the time into the cycle rather than summed step by step, so a cycle
    // emits rate × duration however its steps fall (the small allowance absorbs rounding of the time).
    const float rate = std::max(0.0f, emissionRate);
    // At a rate of 10, reaching 0.25 s makes 2 due and reaching 0.5 s makes 5, so the second step
    // asks for 3.
    const float due = std::floor(_emitCarry + rate * to + 1e-4f);
    if (due > _emittedInCycle) {
      Spawn(Born(static_cast<size_t>(std::min(due - _emittedInCycle, static_cast<float>(_pool.size()))), share));
      // Everything due counts as emitted, even what the share or a full pool held back, so it is
      // not made up later.
      _emittedInCycle = due;
    }
    _cycleTime = to;
    remaining -= span;
    if (reachesEnd) {
      // A fraction owed at the end of one cycle is paid in the next.
      _emitCarry = std::max(0.0f, _emitCarry + rate * cycle - _emittedInCycle);
      _emittedInCycle = 0.0f;
      if (looping) {
        _cycleTime = 0.0f;
      } else {
        _playing = false;
      }
    }
  }
}

void ParticleSystem::OnEnable() {
  if (!RenderWorld::Join(*this)) RenderWorld::NoteMissing(*this, "ParticleSystem");
  // Play runs even when no RenderWorld was joined; the system then counts as playing, but nothing
  // here advances it.
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::Leave(*this);
  // Stopping matters for the next enable, since Play returns early on a system that still counts
  // as playing.
  Stop();
  Clear();
}

}  // namespace slugger

// GameRandom: the game's one seeded generator; a given seed fed the same inputs plays the same game again.
// Whole-number ranges include both ends (a range of 0 to 2 yields 0, 1 or 2), and so do
// real-number ranges. The mapping from raw bits to a range is our own, so results do not depend on the
// standard library's distributions.
#pragma once

#include <cstdint>
#include <random>

namespace slugger {

class GameRandom {
 public:
  explicit GameRandom(uint64_t seed = 1) : _engine(seed) {}

  void Seed(uint64_t seed) { _engine.seed(seed); }
  // A whole number from min to max, both included (max < min swaps them).
  int Range(int min, int max);
  // A real number from min to max, both ends included.
  float Range(float min, float max);
  // A real number from 0 to 1, both ends included.
  float Value();

 private:
  std::mt19937_64 _engine;
};

}  // namespace slugger

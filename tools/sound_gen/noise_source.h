// The generator's own random numbers (SplitMix64): the same seed gives the same sequence on every
// machine and library, which the standard distributions do not promise.
#pragma once

#include <cstdint>

namespace slugger::sound {

class NoiseSource {
 public:
  explicit NoiseSource(uint64_t seed) : _state(seed) {}

  uint64_t NextBits() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), from the top 53 bits (exact in a double).
  double Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  // Uniform in [low, high).
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  // White noise sample, uniform in [-1, 1).
  double White() { return 2.0 * Uniform() - 1.0; }

 private:
  uint64_t _state;
};

}  // namespace slugger::sound

// SwingTally: the timing of one game's swings, for the results: how many had a centred tap to measure
// against, the mean of their errors in milliseconds taken without sign, and the best of them (the smallest
// error, with the bat angle it met the ball at, if it met it).
//
// Contracts:
// - Only swings with a known error are added; a game without any has no mean and no best.
// - Of equal errors the first swing stays best.
// Main thread only.
#pragma once

#include <optional>

namespace slugger {

class SwingTally {
 public:
  struct Best {
    int ms = 0;
    std::optional<float> angle;
  };

  // A swing that was `ms` off its centred tap and met the ball at `angle` degrees (none for a miss).
  void Add(int ms, std::optional<float> angle);
  void Clear() { *this = SwingTally{}; }

  int Count() const { return _count; }
  std::optional<double> MeanErrorMs() const;
  const std::optional<Best>& BestSwing() const { return _best; }

 private:
  int _count = 0;
  long long _sumErrorMs = 0;
  std::optional<Best> _best;
};

}  // namespace slugger

// Curve: a function of time given by keyframes (time, value, in and out tangents), evaluated as cubic
// Hermite segments. A missing tangent takes the slope of its segment, so a segment without tangents is a
// straight line. Before the first key and after the last the curve holds the end value; an empty curve is 0.
#pragma once

#include <optional>
#include <vector>

namespace slugger {

class Curve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    std::optional<float> inTangent;   // slope arriving at this key
    std::optional<float> outTangent;  // slope leaving this key
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  // A straight line from (0, from) to (1, to), the usual tween curve.
  static Curve Linear(float from, float to);

  // Keeps the keys ordered by time; a key at the time of an existing one goes after it (a step).
  void AddKey(const Key& key);
  const std::vector<Key>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace slugger

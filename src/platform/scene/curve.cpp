/*
 * Stores keyframes sorted by time and evaluates the segment around a given time as a cubic. The
 * constructor and AddKey keep the order that the binary search in Evaluate depends on.
 */
#include "platform/scene/curve.h"

#include <algorithm>

namespace slugger {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // A stable sort leaves keys with equal times in the given order, which decides the direction of
  // a step.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float from, float to) { return Curve({{0.0f, from, {}, {}}, {1.0f, to, {}, {}}}); }

void Curve::AddKey(const Key& key) {
  auto at =
      std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float time, const Key& k) { return time < k.time; });
  _keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The first key after `time`; the segment runs from the key before it.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& k1 = *next;
  const Key& k0 = *(next - 1);
  const float span = k1.time - k0.time;  // > 0: time lies strictly between distinct key times here
  const float slope = (k1.value - k0.value) / span;
  const float m0 = k0.outTangent.value_or(slope);
  const float m1 = k1.inTangent.value_or(slope);
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
  // Linear(0, 10) at 0.5 gives 0 + 1.25 + 5 - 1.25 = 5.
  return h00 * k0.value + h10 * span * m0 + h01 * k1.value + h11 * span * m1;
}

}  // namespace slugger

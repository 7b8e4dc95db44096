/*
 * Samples a curve by finding the two keys around a time and blending their values and tangents.
 * The constructor sorts the keys by time, and Evaluate's binary search relies on that order.
 */
#include <algorithm>

#include "ui/book/BookData.h"

BookCurve::BookCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

BookCurve BookCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Equal times would divide by zero, so the slope is then 0.
  const float slope = span != 0 ? (valueEnd - valueStart) / span : 0.0f;
  return BookCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

BookCurve BookCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return BookCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float BookCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time strictly between the first and last keys has a neighbour on both sides, so next - 1 is
  // valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;  // two keys at one time: the later one holds
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the factor span. EaseInOut from (0, 0) to (1, 1)
  // gives 0.15625 at 0.25.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

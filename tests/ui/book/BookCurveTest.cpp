// The curves that shape a page turn.

#include <gtest/gtest.h>

#include "ui/book/BookData.h"

namespace {

// The straight curve at 0.25 gives 100 - 200 * 0.25 = 50. The eased one at 0.5 is a quarter of the
// way through, so 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625.
TEST(BookCurveTest, EvaluatesBetweenKeysAndHoldsOutside) {
  const BookCurve straight = BookCurve::Linear(0, 100, 1, -100);
  const BookCurve eased = BookCurve::EaseInOut(0, 0, 2, 10);
  const BookCurve single({{0.5f, 3, 0, 0}});
  // Keys given out of time order must evaluate as if they were sorted.
  const BookCurve unsorted({{1, 5, 0, 0}, {0, 1, 0, 0}});
  // Two keys at 0.5 make a step from 2 to 7, and past it the later key counts.
  const BookCurve sameTime({{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {0.5f, 7, 0, 0}, {1, 7, 0, 0}});
  struct Row {
    const BookCurve* curve;
    float t, value;
  };
  const Row rows[] = {
      {&straight, 0, 100},  {&straight, 0.25f, 50}, {&straight, 0.5f, 0}, {&straight, 1, -100},
      {&straight, -1, 100}, {&straight, 2, -100},   {&eased, 1, 5},       {&eased, 0.5f, 1.5625f},
      {&eased, 2, 10},      {&single, 0, 3},        {&single, 9, 3},      {&unsorted, 0, 1},
      {&unsorted, 1, 5},    {&sameTime, 0.75f, 7},
  };
  for (const Row& r : rows) EXPECT_NEAR(r.curve->Evaluate(r.t), r.value, 1e-4f) << "t " << r.t;
  EXPECT_EQ(BookCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace

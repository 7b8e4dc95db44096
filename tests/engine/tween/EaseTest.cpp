// Ease curves: known points of the standard formulas, the ends every curve
// must land on, and the parameters (overshoot, amplitude, flash count).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace tween_tests {
namespace {

using engine::Ease;
using engine::EaseCurve;

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(3.14159265f / 4.0f))},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InBack, 0.5f, 0.125f * (2.70158f - 2.0f * 1.70158f)},         // dips below 0
      {Ease::OutBack, 0.5f, 1.0f + 0.25f * (1.70158f - 0.5f * 2.70158f)},  // overshoots 1
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first bounce touches the end
      {Ease::InBounce, 0.5f, 1.0f - 0.765625f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t, 1.0f), c.expected, 1e-5f) << engine::ToString(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Flash); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(EaseCurve::Evaluate(e, 0.0f, 2.0f), 0.0f, 1e-5f) << engine::ToString(e);
    EXPECT_NEAR(EaseCurve::Evaluate(e, 2.0f, 2.0f), 1.0f, 1e-5f) << engine::ToString(e);
  }
  // Time is taken in seconds of the duration, and past the end stays at the end.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::InQuad, 1.0f, 2.0f), 0.25f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::InQuad, 3.0f, 2.0f), 1.0f, 1e-6f);
}

TEST(EaseTest, OvershootAndAmplitudeShapeBackAndElastic) {
  // No overshoot: OutBack is a plain cubic ease-out.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutBack, 0.5f, 1.0f, 0.0f), 0.875f, 1e-6f);
  // A bigger overshoot goes further past the end.
  EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.6f, 1.0f, 3.0f), EaseCurve::Evaluate(Ease::OutBack, 0.6f, 1.0f));
  // OutElastic rings around the end: above 1 somewhere, then settles.
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseCurve::Evaluate(Ease::OutElastic, i / 100.0f, 1.0f));
  EXPECT_GT(peak, 1.05f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutElastic, 0.99f, 1.0f), 1.0f, 0.01f);
}

TEST(EaseTest, FlashRunsBetweenStartAndEndTheGivenNumberOfTimes) {
  // Two flashes: out to the end and back; three: out, back, out again.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.5f, 1.0f, 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.25f, 1.0f, 2.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 1.0f, 1.0f, 2.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 1.0f, 1.0f, 3.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 2.0f / 3.0f, 1.0f, 3.0f), 0.0f, 1e-5f);
  // In/Out shape each run.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::InFlash, 0.25f, 1.0f, 2.0f), 0.25f, 1e-6f);
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutFlash, 0.25f, 1.0f, 2.0f), 0.75f, 1e-6f);
  // A positive period weakens the later flashes.
  EXPECT_LT(EaseCurve::Evaluate(Ease::Flash, 5.0f / 6.0f, 1.0f, 3.0f, 1.0f), 0.5f);
}

TEST(EaseTest, NamesRoundTrip) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(engine::Parse("InOutFlash", e));
  EXPECT_EQ(e, Ease::InOutFlash);
  EXPECT_EQ(engine::ToString(Ease::OutQuad), "OutQuad");
  EXPECT_FALSE(engine::Parse("outquad", e));
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);  // stored as a number in scene data
}

}  // namespace
}  // namespace tween_tests

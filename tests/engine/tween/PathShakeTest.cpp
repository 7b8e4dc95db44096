// Paths, shakes and punches: where they pass and where they leave the object.

#include <cmath>

#include "TweenTest.h"

namespace tween_tests {
namespace {

using engine::Ease;
using engine::PathType;
using engine::Transform;
using engine::Vector3;

TEST_F(TweenTest, LinearPathRunsAtConstantSpeedFromTheCurrentPosition) {
  Transform* t = MakeObject();
  // The object's current position becomes the first point, so the legs measure 3 and 4 units.
  engine::DOPath(t, {{3, 0, 0}, {3, 4, 0}}, 1.0f, PathType::Linear).SetEase(Ease::Linear);  // 7 units long
  // A quarter of the time covers a quarter of the length, 7 * 0.25 = 1.75, all on the first leg.
  Step(2, kDt);
  EXPECT_NEAR(t->position().x, 1.75f, 1e-4f);
  EXPECT_NEAR(t->position().y, 0.0f, 1e-4f);
  // At half time 3.5 units are covered: 3 finish the first leg and 0.5 goes into the second.
  // Giving each leg equal time would put the object exactly on the corner.
  Step(2, kDt);
  EXPECT_NEAR(t->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(t->position().y, 0.5f, 1e-4f);
  Step(4, kDt);
  EXPECT_EQ(t->position(), Vector3(3, 4, 0));
}

TEST_F(TweenTest, CatmullRomPathCurvesThroughItsWaypoints) {
  Transform* t = MakeObject();
  engine::DOPath(t, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, engine::PathMode::Sidescroller2D, 5)
      .SetEase(Ease::Linear);
  Step(2, kDt);
  // Between the start and the first waypoint the curve bulges above the chord.
  EXPECT_GT(t->position().y - t->position().x, 0.01f);
  Step(2, kDt);
  // Halfway along a symmetric path is its middle waypoint.
  EXPECT_NEAR(t->position().x, 1.0f, 2e-3f);
  EXPECT_NEAR(t->position().y, 1.0f, 2e-3f);
  Step(4, kDt);
  EXPECT_EQ(t->position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndSettlesAtRest) {
  Transform* t = MakeObject("Bar", {2, 3, 0});
  engine::DOShakePosition(t, 0.5f, Vector3(0.1f, 0.1f, 0.1f));
  float moved = 0;
  // Seven frames of 1/16 s reach 0.4375 s, still inside the 0.5 s shake; the two frames after the
  // loop carry it past its end.
  for (int i = 0; i < 7; ++i) {
    Step(1, 1.0f / 16.0f);
    Vector3 off = t->localPosition() - Vector3(2, 3, 0);
    EXPECT_LE(std::fabs(off.x), 0.1f + 1e-5f);
    EXPECT_LE(std::fabs(off.y), 0.1f + 1e-5f);
    EXPECT_LE(std::fabs(off.z), 0.1f + 1e-5f);
    moved = std::max(moved, off.magnitude());
  }
  // Without this, a shake that never moved would satisfy every bound above.
  EXPECT_GT(moved, 0.01f);
  Step(2, 1.0f / 16.0f);
  EXPECT_EQ(t->localPosition(), Vector3(2, 3, 0));
}

TEST_F(TweenTest, PunchSwingsPastTheStartOnlyWithElasticity) {
  struct Case {
    float elasticity;
    bool goesBelow;
  } cases[] = {{1.0f, true}, {0.0f, false}};
  for (const Case& c : cases) {
    Transform* t = MakeObject();
    engine::DOPunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 4, c.elasticity);
    float lo = 1, hi = 1;
    // Stops one frame short of the full second, so the extremes are sampled while the punch is
    // still running.
    for (int i = 0; i < 31; ++i) {
      Step(1, 1.0f / 32.0f);
      lo = std::min(lo, t->localScale().x);
      hi = std::max(hi, t->localScale().x);
    }
    EXPECT_GT(hi, 1.3f);
    // Rest is scale 1. With elasticity 1 the swing passes below it; with 0 it may only return to
    // it, within a small tolerance.
    EXPECT_EQ(lo < 1.0f - 1e-3f, c.goesBelow) << c.elasticity;
    Step(2, 1.0f / 32.0f);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  }
}

}  // namespace
}  // namespace tween_tests

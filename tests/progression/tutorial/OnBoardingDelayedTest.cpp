#include <gtest/gtest.h>

#include <vector>

#include "TimedStepsFixture.h"
#include "engine/core/GameObject.h"

// A step shown after a wait of unscaled frame time: it ends while play
// stands still, each wait counts its own frames, and the wait outlives the
// caller that started it.

namespace timed_test {
namespace {

// Starts the wait from a caller of its own, as kitchens and screens do.
class Caller : public engine::Behaviour {
  TRV_COMPONENT(Caller, "DelayedDisplayTests.Caller")
};

class DelayedDisplay : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
  }
  void Start(S id, float delay) { caller->StartCoroutine(tutorial->DisplayOnBoardingAfterDelay(id, delay)); }
  // The frame in which each step was shown, in showing order.
  std::vector<int> Frames() const {
    std::vector<int> frames;
    for (const Shown& s : tutorial->shown) frames.push_back(s.frame);
    return frames;
  }

  Caller* caller = nullptr;
};

TEST_F(DelayedDisplay, TheStepIsShownAtTheEndOfTheFrameThatCompletesTheWaitAlsoWithTheGameStopped) {
  engine::Time::set_timeScale(0);
  const int start = engine::Time::frameCount();
  Start(S::ShowIceCreamMeltMsg, 0.5f);
  Step(3, 0.125f);
  EXPECT_TRUE(tutorial->shown.empty());
  Step(1, 0.125f);
  ASSERT_EQ(tutorial->ShownIds(), std::vector<S>{S::ShowIceCreamMeltMsg});
  EXPECT_EQ(tutorial->shown[0].frame, start + 4);
  Step(10, 0.125f);
  EXPECT_EQ(tutorial->shown.size(), 1u);
}

TEST_F(DelayedDisplay, TheCoinStepAppearsAfterOneSecondWhileTheCoinLessonHasStoppedTheClock) {
  engine::Time::set_timeScale(0);
  Start(S::collectAllCoins, 1.0f);
  Step(3, 0.25f);
  EXPECT_TRUE(tutorial->shown.empty());
  Step(1, 0.25f);
  EXPECT_EQ(tutorial->ShownIds(), std::vector<S>{S::collectAllCoins});
}

TEST_F(DelayedDisplay, NoDelayShowsTheStepAtTheEndOfTheFirstFrame) {
  for (float delay : {0.0f, -1.0f}) {
    tutorial->shown.clear();
    const int start = engine::Time::frameCount();
    Start(S::tapOnRedSauceMsg, delay);
    EXPECT_TRUE(tutorial->shown.empty());
    Step(1, 0.25f);
    ASSERT_EQ(Frames(), std::vector<int>{start + 1}) << delay;
  }
}

// With one counter for both, the second wait's frames ended the first early
// and the second started again from nothing.
TEST_F(DelayedDisplay, TwoOverlappingWaitsEachCountTheirOwnTime) {
  const int start = engine::Time::frameCount();
  Start(S::letsStartCooking, 1.0f);
  Step(2, 0.25f);
  Start(S::achievementClaimBtn, 1.0f);
  Step(8, 0.25f);
  EXPECT_EQ(tutorial->ShownIds(), (std::vector<S>{S::letsStartCooking, S::achievementClaimBtn}));
  EXPECT_EQ(Frames(), (std::vector<int>{start + 4, start + 6}));
}

TEST_F(DelayedDisplay, TheWaitGoesOnAfterTheCallerIsSwitchedOff) {
  Start(S::statsOnBoarding, 1.0f);
  Step(1, 0.25f);
  caller->gameObject()->SetActive(false);
  Step(4, 0.25f);
  EXPECT_EQ(tutorial->ShownIds(), std::vector<S>{S::statsOnBoarding});
}

TEST_F(DelayedDisplay, NothingIsShownOnceTheTutorialIsGone) {
  Start(S::statsOnBoarding, 1.0f);
  Step(1, 0.25f);
  engine::DestroyImmediate(tutorial->gameObject());
  tutorial = nullptr;
  Step(6, 0.25f);  // no crash, nothing to show on
}

}  // namespace
}  // namespace timed_test

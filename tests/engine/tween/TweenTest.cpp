// Single tweens under a driven clock: values frame by frame, the default ease,
// time scale, loops, delays, relative ends, snapping, callbacks and killing.

#include "TweenTest.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace tween_tests {
namespace {

using engine::Color;
using engine::DOTween;
using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

TEST_F(TweenTest, MoveFollowsItsEaseFrameByFrame) {
  struct Case {
    Ease ease;
    std::vector<StepRow> steps;  // x after each group of frames (duration 1 s, 0 -> 8)
  } cases[] = {
      {Ease::Linear, {{1, 1.0f}, {3, 4.0f}, {3, 7.0f}, {1, 8.0f}}},
      {Ease::InQuad, {{2, 0.5f}, {2, 2.0f}, {4, 8.0f}}},
      {Ease::OutQuad, {{2, 3.5f}, {2, 6.0f}, {4, 8.0f}}},
      {Ease::InOutCubic, {{2, 0.5f}, {2, 4.0f}, {2, 7.5f}, {2, 8.0f}}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so that every curve starts from x = 0.
    Transform* t = MakeObject();
    engine::DOMove(t, {8, 0, 0}, 1.0f).SetEase(c.ease);
    for (const StepRow& s : c.steps) {
      Step(s.frames, kDt);
      EXPECT_NEAR(t->position().x, s.expected, 1e-5f) << engine::ToString(c.ease) << " at " << engine::Time::time();
    }
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0) << "a finished tween is killed";
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Transform* t = MakeObject();
  Tween tw = engine::DOScale(t, 3.0f, 1.0f);  // 1 -> 3
  // Half of the 1 s duration, where OutQuad is at 0.75 and gives 2.5; a linear default would give
  // 2.
  Step(4, kDt);
  EXPECT_NEAR(t->localScale().x, 1.0f + 2.0f * 0.75f, 1e-5f);
  EXPECT_NEAR(t->localScale().z, 2.5f, 1e-5f);
  // This is static state shared by tweens created later, not a setting on one tween. DOScaleY
  // below sets no ease and so runs linearly, reaching 2 at half time.
  DOTween::defaultEaseType = Ease::Linear;
  Transform* u = MakeObject("U");
  engine::DOScaleY(u, 3.0f, 1.0f);
  Step(4, kDt);
  EXPECT_NEAR(u->localScale().y, 2.0f, 1e-5f);
  EXPECT_NEAR(u->localScale().x, 1.0f, 1e-6f) << "one axis leaves the others alone";
}

TEST_F(TweenTest, FadeAndColourOfASpriteRenderer) {
  Transform* t = MakeObject();
  auto* sr = t->gameObject()->AddComponent<engine::SpriteRenderer>();
  sr->set_color({1, 0, 0, 1});
  engine::DOFade(sr, 0.0f, 0.5f).SetEase(Ease::Linear);
  Step(1, kDt);
  EXPECT_NEAR(sr->color().a, 0.75f, 1e-6f);
  EXPECT_EQ(sr->color().r, 1.0f) << "a fade touches alpha only";
  Step(3, kDt);
  EXPECT_EQ(sr->color().a, 0.0f);

  // Starts from the alpha of 0 that the fade left behind, so halfway to an alpha of 1 it reads
  // 0.5.
  engine::DOColor(sr, {0, 1, 0, 1}, 0.5f).SetEase(Ease::Linear);
  Step(2, kDt);
  EXPECT_NEAR(sr->color().r, 0.5f, 1e-6f);
  EXPECT_NEAR(sr->color().g, 0.5f, 1e-6f);
  EXPECT_NEAR(sr->color().a, 0.5f, 1e-6f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  Transform* scaled = MakeObject("Scaled");
  Transform* unscaled = MakeObject("Unscaled");
  engine::DOLocalMoveX(scaled, 4, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time.
  engine::DOLocalMoveX(unscaled, 4, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Step(2, kDt);
  // Each frame moves x by 0.5 when time runs. Both objects are at 1 here; during the next two
  // frames only the unscaled one goes on, to 2.
  engine::Time::set_timeScale(0);
  Step(2, kDt);
  EXPECT_NEAR(scaled->localPosition().x, 1.0f, 1e-6f);
  EXPECT_NEAR(unscaled->localPosition().x, 2.0f, 1e-6f);
  engine::Time::set_timeScale(1);
  Step(2, kDt);
  EXPECT_NEAR(scaled->localPosition().x, 2.0f, 1e-6f) << "picks up where it froze";
  EXPECT_NEAR(unscaled->localPosition().x, 3.0f, 1e-6f);
}

// A loop boundary belongs to the next loop: the Restart row reads 0 after exactly 0.5 s, not 4.
// Only the end of the last loop holds its end value. Yoyo ends at the start after an even number
// of loops and at the end after an odd one, and Incremental begins its second loop at 4 and
// finishes at 8.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<StepRow> steps;  // x, 0 -> 4 over 0.5 s, linear
  } cases[] = {
      {LoopType::Restart, 2, {{2, 2.0f}, {2, 0.0f}, {1, 1.0f}, {3, 4.0f}}},
      {LoopType::Yoyo, 2, {{4, 4.0f}, {1, 3.0f}, {3, 0.0f}}},
      {LoopType::Incremental, 2, {{4, 4.0f}, {2, 6.0f}, {2, 8.0f}}},
      {LoopType::Yoyo, 3, {{8, 0.0f}, {2, 2.0f}, {2, 4.0f}, {4, 4.0f}}},
  };
  for (const Case& c : cases) {
    Transform* t = MakeObject();
    int steps = 0, completes = 0;
    Tween tw = engine::DOMoveX(t, 4, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(c.loops, c.type)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; });
    for (const StepRow& s : c.steps) {
      Step(s.frames, kDt);
      EXPECT_NEAR(t->position().x, s.expected, 1e-5f) << static_cast<int>(c.type) << " x" << c.loops;
    }
    // OnStepComplete runs for the last loop as well. The Yoyo row with three loops steps four
    // frames past its end, so these counts also show that nothing fires again after the tween has
    // finished.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCannotBeCompleted) {
  Transform* t = MakeObject();
  int steps = 0;
  bool completed = false;
  Tween tw = engine::DOMoveY(t, 1, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1)
                 .SetId("ftueDrag")
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { completed = true; });
  // 1.125 s is four and a half loops of 0.25 s: four step callbacks, and y halfway up the fifth.
  Step(9, kDt);
  EXPECT_EQ(steps, 4);
  EXPECT_NEAR(t->position().y, 0.5f, 1e-6f);
  // An endless tween has no end to jump to, so Complete() leaves it running and OnComplete silent;
  // killing it is the way to stop it.
  tw.Complete();
  EXPECT_TRUE(tw.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(DOTween::IsTweening("ftueDrag"));
  EXPECT_EQ(DOTween::Kill("ftueDrag"), 1);
  EXPECT_FALSE(tw.IsActive());
  // Steps on after the kill to show that y stays where the last frame put it.
  Step(2, kDt);
  EXPECT_NEAR(t->position().y, 0.5f, 1e-6f);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DelayPostponesTheStartAndItsStartValue) {
  Transform* t = MakeObject();
  bool started = false;
  engine::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });
  Step(1, kDt);
  EXPECT_FALSE(started);
  t->set_position({6, 0, 0});  // moved during the delay: the tween starts from here
  // 0.25 s have passed, so the delay has just run out and the tween stands at its start value, the
  // 6 set during the wait rather than the 0 it had when created.
  Step(1, kDt);
  EXPECT_EQ(t->position().x, 6.0f);
  // Half of the 0.5 s move from 6 to 10, which gives 8.
  Step(2, kDt);
  EXPECT_TRUE(started);
  EXPECT_NEAR(t->position().x, 8.0f, 1e-5f);
  Step(2, kDt);
  EXPECT_EQ(t->position().x, 10.0f);
}

TEST_F(TweenTest, DelayLongerThanAFrameCarriesTheRemainderIntoTheTween) {
  Transform* t = MakeObject();
  // The delay is no multiple of the frame time on purpose. The 0.0625 s left over in the second
  // frame moves x by 4 * 0.0625 = 0.25; dropping the remainder would leave x at 0.
  engine::DOMoveX(t, 4, 1.0f).SetEase(Ease::Linear).SetDelay(0.1875f);
  Step(2, kDt);  // 0.25 s: 0.0625 s past the delay
  EXPECT_NEAR(t->position().x, 0.25f, 1e-5f);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStartValueReadAtStart) {
  Transform* t = MakeObject("A", {2, 3, 0});
  // The end is an offset here: (2, 3) plus (1, -1) gives (3, 2), and the scale below goes from 1
  // to 1 + 0.5.
  engine::DOLocalMove(t, {1, -1, 0}, 0.5f).SetRelative();
  engine::DOScaleX(t, 0.5f, 0.5f).SetRelative(true);
  Step(4, kDt);
  EXPECT_EQ(t->localPosition(), Vector3(3, 2, 0));
  EXPECT_NEAR(t->localScale().x, 1.5f, 1e-6f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndPlaysBackToTheCurrentOne) {
  Transform* t = MakeObject();  // scale 1: the popup's content grows from 0 to 1
  // From() turns the tween round: the given value becomes the start and the current scale becomes
  // the end.
  engine::DOScale(t, 0.0f, 0.5f).SetEase(Ease::Linear).From();
  EXPECT_EQ(t->localScale(), Vector3(0, 0, 0)) << "at once, before any frame";
  Step(2, kDt);
  EXPECT_NEAR(t->localScale().x, 0.5f, 1e-6f);
  Step(2, kDt);
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));

  Transform* u = MakeObject("U", {2, 0, 0});
  // With true the given value is an offset from the current one, so the object jumps to 2 + 3 = 5
  // and plays back to 2.
  engine::DOMoveX(u, 3, 0.5f).SetEase(Ease::Linear).From(true);
  EXPECT_EQ(u->position().x, 5.0f);
  Step(4, kDt);
  EXPECT_EQ(u->position().x, 2.0f);
}

TEST_F(TweenTest, SnappingKeepsWholeNumbers) {
  Transform* t = MakeObject();
  engine::DOLocalMoveX(t, 73.5f, 0.5f, true).SetEase(Ease::Linear);
  // The unsnapped values are 18.375, 36.75 and 55.125, so every one of these frames needs
  // rounding.
  for (int i = 0; i < 3; ++i) {
    Step(1, kDt);
    float x = t->localPosition().x;
    EXPECT_EQ(x, std::nearbyint(x)) << x;
  }
  Step(1, kDt);
  EXPECT_EQ(t->localPosition().x, 74.0f) << "73.5 rounds half to even";
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  Transform* t = MakeObject();
  t->set_eulerAngles({0, 0, 350});
  // From 350 to 10 is 20 degrees through 360, so a quarter of the time adds 5 and gives 355. Plain
  // interpolation of the numbers would go back through 265.
  engine::DORotate(t, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
  Step(1, kDt);
  // Compares through DeltaAngle because an angle near 0 may just as well read as almost 360.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(t->eulerAngles().z, 355.0f), 0.0f, 1e-3f);
  Step(1, kDt);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(t->eulerAngles().z, 0.0f), 0.0f, 1e-3f);
  Step(2, kDt);
  EXPECT_NEAR(t->eulerAngles().z, 10.0f, 1e-3f);

  Transform* u = MakeObject("U");
  // FastBeyond360 keeps the full 720 degrees, and 0.375 s gives 270. The short way would treat 720
  // as 0 and not turn at all.
  engine::DOLocalRotate(u, {0, 0, 720}, 1.0f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(3, kDt);
  EXPECT_NEAR(u->localEulerAngles().z, 270.0f, 1e-2f) << "whole turns are kept";
}

TEST_F(TweenTest, GenericValuesIncludingUnsigned64BitCounts) {
  uint64_t coins = 0;
  std::vector<uint64_t> seen;
  // Too large for a float to hold exactly, so the checks at the middle and at the end fail if the
  // value passes through one.
  const uint64_t end = 5'000'000'000'124ULL;
  // The getter supplies the start value and the setter receives each new one. Both hold references
  // to locals, so those must outlive the tween.
  DOTween::To<uint64_t>([&] { return coins; }, [&](uint64_t v) { coins = v; }, end, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { seen.push_back(coins); });
  Step(8, kDt);
  ASSERT_EQ(seen.size(), 8u);
  // OnUpdate runs after the setter, so the fourth entry is the value at 0.5 s, exactly half.
  EXPECT_EQ(seen[3], end / 2);
  EXPECT_EQ(coins, end);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

  // Counting down works too, though the type cannot hold the negative change.
  uint64_t down = 10;
  DOTween::To<uint64_t>([&] { return down; }, [&](uint64_t v) { down = v; }, 0, 1.0f).SetEase(Ease::Linear);
  Step(4, kDt);
  EXPECT_EQ(down, 5u);

  float f = 1.0f;
  DOTween::To([&] { return f; }, [&](float v) { f = v; }, 3.0f, 0.5f).SetEase(Ease::Linear);
  Step(2, kDt);
  EXPECT_NEAR(f, 2.0f, 1e-6f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
  Transform* t = MakeObject();
  std::vector<std::string> log;
  engine::DOMoveX(t, 1, 0.25f)
      .OnStart([&] { log.push_back("start"); })
      .OnUpdate([&] { log.push_back("update"); })
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  // The tween lasts two frames. On the second, update still runs before step, complete and kill;
  // the third frame adds nothing because the tween is already gone.
  Step(3, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnCompleteThenOnKill) {
  Transform* t = MakeObject();
  std::vector<std::string> log;
  Tween tw =
      engine::DOMoveX(t, 5, 1.0f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
  Step(1, kDt);
  // Only one of eight frames has played, so x = 5 comes from the completion and not from the
  // clock.
  tw.Kill(true);
  EXPECT_EQ(t->position().x, 5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(tw.IsActive());
  tw.Kill(true);  // a second kill of a dead tween does nothing
  EXPECT_EQ(log.size(), 2u);

  Transform* u = MakeObject("U");
  bool uCompleted = false;
  Tween tu = engine::DOMoveX(u, 5, 1.0f).SetEase(Ease::Linear).OnComplete([&] { uCompleted = true; });
  Step(2, kDt);
  tu.Kill();
  // The tween played 0.25 s before the kill, 5 * 0.25 = 1.25, and these two frames must not add to
  // it.
  Step(2, kDt);
  EXPECT_NEAR(u->position().x, 1.25f, 1e-6f) << "a plain kill leaves the value where it is";
  EXPECT_FALSE(uCompleted);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTargetsTweens) {
  Transform* t = MakeObject();
  auto* sr = t->gameObject()->AddComponent<engine::SpriteRenderer>();
  Tween move = engine::DOMoveX(t, 5, 1.0f);
  Tween scale = engine::DOScale(t, 2.0f, 1.0f);
  Tween fade = engine::DOFade(sr, 0.0f, 1.0f);
  Step(1, kDt);
  EXPECT_TRUE(DOTween::IsTweening(t));
  // The fade's target is the renderer, not the transform, so it survives although both sit on the
  // same object. The return value counts the tweens killed.
  EXPECT_EQ(engine::DOKill(t), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(fade.IsActive());
  EXPECT_FALSE(DOTween::IsTweening(t));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  engine::LogCapture logs;
  Transform* t = MakeObject();
  bool called = false;
  Tween tw =
      engine::DOMoveX(t, 5, 1.0f).OnUpdate([&] { called = true; }).OnComplete([&] { called = true; }).OnKill([&] {
        called = true;
      });
  engine::Destroy(t->gameObject());
  Step(1, kDt);  // destroyed at the end of this frame, after its one step
  // Cleared because the frame above may still have run OnUpdate. From here on no callback may
  // fire, OnKill included.
  called = false;
  Step(10, kDt);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Transform* t = MakeObject();
  Tween tw = engine::DOMoveX(t, 4, 1.0f).SetEase(Ease::Linear);
  Step(2, kDt);
  tw.Pause();
  EXPECT_FALSE(tw.IsPlaying());
  EXPECT_TRUE(tw.IsActive());
  // Time spent paused is not counted: six frames pass up to the percentage check, but only the
  // four played ones make up its 0.5.
  Step(2, kDt);
  EXPECT_NEAR(t->position().x, 1.0f, 1e-6f);
  tw.Play();
  Step(2, kDt);
  EXPECT_NEAR(t->position().x, 2.0f, 1e-6f);
  EXPECT_NEAR(tw.ElapsedPercentage(), 0.5f, 1e-6f);

  // All at once, as the dome plate does with the storage lids.
  Tween other = engine::DOMoveY(t, 4, 1.0f);
  // Both calls return the number of tweens affected, here the x move and the new y move.
  EXPECT_EQ(DOTween::PauseAll(), 2);
  Step(2, kDt);
  EXPECT_NEAR(t->position().x, 2.0f, 1e-6f);
  EXPECT_EQ(DOTween::PlayAll(), 2);
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, WithoutAutoKillATweenStaysToBeRestarted) {
  Transform* t = MakeObject();
  int completes = 0;
  // With auto-kill off, finishing leaves the tween active but no longer playing, which is what
  // makes Restart() below possible.
  Tween tw = engine::DOMoveX(t, 2, 0.25f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
  Step(3, kDt);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_FALSE(tw.IsPlaying());
  tw.Restart();
  EXPECT_EQ(t->position().x, 0.0f) << "restart rewinds at once";
  Step(1, kDt);
  EXPECT_NEAR(t->position().x, 1.0f, 1e-6f);
  // The second frame after the restart finishes the second run, so OnComplete fires again on the
  // same tween.
  Step(1, kDt);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, ZeroDurationFinishesOnItsFirstStep) {
  Transform* t = MakeObject();
  bool done = false;
  // A single step both writes the end value and runs OnComplete.
  engine::DOLocalMoveX(t, 73, 0.0f, true).OnComplete([&] { done = true; });
  Step(1, kDt);
  EXPECT_TRUE(done);
  EXPECT_EQ(t->localPosition().x, 73.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  engine::LogCapture logs;
  Transform* t = MakeObject();
  bool completed = false;
  // The handler throws on each update, including the one in the last frame. The exception is
  // logged with its message and must not keep the tween from reaching OnComplete.
  engine::DOMoveX(t, 1, 0.25f).OnUpdate([] { throw std::runtime_error("broken handler"); }).OnComplete([&] {
    completed = true;
  });
  Step(2, kDt);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "broken handler"));
}

}  // namespace
}  // namespace tween_tests

// Sequences: where appended, joined, inserted tweens, intervals and callbacks
// sit on the timeline, loops of a whole sequence, and killing.

#include "TweenTest.h"
#include "engine/core/Log.h"

namespace tween_tests {
namespace {

using engine::DOTween;
using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;

TEST_F(TweenTest, SequencePlacesItsItemsOnOneTimeline) {
  Transform* a = MakeObject("A");
  Transform* b = MakeObject("B");
  std::vector<std::string> log;
  Sequence s = DOTween::Sequence();
  s.Append(engine::DOMoveX(a, 4, 0.5f).SetEase(Ease::Linear))     // 0 .. 0.5
      .Join(engine::DOScaleX(a, 2, 0.25f).SetEase(Ease::Linear))  // 0 .. 0.25
      .AppendInterval(0.25f)                                      // .. 0.75
      .AppendCallback([&] { log.push_back("cb@" + std::to_string(engine::Time::frameCount())); })
      .Append(engine::DOMoveY(a, 2, 0.25f).SetEase(Ease::Linear))               // 0.75 .. 1
      .Insert(0.125f, engine::DOLocalMoveZ(b, 1, 0.25f).SetEase(Ease::Linear))  // 0.125 .. 0.375
      .OnComplete([&] { log.push_back("done@" + std::to_string(engine::Time::frameCount())); });
  // 0.5 for the first move, 0.25 for the interval and 0.25 for the second move. The joined scale
  // and the inserted move end inside that span, so they add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

  struct Row {
    float ax, ay, scale, bz;
  } rows[] = {
      {1, 0, 1.5f, 0},  // 0.125
      {2, 0, 2, 0.5f},  // 0.25
      {3, 0, 2, 1},     // 0.375
      {4, 0, 2, 1},     // 0.5
      {4, 0, 2, 1},     // 0.625
      {4, 0, 2, 1},     // 0.75: the callback, and the second move starts
      {4, 1, 2, 1},     // 0.875
      {4, 2, 2, 1},     // 1.0
  };
  // One frame of 0.125 s per row. The inserted move starts at 0.125, so b is still at 0 in the
  // first row and halfway in the second.
  for (size_t i = 0; i < std::size(rows); ++i) {
    Step(1, kDt);
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_NEAR(a->position().x, rows[i].ax, 1e-5f);
    EXPECT_NEAR(a->position().y, rows[i].ay, 1e-5f);
    EXPECT_NEAR(a->localScale().x, rows[i].scale, 1e-5f);
    EXPECT_NEAR(b->localPosition().z, rows[i].bz, 1e-5f);
  }
  // The callback sits at 0.75 s, which is frame 6, and the end at 1 s is frame 8. Both numbers
  // rely on the first stepped frame being counted as 1.
  EXPECT_EQ(log, (std::vector<std::string>{"cb@6", "done@8"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedTweensReadTheirStartWhenTheSequenceReachesThem) {
  Transform* a = MakeObject();
  Sequence s = DOTween::Sequence();
  s.Append(engine::DOMoveX(a, 5, 0.25f).SetEase(Ease::Linear))
      .Append(engine::DOMoveX(a, 0, 0.25f).SetEase(Ease::Linear));
  // 0.375 s is halfway through the second move. Had that move read its start when it was created,
  // at x = 0, it would run from 0 to 0 and x would be 0 here instead of 2.5.
  Step(3, kDt);
  EXPECT_NEAR(a->position().x, 2.5f, 1e-5f) << "the second move starts at the first one's end";
  Step(1, kDt);
  EXPECT_EQ(a->position().x, 0.0f);
}

TEST_F(TweenTest, NestedDelayAndSequenceDelayShiftTheTimeline) {
  Transform* a = MakeObject();
  Sequence s = DOTween::Sequence();
  s.Append(engine::DOMoveX(a, 4, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f)).SetDelay(0.25f);
  // The child's delay is part of the sequence's length (0.25 + 0.5), but the sequence's own delay
  // is not.
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  // After 0.5 s both delays have just run out and nothing has moved yet; the next 0.25 s is half
  // of the move.
  Step(4, kDt);
  EXPECT_EQ(a->position().x, 0.0f);
  Step(2, kDt);
  EXPECT_NEAR(a->position().x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, SequenceLoopsRestartTheirChildrenAndCallbacks) {
  Transform* a = MakeObject();
  int calls = 0, childCompletes = 0;
  Sequence s = DOTween::Sequence();
  s.Append(engine::DOMoveX(a, 4, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++childCompletes; }))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2);
  // 0.625 s is one full pass of 0.5 s plus 0.125 s of the second, so x has gone back to 0 and
  // reached 1. The callback at the end of the first pass has run once.
  Step(5, kDt);
  EXPECT_NEAR(a->position().x, 1.0f, 1e-5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(childCompletes, 1);
  Step(3, kDt);
  EXPECT_EQ(a->position().x, 4.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(childCompletes, 2);
  EXPECT_FALSE(s.IsActive());

  Transform* b = MakeObject("B");
  DOTween::Sequence().Append(engine::DOMoveX(b, 4, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  // 0.75 s is halfway through the second pass, which runs from 4 back to 0 and so ends where the
  // object started.
  Step(6, kDt);
  EXPECT_NEAR(b->position().x, 2.0f, 1e-5f) << "the second pass runs backwards";
  Step(2, kDt);
  EXPECT_EQ(b->position().x, 0.0f);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensAndNestedTweensAreNotControlledAlone) {
  Transform* a = MakeObject();
  bool childKilled = false;
  Tween child = engine::DOMoveX(a, 4, 1.0f).OnKill([&] { childKilled = true; });
  Sequence s = DOTween::Sequence().Append(child).SetId("seq");
  Step(2, kDt);
  // Has no effect: once appended, the tween can be ended only through its sequence.
  child.Kill();
  EXPECT_TRUE(child.IsActive()) << "a nested tween belongs to its sequence";
  // The sequence and its nested tween count as one active tween, and killing by id likewise
  // returns 1.
  EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
  // The second argument completes the sequence before killing it, which is why x lands on 4
  // although only 0.25 s of the 1 s move has played.
  EXPECT_EQ(DOTween::Kill("seq", true), 1);
  EXPECT_EQ(a->position().x, 4.0f);
  EXPECT_FALSE(child.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(childKilled) << "nested tweens die with their sequence, silently";
}

TEST_F(TweenTest, ASequenceGoesOnWhenOneOfItsTargetsIsDestroyed) {
  engine::LogCapture logs;
  Transform* a = MakeObject("A");
  Transform* b = MakeObject("B");
  bool done = false;
  DOTween::Sequence().Append(engine::DOMoveX(a, 4, 0.25f)).Append(engine::DOMoveX(b, 4, 0.25f)).OnComplete([&] {
    done = true;
  });
  // The second move loses its target before its turn comes. The sequence must still run through
  // that slot and reach OnComplete, without logging an exception.
  engine::Destroy(b->gameObject());
  Step(5, kDt);
  EXPECT_TRUE(done);
  EXPECT_EQ(a->position().x, 4.0f);
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0u);
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnItsFirstFrame) {
  int calls = 0;
  DOTween::Sequence().AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
  // The timeline has no length, yet the appended callback and OnComplete must both run, and the
  // extra frame must not run either of them again.
  Step(2, kDt);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tween_tests

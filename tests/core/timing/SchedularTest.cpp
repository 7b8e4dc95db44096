/*
 * Checks Schedular, whose single object from Me() holds a list of items and ticks them each frame
 * of 0.25 s. Schedule takes a SchedularParameter and returns an id, and the later calls to pause,
 * move or remove an item go by that id or by a tag. Each tick adds the frame's time, reports the
 * share left, and completes the item once its delay is used up; a completed item leaves the list
 * unless it loops.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TimingTest.h"
#include "engine/core/Time.h"

namespace {

using Corvane::Core::Automation::Scheduling::Schedular;
using Corvane::Core::Automation::Scheduling::SchedularParameter;
using timing_tests::TimingTest;

class SchedularTest : public TimingTest {};

TEST_F(SchedularTest, ItemReportsTheShareLeftEachFrameAndCompletesOnce) {
  std::vector<float> left;
  int done = 0;
  Schedular* s = Schedular::Me();
  SchedularParameter p(
      1.0f, [&](float f) { left.push_back(f); }, [&] { ++done; }, "");
  s->Schedule(p);
  Frames(6);
  // The first report already has a frame's time taken off: 1 - 0.25 = 0.75. The completing frame
  // reports 0 before the item goes.
  EXPECT_EQ(left, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(s->items().empty());
}

TEST_F(SchedularTest, LoopingItemCompletesEveryPeriodAndPauseFreezesIt) {
  std::vector<int> doneFrames;
  Schedular* s = Schedular::Me();
  SchedularParameter p(2.0f, [&] { doneFrames.push_back(engine::Time::frameCount()); });
  p.isLooping = true;
  const int id = s->Schedule(p);
  Frames(16);
  EXPECT_EQ(doneFrames, (std::vector<int>{8, 16}));
  Frames(2);
  s->Pause(id);
  Frames(10);
  EXPECT_EQ(s->items().front()->_timeGone, 0.5f);
  s->Resume(id);
  Frames(6);
  // Frames 17 and 18 gathered 0.5 s, the pause covers frames 19 to 28, and the missing 1.5 s take
  // six more frames, up to 34.
  EXPECT_EQ(doneFrames, (std::vector<int>{8, 16, 34}));
}

TEST_F(SchedularTest, RealTimeItemsRunOnAtTimeScaleZeroScaledOnesStandStill) {
  engine::Time::set_timeScale(0);
  int realDone = 0, scaledDone = 0;
  Schedular* s = Schedular::Me();
  s->Schedule(SchedularParameter(1.0f, [&] { ++realDone; }));  // isRealTime by default
  SchedularParameter scaled(1.0f, [&] { ++scaledDone; });
  scaled.isRealTime = false;
  s->Schedule(scaled);
  Frames(8);
  EXPECT_EQ(realDone, 1);
  EXPECT_EQ(scaledDone, 0);
}

TEST_F(SchedularTest, ProgressCallsClampAndTickAtOnce) {
  std::vector<float> left;
  Schedular* s = Schedular::Me();
  const int id = s->Schedule(SchedularParameter(4.0f, [&](float f) { left.push_back(f); }));
  Frame();  // gone 0.25
  struct Step {
    const char* what;
    bool (*call)(Schedular*, int);
    float goneAfter;  // each call ticks once more, adding the last frame's 0.25 s
  };
  // The steps build on each other: 0.25 + 1 + 0.25 = 1.5; then 1.5 - 9 is held at 0 and the tick
  // makes it 0.25; Set gives 3 + 0.25; Reset gives 0 + 0.25.
  const Step steps[] = {
      {"increase 1", [](Schedular* x, int i) { return x->IncreaseProgress(i, 1.0f); }, 1.5f},
      {"decrease 9", [](Schedular* x, int i) { return x->DecreaseProgress(i, 9.0f); }, 0.25f},
      {"set 3",
       [](Schedular* x, int i) {
         x->Set(i, 3.0f);
         return true;
       },
       3.25f},
      {"reset",
       [](Schedular* x, int i) {
         x->Reset(i);
         return true;
       },
       0.25f},
  };
  for (const Step& step : steps) {
    const size_t before = left.size();
    EXPECT_TRUE(step.call(s, id)) << step.what;
    EXPECT_EQ(left.size(), before + 1) << step.what;
    EXPECT_EQ(s->items().front()->_timeGone, step.goneAfter) << step.what;
  }
  EXPECT_FALSE(s->IncreaseProgress(id + 1, 1.0f));
  EXPECT_FALSE(s->UpdateDelaySeconds(id + 1, 1.0f));
  // With 0.25 s gone, a delay cut to 0.5 s lets the item complete by the next frame.
  EXPECT_TRUE(s->UpdateDelaySeconds(id, 0.5f));
  Frame();
  EXPECT_TRUE(s->items().empty());
}

TEST_F(SchedularTest, RemovalsAndIds) {
  int done = 0;
  Schedular* s = Schedular::Me();
  SchedularParameter tagged(0.5f, [&] { ++done; });
  tagged.tag = "intro";
  EXPECT_EQ(s->Schedule(tagged), 1);
  // The same parameter object can be scheduled twice; each call makes an item with its own id.
  EXPECT_EQ(s->Schedule(tagged), 2);
  EXPECT_EQ(s->Schedule(SchedularParameter(0.5f, [&] { done += 10; })), 3);
  s->RemoveAllByTag("intro");
  Frames(4);
  EXPECT_EQ(done, 10);
  EXPECT_EQ(s->Schedule(SchedularParameter(0.5f, [&] { done += 100; })), 4);
  s->Remove(4);
  s->RemoveAll();
  Frames(4);
  EXPECT_EQ(done, 10);
  // Ids keep counting up after removals, so an old id never comes to mean a newer item here.
  EXPECT_EQ(s->Schedule(SchedularParameter(0.5f, [] {})), 5);
}

TEST_F(SchedularTest, CallbackFailuresGoToTheLoggingFront) {
  UseLoggingFront();
  int done = 0;
  SchedularParameter p(
      0.25f, [](float) { throw std::runtime_error("bar broke"); }, [&] { ++done; }, "");
  Schedular::Me()->Schedule(p);
  Frames(3);
  // The progress callback threw in the completing frame, and the completion still ran.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(logged, (timing_tests::Journal{"error|Schedular|10|Error: bar broke", "exception|Schedular|10|bar broke"}));
}

}  // namespace

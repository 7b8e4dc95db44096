/*
 * Checks the two CoroutineScheduler classes, the game's own and the in-house one, mostly through
 * typed tests that run the same body on each. Their static calls start routines on a scheduler
 * object in the scene and return a Coroutine handle, which Stop accepts and IsRunning queries. The
 * tests then step frames of 0.25 s and compare when the actions ran. Where the twins differ, in
 * how a throwing loop is logged, how the scheduler object is found and what happens at application
 * quit, plain TimingTest cases spell the difference out.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TimingTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using timing_tests::TimingTest;
using InHouseScheduler = Corvane::Engine::CoroutineSystem::CoroutineScheduler;

// The scheduling calls are the same on both twins.
template <class S>
class BothSchedulersTest : public TimingTest {};
using Twins = ::testing::Types<CoroutineScheduler, InHouseScheduler>;
// Every TYPED_TEST below is run once per twin, with TypeParam as the scheduler. The fixture base
// depends on that type, so inherited members must be reached through this->.
TYPED_TEST_SUITE(BothSchedulersTest, Twins);

TYPED_TEST(BothSchedulersTest, NextFrameActionsNeverRunInTheCallingFrame) {
  int scheduled = 0, nextFrame = 0;
  TypeParam::Schedule([&] { ++scheduled; }, 0.0f);
  TypeParam::RunInNextFrame([&] { ++nextFrame; });
  // Even a delay of zero is put off to the next frame, so a caller can finish its own work before
  // the action runs.
  EXPECT_EQ(scheduled + nextFrame, 0);
  this->Frame();
  EXPECT_EQ(scheduled, 1);
  EXPECT_EQ(nextFrame, 1);
  this->Frames(3);
  EXPECT_EQ(scheduled, 1);
  EXPECT_EQ(nextFrame, 1);
}

TYPED_TEST(BothSchedulersTest, LoopingScheduleRunsEveryPeriodOfItsClock) {
  struct Case {
    const char* name;
    bool isRealTime;
    float timeScale;
    std::vector<float> expectedRuns;  // unscaled seconds at which the action ran
  };
  const std::vector<Case> cases = {
      {"scaled", false, 1.0f, {2.0f, 4.0f, 6.0f}},
      {"scaled while paused", false, 0.0f, {}},
      {"real time while paused", true, 0.0f, {2.0f, 4.0f, 6.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new engine: the expected times count from an unscaled clock at 0, and a
    // loop left from the previous case must not run on.
    this->TearDown();
    this->SetUp();
    engine::Time::set_timeScale(c.timeScale);
    std::vector<float> runs;
    engine::Coroutine handle =
        TypeParam::Schedule([&] { runs.push_back(engine::Time::unscaledTime()); }, 2.0f, c.isRealTime, true);
    this->Frames(26);  // 6.5 s
    // Exact comparison of floats works because 0.25 s steps add up without rounding.
    EXPECT_EQ(runs, c.expectedRuns);
    // A paused loop has not run at all, yet its routine is still alive and waiting.
    EXPECT_TRUE(handle.IsRunning());
  }
}

TYPED_TEST(BothSchedulersTest, RoutinesWaitingTheSameDelayShareOneCachedWait) {
  int first = 0, second = 0;
  TypeParam::Schedule([&] { ++first; }, 1.0f);
  this->Frame();
  TypeParam::Schedule([&] { ++second; }, 1.0f);
  // The same delay in real time needs a wait of its own, which makes the second cache entry.
  TypeParam::Schedule([] {}, 1.0f, true);
  auto* scheduler = engine::FindObjectOfType<TypeParam>();
  ASSERT_NE(scheduler, nullptr);
  EXPECT_EQ(&scheduler->GetWaitForSeconds(1.0f), &scheduler->GetWaitForSeconds(1.0f));
  EXPECT_EQ(scheduler->cachedWaitCount(), 2u);  // one per clock

  // Each routine still waits its full delay from when it began.
  this->Frames(3);
  // The first routine began in frame 0 and is due in frame 4; the second began in frame 1 and is
  // due in frame 5. The shared wait must therefore not carry one routine's start time over to the
  // other.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  this->Frame();
  EXPECT_EQ(second, 1);
}

TYPED_TEST(BothSchedulersTest, StopEndsARoutineAndIgnoresEmptyOrFinishedHandles) {
  int runs = 0;
  engine::Coroutine once = TypeParam::RunInNextFrame([] {});
  engine::Coroutine loop = TypeParam::Schedule([&] { ++runs; }, 0.0f, false, true);
  this->Frames(2);
  EXPECT_FALSE(once.IsRunning());
  TypeParam::Stop(once);
  TypeParam::Stop(engine::Coroutine());
  // A loop with zero delay runs once per frame, so two frames give two runs; stopping the finished
  // and the empty handle did not disturb it.
  EXPECT_EQ(runs, 2);
  TypeParam::Stop(loop);
  this->Frames(2);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(loop.IsRunning());
}

TYPED_TEST(BothSchedulersTest, EndOfFrameActionRunsAfterTheFrameThatAskedForIt) {
  std::vector<std::string> order;
  TypeParam::RunInNextFrame([&] {
    order.push_back("update " + std::to_string(engine::Time::frameCount()));
    // Asked for from inside an update of frame 1, the action still runs at the end of that same
    // frame, not of frame 2.
    TypeParam::RunAfterEndOfFrame([&] { order.push_back("end of " + std::to_string(engine::Time::frameCount())); });
  });
  this->Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"update 1", "end of 1"}));
}

TYPED_TEST(BothSchedulersTest, ConditionActionRunsOnceWhenThePredicateFirstHolds) {
  bool ready = false;
  int runs = 0, tests = 0;
  engine::Coroutine handle = TypeParam::WaitUntil([&] { ++runs; },
                                                  [&] {
                                                    ++tests;
                                                    return ready;
                                                  });
  this->Frames(3);
  EXPECT_EQ(runs, 0);
  // The count also shows that the predicate is not tested at the call itself, which would make it
  // 4.
  EXPECT_EQ(tests, 3);  // once a frame
  ready = true;
  this->Frames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(handle.IsRunning());
}

TYPED_TEST(BothSchedulersTest, UncaughtFailuresOfEndOfFrameAndConditionActionsEndTheirRoutine) {
  engine::LogCapture log;
  engine::Coroutine end = TypeParam::RunAfterEndOfFrame([] { throw std::runtime_error("end failed"); });
  // The predicate holds from the start, so the action throws at the first test.
  engine::Coroutine cond = TypeParam::WaitUntil([] { throw std::runtime_error("cond failed"); }, [] { return true; });
  this->Frames(2);
  EXPECT_FALSE(end.IsRunning());
  EXPECT_FALSE(cond.IsRunning());
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "end failed"));
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "cond failed"));
}

TYPED_TEST(BothSchedulersTest, SchedulerSurvivesSceneLoads) {
  // The scene builder creates nothing, so the scheduler found after the load cannot come from the
  // new scene.
  engine::SceneManager::RegisterScene("City1", [] {});
  int runs = 0;
  TypeParam::Schedule([&] { ++runs; }, 1.0f);
  engine::SceneManager::LoadScene("City1");
  this->Frames(5);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(engine::FindObjectOfType<TypeParam>(), nullptr);
}

// A looping action that throws every time is logged each time and carries on:
// the game's twin writes a warning, the in-house twin an exception.
TEST_F(TimingTest, ThrowingLoopingActionIsLoggedEachTimeAndKeepsRunning) {
  struct Case {
    const char* name;
    // Default arguments do not travel through a function pointer, so the call below must pass all
    // four.
    engine::Coroutine (*schedule)(std::function<void()>, float, bool, bool);
    void (*stop)(const engine::Coroutine&);
    engine::LogType type;
  };
  const Case cases[] = {
      {"game", &CoroutineScheduler::Schedule, &CoroutineScheduler::Stop, engine::LogType::Warning},
      {"in-house", &InHouseScheduler::Schedule, &InHouseScheduler::Stop, engine::LogType::Exception},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    int calls = 0;
    engine::Coroutine handle = c.schedule(
        [&] {
          ++calls;
          throw std::runtime_error("stove on fire");
        },
        0.5f, false, true);
    Frames(6);  // 1.5 s
    EXPECT_EQ(calls, 3);
    // One entry of the expected type per failing run: the 0.5 s period fits three times into 1.5
    // s.
    EXPECT_EQ(log.Count(c.type), 3u);
    EXPECT_TRUE(log.Contains(c.type, "stove on fire"));
    EXPECT_TRUE(handle.IsRunning());
    // Both cases share one engine, so the loop has to stop before calls goes out of scope;
    // otherwise the next case's frames would run it on a dead variable.
    c.stop(handle);
  }
}

TEST_F(TimingTest, GameSchedulerIsTheSceneObjectOfItsNameOrOneAlreadyInTheScene) {
  CoroutineScheduler::RunInNextFrame([] {});
  auto* made = engine::FindObjectOfType<CoroutineScheduler>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "CoroutineScheduler");

  TearDown();
  SetUp();
  // The scheduler is placed by hand before the first static call, which must then adopt it instead
  // of making a second one.
  auto* placed = engine::GameObject::Create("Managers")->AddComponent<CoroutineScheduler>();
  CoroutineScheduler::RunInNextFrame([] {});
  EXPECT_EQ(engine::FindObjectsOfType<CoroutineScheduler>().size(), 1u);
  EXPECT_EQ(CoroutineScheduler::Instance(), placed);
}

TEST_F(TimingTest, InHouseSchedulerHasNoInstanceOnceTheApplicationQuits) {
  int runs = 0;
  engine::Coroutine handle = InHouseScheduler::Schedule([&] { ++runs; }, 0.0f, false, true);
  InHouseScheduler* me = InHouseScheduler::Me();
  ASSERT_NE(me, nullptr);
  // Called directly, so the engine itself keeps running and the frames below can show what is left
  // of the scheduler.
  me->OnApplicationQuit();

  engine::LogCapture log;
  InHouseScheduler::Stop(handle);  // nothing to stop it on
  Frame();
  // The loop ran in this frame although Stop was called: without an instance, Stop returns quietly
  // and leaves the routine alone, while starting a new one throws.
  EXPECT_EQ(runs, 1);
  try {
    InHouseScheduler::RunInNextFrame([] {});
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "Corvane.Engine.CoroutineSystem.CoroutineScheduler has no instance once the application is quitting; "
                 "the routine was not started.");
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Corvane.Engine.CoroutineSystem.CoroutineScheduler"));
}

}  // namespace

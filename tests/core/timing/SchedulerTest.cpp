/*
 * Checks Scheduler and SchedulerLocal, which keep timers, alarms and chains in static lists that a
 * service object walks once per frame. Timers add up frame time and alarms compare their end with
 * the server clock; both report what is left and then test for completion. Schedule puts an entry
 * in its list, makes the service object if there is none, and returns a shared handle through
 * which a test can pause, move, end or delete the entry. Frames last 0.25 s and callbacks note
 * frame numbers, so the expected values also pin down the order of work inside a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TimingTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using timing_tests::TimingTest;
using Utilities::Scheduler;
using Utilities::SchedulerLocal;

class SchedulerTest : public TimingTest {};

TEST_F(SchedulerTest, TimerReportsTheShareLeftEveryFrameAndCompletesAfterItsLength) {
  std::vector<float> progress;
  int done = 0;
  auto timer = Scheduler::Schedule(
      2.0f, [&](float p) { progress.push_back(p); }, [&] { ++done; });
  Frames(8);
  // A pass reports first and counts afterwards, so frame 1 still shows the full share of 1.0, and
  // a 2 s timer needs a ninth frame to complete.
  EXPECT_EQ(progress, (std::vector<float>{1.0f, 0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f}));
  EXPECT_EQ(done, 0);
  Frame();  // the completing frame reports its last value first
  EXPECT_EQ(progress.back(), 0.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(timer->InProgress);
  EXPECT_TRUE(Scheduler::TimersList.empty());
  Frames(4);
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, PausableTimersStandStillAtTimeScaleZeroOthersRunOn) {
  engine::Time::set_timeScale(0);
  int pausableDone = 0, realDone = 0;
  // The fourth argument makes a timer pausable: true follows the scaled clock, false keeps
  // counting at time scale zero.
  Scheduler::Schedule(
      1.0f, {}, [&] { ++pausableDone; }, true);
  Scheduler::Schedule(
      1.0f, {}, [&] { ++realDone; }, false);
  Frames(12);
  EXPECT_EQ(pausableDone, 0);
  EXPECT_EQ(realDone, 1);
  EXPECT_EQ(Scheduler::TimersList.front()->Timer, 0.0f);
}

TEST_F(SchedulerTest, AtMostOneTimerCompletesPerFrameEarliestFirst) {
  std::vector<std::string> events;
  auto a = Scheduler::Schedule(1.0f, {}, [&] { events.push_back("a@" + std::to_string(engine::Time::frameCount())); });
  auto b = Scheduler::Schedule(1.0f, {}, [&] { events.push_back("b@" + std::to_string(engine::Time::frameCount())); });
  auto c = Scheduler::Schedule(3.0f);
  Frames(6);
  // Both timers are full after frame 4. Completing a ends the pass of frame 5, so b has to wait
  // for frame 6.
  EXPECT_EQ(events, (std::vector<std::string>{"a@5", "b@6"}));
  // In frames 5 and 6 the pass ended before c: it did not count those frames.
  EXPECT_EQ(c->Timer, 1.0f);
}

TEST_F(SchedulerTest, TimerOfLengthZeroCompletesInItsFirstFrame) {
  std::vector<float> progress;
  int done = 0;
  Scheduler::Schedule(
      0.0f, [&](float p) { progress.push_back(p); }, [&] { ++done; });
  Frame();
  EXPECT_EQ(done, 1);
  // The share left is a plain 0 for a length of zero, where dividing time by length would give no
  // usable number.
  EXPECT_EQ(progress, std::vector<float>{0.0f});
}

TEST_F(SchedulerTest, PausedTimerHoldsAndKeepsReportingTheSameValue) {
  std::vector<float> progress;
  auto timer = Scheduler::Schedule(2.0f, [&](float p) { progress.push_back(p); });
  Frames(2);
  timer->PauseTimer();
  Frames(3);
  // Two passes counted 0.5 s before the pause, so the paused passes repeat (2 - 0.5) / 2 = 0.75.
  EXPECT_EQ(progress, (std::vector<float>{1.0f, 0.875f, 0.75f, 0.75f, 0.75f}));
  timer->ResumeTimer();
  Frame();
  // The first pass after resuming reports before it counts, so the change shows one frame later.
  EXPECT_EQ(progress.back(), 0.75f);
  Frame();
  EXPECT_EQ(progress.back(), 0.625f);
}

TEST_F(SchedulerTest, UpdateTimerMovesByAShareOfTheLengthWithinBounds) {
  struct Case {
    float at, boost, expected;
  };
  // The boost is a share of Length, added to the time gone and held between 0 and Length: 3 + 0.5
  // * 10 = 8, while 9 + 0.25 * 10 = 11.5 is cut to 10.
  const Case cases[] = {{3, 0.5f, 8}, {3, -2, 0}, {8, -2, 0}, {3, 2, 10}, {3, 0, 3}, {9, 0.25f, 10}};
  for (const Case& c : cases) {
    // Built directly rather than through Schedule, so no pass counts time on it between the two
    // calls.
    Scheduler::TimerInstance timer;
    timer.Length = 10;
    timer.Timer = c.at;
    timer.UpdateTimer(c.boost);
    EXPECT_EQ(timer.Timer, c.expected) << "at " << c.at << " boost " << c.boost;
  }
}

TEST_F(SchedulerTest, EndTimerCompletesAtTheNextPass) {
  int done = 0;
  auto timer = Scheduler::Schedule(100.0f, {}, [&] { ++done; });
  Frame();
  timer->EndTimer();
  Frame();
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, AlarmReportsOncePerFrequencyPeriodThenCompletesAfterItsEnd) {
  struct Report {
    int frame;
    double left;
    float progress;
    // Needed to compare whole vectors of reports below.
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> reports;
  double lastLeft = -1;
  int doneFrame = 0;
  const DateTime start = server->now;
  auto alarm = Scheduler::Schedule(
      start, start.AddSeconds(3), [&](TimeSpan left) { lastLeft = left.TotalSeconds(); },
      [&](float p) {
        reports.push_back({engine::Time::frameCount(), lastLeft, p});
      },
      [&] { doneFrame = engine::Time::frameCount(); }, 1.0f);
  Frames(20);
  // More than 1 s must gather: with 0.25 s frames a report every fifth frame.
  EXPECT_EQ(reports, (std::vector<Report>{{6, 1.5, 0.5f}, {11, 0.25, 0.25f / 3}, {16, 0, 0.0f}}));
  // The end was reached in frame 12, but completion is tested only when a report is due, so an
  // alarm can finish late by up to its reporting period.
  EXPECT_EQ(doneFrame, 16);
  EXPECT_FALSE(alarm->InProgress);
  EXPECT_TRUE(Scheduler::AlarmsList.empty());
}

TEST_F(SchedulerTest, AlarmsMeasureOnTheServerClockAndRunOnWhilePaused) {
  engine::Time::set_timeScale(0);
  // The device clock is years away from the server clock; only the latter counts.
  auto alarm = Scheduler::Schedule(server->now, server->now.AddSeconds(2));
  EXPECT_EQ(alarm->Span(), TimeSpan::FromSeconds(2));
  // Read after Span(), which may itself consult the server clock, so that the later comparison
  // counts only reads made during the frames.
  int reads = server->reads;
  int done = 0;
  // The handle shares the scheduled alarm, so a callback or frequency set after Schedule still
  // takes effect.
  alarm->OnDone = [&] { ++done; };
  alarm->Frequency = 0.0f;
  Frames(10);
  EXPECT_GT(server->reads, reads);
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, AlarmWhoseEndHasPassedReportsZeroOnceAndCompletesInThatReport) {
  std::vector<double> left;
  std::vector<float> progress;
  int done = 0;
  Scheduler::Schedule(
      server->now.AddSeconds(-60), server->now.AddSeconds(-1), [&](TimeSpan t) { left.push_back(t.TotalSeconds()); },
      [&](float p) { progress.push_back(p); }, [&] { ++done; }, 1.0f);
  Frames(5);
  // Even an alarm that is long over waits for its first report, due in frame 6 at a frequency of 1
  // s.
  EXPECT_TRUE(left.empty());
  Frame();
  EXPECT_EQ(left, std::vector<double>{0});
  EXPECT_EQ(progress, std::vector<float>{0});
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, EndAlarmCompletesAtTheNextReport) {
  int done = 0;
  // With a frequency of 0 each frame after the first can report, so the frame after EndAlarm is
  // enough to complete.
  auto alarm = Scheduler::Schedule(
      server->now, server->now.AddSeconds(3600), {}, {}, [&] { ++done; }, 0.0f);
  Frames(3);
  alarm->EndAlarm();
  Frame();
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, UpdateAlarmMovesTheEndByWholeSeconds) {
  auto alarm = Scheduler::Schedule(server->now, server->now.AddSeconds(30));
  alarm->UpdateAlarm(-10);
  // No frame passes in this test, so the server clock stands still and the spans are exact: 30 -
  // 10 = 20, then 20 + 5 = 25.
  EXPECT_EQ(alarm->Span(), TimeSpan::FromSeconds(20));
  alarm->UpdateAlarm(5);
  EXPECT_EQ(alarm->Span(), TimeSpan::FromSeconds(25));
}

TEST_F(SchedulerTest, DeletedTimersAndAlarmsNeverCallTheirCompletion) {
  int done = 0;
  auto timer = Scheduler::Schedule(0.5f, {}, [&] { ++done; });
  // This alarm is already at its end when scheduled, so only the deletion keeps its completion
  // from running.
  auto alarm = Scheduler::Schedule(
      server->now, server->now, {}, {}, [&] { ++done; }, 0.0f);
  timer->DeleteTimer();
  alarm->DeleteAlarm();
  Frames(8);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(Scheduler::TimersList.empty());
  EXPECT_TRUE(Scheduler::AlarmsList.empty());
}

TEST_F(SchedulerTest, CallbackFailuresAreLoggedAndThePassGoesOn) {
  engine::LogCapture log;
  int done = 0;
  Scheduler::Schedule(
      0.25f, [](float) { throw std::runtime_error("progress failed"); }, [&] { ++done; });
  Scheduler::Schedule(0.25f, {}, [] { throw std::runtime_error("done failed"); });
  auto alarm = Scheduler::Schedule(
      server->now, server->now, [](TimeSpan) { throw std::runtime_error("report failed"); }, {}, [&] { ++done; }, 0.0f);
  // Two timers are due at once but only one completes per pass: the first goes in frame 2, the
  // second in frame 3.
  Frames(4);
  // One count comes from the first timer and one from the alarm; the second timer's completion
  // throws instead of counting.
  EXPECT_EQ(done, 2);                          // a failing progress does not stop the completion test
  EXPECT_TRUE(Scheduler::TimersList.empty());  // a failing OnDone still removes its timer
  EXPECT_FALSE(alarm->InProgress);             // a failing report still reaches the completion test
  for (const char* text : {"progress failed", "done failed", "report failed"})
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, text)) << text;
}

TEST_F(SchedulerTest, CallbackDeletingAnEarlierTimerMakesTheNextOneMissThatFrame) {
  // Declared ahead of the lambda, which captures it by reference and empties it after the deletion
  // so that later passes delete nothing.
  std::shared_ptr<Scheduler::TimerInstance> first;
  first = Scheduler::Schedule(10.0f);
  auto deleter = Scheduler::Schedule(10.0f, [&](float) {
    if (first) first->DeleteTimer();
    first.reset();
  });
  auto third = Scheduler::Schedule(10.0f);
  Frame();
  // The deleter's own count for the frame is not lost, although the list shifts under the pass
  // during its callback.
  EXPECT_EQ(deleter->Timer, 0.25f);
  EXPECT_EQ(third->Timer, 0.0f);  // moved into the deleter's place and was not visited
  Frame();
  EXPECT_EQ(third->Timer, 0.25f);
}

TEST_F(SchedulerTest, ChainRunsItsTimersInTurnThenCompletesTheFrameAfter) {
  std::vector<std::string> events;
  auto note = [&](const char* what) {
    // what is a parameter that is gone once note returns, so the inner lambda copies the pointer;
    // events lives as long as the test and is captured by reference.
    return [&events, what] { events.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount())); };
  };
  auto chain = std::make_shared<Scheduler::ChainScheduler>();
  chain->Add(Scheduler::Schedule(0.5f, {}, note("a")));
  // Both timers are scheduled up front, yet b must not count while a runs; the chain holds it back
  // until its turn.
  chain->Add(Scheduler::Schedule(0.5f, {}, note("b")));
  chain->Execute(note("chain"));
  Frames(10);
  // a: counts frames 1-2, completes in 3; b starts counting in 4, completes in
  // 6; the chain completes in 7.
  EXPECT_EQ(events, (std::vector<std::string>{"a@3", "b@6", "chain@7"}));
  EXPECT_TRUE(Scheduler::ChainSchedulers.empty());
}

TEST_F(SchedulerTest, ChainWhoseTimerIsDeletedIsCancelledWithItsRemainingTimers) {
  int completed = 0, timerDone = 0;
  auto chain = std::make_shared<Scheduler::ChainScheduler>();
  auto first = Scheduler::Schedule(0.5f, {}, [&] { ++timerDone; });
  chain->Add(first);
  chain->Add(Scheduler::Schedule(0.5f, {}, [&] { ++timerDone; }));
  chain->Execute([&] { ++completed; });
  Frame();
  // Deleting differs from ending: the timer never completes, so the chain cannot go on and takes
  // its waiting second timer with it.
  first->DeleteTimer();
  Frames(10);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(timerDone, 0);
  EXPECT_TRUE(Scheduler::ChainSchedulers.empty());
  EXPECT_TRUE(Scheduler::TimersList.empty());
}

TEST_F(SchedulerTest, ChainEndBringsEveryTimerToItsEnd) {
  int completed = 0;
  auto chain = std::make_shared<Scheduler::ChainScheduler>();
  chain->Add(Scheduler::Schedule(100.0f));
  chain->Add(Scheduler::Schedule(100.0f));
  chain->Execute([&] { ++completed; });
  // End brings the timers to their end instead of deleting them, so the chain counts as finished
  // and its completion runs. The six frames leave room for the timers to complete in turn,
  // followed by the chain.
  chain->End();
  Frames(6);
  EXPECT_EQ(completed, 1);
}

TEST_F(SchedulerTest, EmptyChainCannotBeExecuted) {
  auto chain = std::make_shared<Scheduler::ChainScheduler>();
  try {
    chain->Execute([] {});
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "A chain needs at least one timer before it is executed.");
  }
  // The refused chain was not put in the list, so no later pass meets a chain without timers.
  EXPECT_TRUE(Scheduler::ChainSchedulers.empty());
}

TEST_F(SchedulerTest, SceneChangeKeepsOnlyWhatWasMadeToSurviveIt) {
  engine::SceneManager::RegisterScene("City2", [] {});
  // Each callback adds its own power of ten, so the digits of done tell exactly which of them ran.
  int done = 0;
  Scheduler::Schedule(
      1.0f, {}, [&] { ++done; }, true, false);
  Scheduler::Schedule(1.0f, {}, [&] { done += 10; });
  Scheduler::Schedule(
      server->now, server->now.AddSeconds(1), {}, {}, [&] { done += 100; }, 0.01f, false);
  Scheduler::Schedule(server->now, server->now.AddSeconds(1), {}, {}, [&] { done += 1000; });
  SchedulerLocal::Schedule(1.0f, {}, [&] { done += 10000; });
  SchedulerLocal::Schedule(server->now, server->now.AddSeconds(1), {}, {}, [&] { done += 100000; });
  // A chain whose timers go with the scene is cancelled, not left waiting.
  auto chain = std::make_shared<Scheduler::ChainScheduler>();
  chain->Add(Scheduler::Schedule(1.0f));
  chain->Execute([&] { done += 1000000; });
  engine::SceneManager::LoadScene("City2");
  Frame();
  EXPECT_EQ(Scheduler::TimersList.size(), 1u);
  EXPECT_EQ(Scheduler::AlarmsList.size(), 1u);
  EXPECT_TRUE(SchedulerLocal::TimersList.empty());
  EXPECT_TRUE(SchedulerLocal::AlarmsList.empty());
  Frames(8);
  // 1 from the surviving timer plus 100 from the surviving alarm; any other digit would mean an
  // entry of the old scene completed.
  EXPECT_EQ(done, 101);
  EXPECT_TRUE(Scheduler::ChainSchedulers.empty());
  EXPECT_TRUE(Scheduler::Instance);  // the service object itself survived
}

TEST_F(SchedulerTest, SchedulerLocalAlarmsMeasureInLocalTime) {
  clock().SetLocalOffsetSeconds(2 * 3600);
  // The server clock reports UTC; SchedulerLocal turns it into local time, so
  // an end given in local time is 30 s away for it and 2 h 30 s for Scheduler.
  const DateTime localEnd = server->now.ToLocalTime().AddSeconds(30);
  auto local = SchedulerLocal::Schedule(server->now.ToLocalTime(), localEnd);
  auto plain = Scheduler::Schedule(server->now, localEnd);
  EXPECT_EQ(local->Span(), TimeSpan::FromSeconds(30));
  EXPECT_EQ(plain->Span(), TimeSpan::FromSeconds(2 * 3600 + 30));
  // A server value already in local kind is taken as it is.
  server->now = DateTime::SpecifyKind(server->now.ToLocalTime(), engine::DateTimeKind::Local);
  // Converting a second time would move the current time two hours further on and leave a span of
  // 30 s minus two hours.
  EXPECT_EQ(local->Span(), TimeSpan::FromSeconds(30));
}

TEST_F(SchedulerTest, ServiceObjectIsMadeOnceAndReplacedOnlyAfterItIsGone) {
  EXPECT_FALSE(Scheduler::Instance);
  Scheduler::Schedule(5.0f);
  ASSERT_TRUE(Scheduler::Instance);
  // A raw pointer kept for comparison and for destroying the object; it must not be used after the
  // frame that follows Destroy.
  Scheduler* first = Scheduler::Instance.get();
  EXPECT_EQ(first->gameObject()->name(), "Scheduler");
  Scheduler::Schedule(5.0f);
  EXPECT_EQ(Scheduler::Instance.get(), first);

  // A second copy destroys itself and never runs a pass.
  engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Scheduler");
  copy->AddComponent<Scheduler>();
  Frame();
  EXPECT_FALSE(copy);
  // One pass gives 0.25; a pass run by the copy as well would have made it 0.5.
  EXPECT_EQ(Scheduler::TimersList.front()->Timer, 0.25f);

  // The lists outlive the object; the next Schedule makes a new one that
  // carries on with them.
  engine::Destroy(first->gameObject());
  Frame();
  EXPECT_FALSE(Scheduler::Instance);
  Scheduler::Schedule(5.0f);
  ASSERT_TRUE(Scheduler::Instance);
  EXPECT_EQ(Scheduler::TimersList.size(), 3u);
  Frame();
  EXPECT_EQ(Scheduler::TimersList.front()->Timer, 0.75f);  // the old object's last pass, then the new one's

  // Quitting clears Instance at once, without waiting for a frame.
  Scheduler::Instance->OnApplicationQuit();
  EXPECT_FALSE(Scheduler::Instance);
}

}  // namespace

/*
 * Drives AutoTimer through engine frames of 0.25 s and checks what its observers hear and in which
 * frame. Start reports at once in the calling frame; a routine then reports after each interval
 * until the count ends, the timer is stopped, disposed or destroyed, or an observer throws.
 * Observer stores each report with its frame number, so expected values are (frame, seconds) pairs
 * counted from frame 0. The timer is given plain pointers, so every test declares its observers
 * before the timer and they outlive it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TimingTest.h"
#include "core/timing/AutoTimer.h"
#include "engine/core/Time.h"

namespace {

using engine::TimeSpan;
using timing_tests::TimingTest;

// Keeps (frame, whole seconds reported).
struct Observer : ITimeable {
  void OnElapsed(TimeSpan t) override { reports.emplace_back(engine::Time::frameCount(), t.TotalSeconds()); }
  std::vector<std::pair<int, double>> reports;
};

struct ThrowingObserver : ITimeable {
  void OnElapsed(TimeSpan) override { throw std::runtime_error("observer failed"); }
};

using Reports = std::vector<std::pair<int, double>>;

class AutoTimerTest : public TimingTest {};

TEST_F(AutoTimerTest, CountdownReportsEachIntervalThenZeroTwiceAndEnds) {
  Observer first, second;
  AutoTimer timer;
  timer.AddObserver(&first);
  timer.AddObserver(&second);
  timer.Start(TimeSpan::FromSeconds(3));
  EXPECT_TRUE(timer.Enabled());
  // Frames of 0.25 s: one frame after the first report, then every 4 frames.
  Frames(20);
  // The count reaches 0 in frame 13, and one more full interval passes before the routine ends
  // with a second 0 in frame 17.
  const Reports expected = {{0, 3}, {5, 2}, {9, 1}, {13, 0}, {17, 0}};
  EXPECT_EQ(first.reports, expected);
  EXPECT_EQ(second.reports, expected);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(AutoTimerTest, ResetStartsAgainFromTheStartingValueAndReportsAtOnce) {
  Observer o;
  AutoTimer timer;
  timer.AddObserver(&o);
  timer.Start(TimeSpan::FromSeconds(3));
  Frames(6);
  timer.Reset();
  Frames(5);
  // Reset in frame 6 drops the interval under way, which would have reported 1 in frame 9: it
  // reports 3 at once and 2 five frames later, as after a fresh Start.
  EXPECT_EQ(o.reports, (Reports{{0, 3}, {5, 2}, {6, 3}, {11, 2}}));
  EXPECT_EQ(timer.currentTimeSpan(), TimeSpan::FromSeconds(2));
}

TEST_F(AutoTimerTest, CountUpNeverEndsByItself) {
  Observer o;
  AutoTimer timer;
  timer.AddObserver(&o);
  timer.Start(TimeSpan::Zero, 0.5f, TimerOptions::Increment);
  Frames(400);  // 100 s
  ASSERT_FALSE(o.reports.empty());
  EXPECT_GT(o.reports.back().second, 90.0);
  EXPECT_TRUE(timer.IsRunning());
}

TEST_F(AutoTimerTest, StopFreezesTheCountAndPausedTimeScaleHoldsIt) {
  Observer o;
  AutoTimer timer;
  timer.AddObserver(&o);
  timer.Start(TimeSpan::FromSeconds(10));
  engine::Time::set_timeScale(0);
  Frames(20);
  EXPECT_EQ(o.reports.size(), 1u);  // scaled waits stand still
  engine::Time::set_timeScale(1);
  // Four frames are enough here, not five, because the extra frame after the first report already
  // went by during the pause.
  Frames(4);
  EXPECT_EQ(o.reports.back().second, 9.0);
  timer.Stop();
  Frames(20);
  EXPECT_EQ(o.reports.back().second, 9.0);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.currentTimeSpan(), TimeSpan::FromSeconds(9));
}

TEST_F(AutoTimerTest, ThrowingObserverEndsTheTimerWithTheFailureLogged) {
  engine::LogCapture log;
  Observer late;
  ThrowingObserver bad;
  AutoTimer timer;
  timer.AddObserver(&bad);
  timer.AddObserver(&late);
  timer.Start(TimeSpan::FromSeconds(3));
  Frames(8);
  EXPECT_FALSE(timer.IsRunning());
  // The order of registration matters: bad throws during the first report, before late has its
  // turn.
  EXPECT_TRUE(late.reports.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "observer failed"));
}

TEST_F(AutoTimerTest, RemovedObserverHearsNothingMore) {
  Observer kept, removed;
  AutoTimer timer;
  timer.AddObserver(&kept);
  timer.AddObserver(&removed);
  timer.Start(TimeSpan::FromSeconds(3));
  timer.RemoveObserver(&removed);
  Frames(5);
  // The one report came from Start itself, before the removal.
  EXPECT_EQ(removed.reports.size(), 1u);
  EXPECT_EQ(kept.reports.size(), 2u);
}

TEST_F(AutoTimerTest, DisposedTimerRefusesToStartAgain) {
  Observer o;
  AutoTimer timer;
  timer.AddObserver(&o);
  timer.Start(TimeSpan::FromSeconds(3));
  timer.Dispose();
  Frames(8);
  EXPECT_EQ(o.reports.size(), 1u);
  // The unary plus turns each lambda into a plain function pointer, which gives both list elements
  // the same type.
  for (auto start : {+[](AutoTimer& t) { t.Start(TimeSpan::FromSeconds(1)); }, +[](AutoTimer& t) { t.Reset(); }}) {
    try {
      start(timer);
      ADD_FAILURE() << "expected an error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "The AutoTimer has been disposed and cannot be started again.");
    }
  }
}

TEST_F(AutoTimerTest, TimerDestroyedWhileRunningStopsItsRoutine) {
  Observer o;
  {
    AutoTimer timer;
    timer.AddObserver(&o);
    timer.Start(TimeSpan::FromSeconds(3));
  }
  Frames(8);  // would touch the dead timer
  EXPECT_EQ(o.reports.size(), 1u);
}

}  // namespace

/*
 * Drives the ticker service through whole frames on a manual clock and checks what its callbacks
 * receive. An entry made from an end time is handed to Schedule, each callback appends to a vector
 * owned by the test, and the test then steps frames and reads the vector back. Frames last 0.25 s
 * and passes come every 0.5 s, so ticks fall on even frames when the service starts at frame 0.
 * The first entry of an idle service ticks inside Schedule, later ones at the next pass, which is
 * why the expected counts differ between entries scheduled side by side.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TimingTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using Corvane::Core::Automation::Scheduling::TickerParameter;
using Corvane::Core::Automation::Scheduling::Timer;
using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;
using engine::DateTime;
using engine::TimeSpan;
using timing_tests::TimingTest;

// One call of a tick callback: the frame it came in and the two values it was given.
struct Tick {
  int frame;
  // In seconds, negative once the end has passed. Quarter-second steps are exact in binary, so
  // tests can compare this without a tolerance.
  double left;
  float progress;
};

class TickerTest : public TimingTest {
 protected:
  // The base SetUp resets ServerTime, so the time option has to be chosen after it or it would be
  // lost.
  void SetUp() override {
    TimingTest::SetUp();
    // Follow the device clock, which the frames move to the millisecond.
    ServerTime::SetTimeOption(TimeOptions::DeviceTime);
  }
  // The end is fixed from the device clock at the moment of this call, not when the entry is
  // scheduled. The callbacks keep the raw pointers, so the vector and the counter must outlive the
  // frames in which the entry can still run.
  TickerParameter Entry(double secondsAhead, std::vector<Tick>* ticks, int* completions = nullptr) {
    return TickerParameter(
        DateTime::UtcNow().AddSeconds(secondsAhead),
        [ticks](TimeSpan left, float p) {
          ticks->push_back({engine::Time::frameCount(), left.TotalSeconds(), p});
        },
        [completions] {
          if (completions) ++*completions;
        });
  }
};

// An end 1 s ahead gives passes at frames 0, 2 and 4 with 1.0, 0.5 and 0 s left. Eight frames are
// run, twice what is needed, so that a tick or completion after the end would show in the counts.
TEST_F(TickerTest, FirstScheduleTicksBeforeReturningThenEveryHalfSecondOfRealTime) {
  std::vector<Tick> ticks;
  int completions = 0;
  Timer::Me()->Schedule(Entry(1.0, &ticks, &completions));
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].frame, 0);
  EXPECT_EQ(ticks[0].left, 1.0);
  EXPECT_EQ(ticks[0].progress, 0.0f);

  engine::Time::set_timeScale(0);  // tickers run on real time
  Frames(8);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[1].frame, 2);
  EXPECT_EQ(ticks[1].left, 0.5);
  EXPECT_FLOAT_EQ(ticks[1].progress, 0.5f);
  // The completing pass reports the time left as zero or less, and progress 1.
  EXPECT_EQ(ticks[2].frame, 4);
  EXPECT_EQ(ticks[2].left, 0.0);
  EXPECT_EQ(ticks[2].progress, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Timer::Me()->items().empty());
}

TEST_F(TickerTest, LaterEntriesWaitForTheNextPassAndAPassedEndCompletesWithProgressOne) {
  std::vector<Tick> running, passed;
  int completions = 0;
  Timer* timer = Timer::Me();
  // Keeps the service running, so that the second entry joins a live routine instead of starting
  // one.
  timer->Schedule(Entry(60, &running));
  Frame();
  timer->Schedule(Entry(-5, &passed, &completions));
  EXPECT_TRUE(passed.empty());
  Frame();
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].frame, 2);
  EXPECT_EQ(passed[0].progress, 1.0f);
  // The entry was 5 s late when made at frame 1 and its first pass is one frame later, so about
  // -5.25 is reported: the time left is not clamped to zero.
  EXPECT_LT(passed[0].left, -5.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(timer->items().size(), 1u);
}

TEST_F(TickerTest, ProgressChangesMoveTheEndAndShowAtTheNextPass) {
  std::vector<Tick> ticks;
  Timer* timer = Timer::Me();
  const int id = timer->Schedule(Entry(8, &ticks));
  // Pulls the end from 8 s to 3 s. After two frames 2.5 s are left of a total of 3, so progress is
  // about 0.167.
  EXPECT_TRUE(timer->IncreaseProgress(id, 5));
  EXPECT_EQ(ticks.size(), 1u);  // no tick at once
  Frames(2);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[1].left, 2.5);
  EXPECT_FLOAT_EQ(ticks[1].progress, 1.0f - 2.5f / 3.0f);  // against the shortened total

  // Pushes the end from 3 s to 10.5 s. At 1 s elapsed 9.5 s are left of 10.5, so progress falls
  // back from about 0.167 to 0.095; callers can't assume that it only rises.
  EXPECT_TRUE(timer->DecreaseProgress(id, 7.5f));
  Frames(2);
  EXPECT_EQ(ticks[2].left, 9.5);
  EXPECT_FLOAT_EQ(ticks[2].progress, 1.0f - 9.5f / 10.5f);
  EXPECT_FALSE(timer->IncreaseProgress(id + 1, 1));
  EXPECT_FALSE(timer->DecreaseProgress(id + 1, 1));
}

TEST_F(TickerTest, TagChangesReachEveryEntryOfTheTag) {
  std::vector<Tick> a, b, other;
  Timer* timer = Timer::Me();
  TickerParameter pa = Entry(10, &a), pb = Entry(10, &b), po = Entry(10, &other);
  pa.tag = pb.tag = "energy";
  timer->Schedule(pa);
  timer->Schedule(pb);
  timer->Schedule(po);
  // Both tagged ends move from 10 s to 6 s, leaving 5.5 s at the pass after 0.5 s, while the
  // untagged entry still has 9.5 s.
  timer->IncreaseProgress("energy", 4);
  Frames(2);
  EXPECT_EQ(a.back().left, 5.5);
  EXPECT_EQ(b.back().left, 5.5);
  EXPECT_EQ(other.back().left, 9.5);
  timer->RemoveAllByTag("energy");
  Frames(4);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(b.size(), 1u);  // scheduled into a running service: first tick came with the next pass
  EXPECT_EQ(other.size(), 3u);
}

// The remover is scheduled first, so at frame 2 its callback runs before the later entry has had
// its first tick. If removal waited for the end of the pass, that entry would record one tick.
TEST_F(TickerTest, RemovedEntryStopsTickingAndNeverCompletes) {
  std::vector<Tick> first, removedInPass, removedAtOnce;
  int completions = 0;
  Timer* timer = Timer::Me();
  int laterId = 0;
  // Removing an entry from inside a callback skips it in the same pass.
  TickerParameter remover = Entry(10, &first);
  remover.tickEvent = [&](TimeSpan, float) {
    // The first call comes inside Schedule at frame 0, before laterId is assigned; the frame check
    // keeps the removal for the pass at frame 2.
    if (engine::Time::frameCount() == 2) timer->Remove(laterId);
  };
  timer->Schedule(remover);
  laterId = timer->Schedule(Entry(1, &removedInPass, &completions));
  const int otherId = timer->Schedule(Entry(1, &removedAtOnce, &completions));
  timer->Remove(otherId);
  timer->Remove(99);  // unknown: nothing
  Frames(8);
  EXPECT_TRUE(removedInPass.empty());
  EXPECT_TRUE(removedAtOnce.empty());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(timer->items().size(), 1u);
}

TEST_F(TickerTest, RemoveAllEmptiesAtOnceAndTheNextScheduleStartsTickingAgain) {
  std::vector<Tick> old, fresh;
  Timer* timer = Timer::Me();
  timer->Schedule(Entry(10, &old));
  Frames(2);
  timer->RemoveAll();
  EXPECT_TRUE(timer->items().empty());
  Frames(4);
  EXPECT_EQ(old.size(), 2u);
  timer->Schedule(Entry(10, &fresh));
  EXPECT_EQ(fresh.size(), 1u);  // a new routine makes its first pass at once
  Frames(2);
  EXPECT_EQ(fresh.size(), 2u);
}

// Removing the highest id and then emptying the service must not lower the counter, so an id kept
// by a caller can't come to mean a newer entry.
TEST_F(TickerTest, IdsCountUpPerServiceAndAreNeverReused) {
  std::vector<Tick> ticks;
  Timer* timer = Timer::Me();
  EXPECT_EQ(timer->Schedule(Entry(1, &ticks)), 1);
  EXPECT_EQ(timer->Schedule(Entry(1, &ticks)), 2);
  timer->Remove(2);
  timer->RemoveAll();
  EXPECT_EQ(timer->Schedule(Entry(1, &ticks)), 3);
}

TEST_F(TickerTest, CallbackFailuresGoToTheLoggingFrontAndTheServiceCarriesOn) {
  // Set up before the entries are made, since an entry logs through the front that is registered
  // by then.
  UseLoggingFront();
  std::vector<Tick> healthy;
  int completions = 0;
  Timer* timer = Timer::Me();
  TickerParameter bad(
      DateTime::UtcNow().AddSeconds(0.5), [](TimeSpan, float) { throw std::runtime_error("tick broke"); },
      [] { throw std::runtime_error("completion broke"); });
  timer->Schedule(bad);
  timer->Schedule(Entry(1, &healthy, &completions));
  Frames(4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(healthy.size(), 2u);
  // The bad entry ticks at frame 0 and again at frame 2, where it completes. A throwing tick
  // doesn't hold back the completion, so three failures are logged, each as an error followed by
  // an exception.
  EXPECT_EQ(logged,
            (timing_tests::Journal{"error|Timer|10|Error: tick broke", "exception|Timer|10|tick broke",
                                   "error|Timer|10|Error: tick broke", "exception|Timer|10|tick broke",
                                   "error|Timer|10|Error: completion broke", "exception|Timer|10|completion broke"}));
}

TEST_F(TickerTest, WithoutALoggingFrontCallbackFailuresAreDropped) {
  // Capturing starts before Schedule because an entry that ends now ticks, and throws, inside that
  // call.
  engine::LogCapture log;
  Timer::Me()->Schedule(
      TickerParameter(DateTime::UtcNow(), [](TimeSpan, float) { throw std::runtime_error("x"); }, {}));
  Frames(2);
  // Only information (lookups that found nothing) may be logged; no failure.
  for (const engine::LogMessage& m : log.messages()) EXPECT_EQ(m.type, engine::LogType::Log) << m.text;
  EXPECT_TRUE(Timer::Me()->items().empty());
}

TEST_F(TickerTest, CountsOnTheInHouseServerClockNotOnTheDeviceClock) {
  ServerTime::SetTimeOption(TimeOptions::ServerTime);
  const DateTime serverNow(2031, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
  ServerTime::SetServerTime(serverNow, engine::DateTimeKind::Utc);
  std::vector<Tick> ticks;
  // Built by hand because Entry counts from the device clock, which is not the clock under test
  // here.
  Timer::Me()->Schedule(TickerParameter(serverNow.AddSeconds(30),
                                        [&](TimeSpan left, float p) {
                                          ticks.push_back({0, left.TotalSeconds(), p});
                                        },
                                        {}));
  EXPECT_EQ(ticks.back().left, 30.0);
  // Were the device clock used, the entry would be long past its end at the next pass instead of
  // having 28 s left.
  clock().SetUtcNowUnixMs(clock().UtcNowUnixMs() + 86400000LL);  // the user moves the device clock a day on
  Frames(8);                                                     // 2 s of real time
  EXPECT_EQ(ticks.back().left, 28.0);
}

TEST_F(TickerTest, ServiceIsFiledUnderItsNamespaceAndSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("City3", [] {});
  std::vector<Tick> ticks;
  Timer::Me()->Schedule(Entry(10, &ticks));
  engine::GameObject* placed = engine::GameObject::Find("Corvane/Core/Automation/Scheduling/Timer");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetComponent<Timer>(), Timer::Me());
  engine::SceneManager::LoadScene("City3");
  Frames(4);
  // Ticks at frames 0, 2 and 4: the scene load neither drops the entry nor restarts its rhythm.
  EXPECT_EQ(ticks.size(), 3u);
}

}  // namespace

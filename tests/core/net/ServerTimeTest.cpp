/*
 * Checks a clock that is set from a server time and then moves on by elapsed real time, not by the
 * device's calendar clock. SetServerTime stores the time with its kind; Now gives UTC, LocalTime
 * depends on that kind, and OptionBasedTime picks between server, local and device time. The
 * fixture's clock separates the two movements: Advance lets time pass, while SetUtcNowUnixMs
 * changes the device date as a user would. A last test maps reachability to online or offline.
 */
#include <gtest/gtest.h>

#include "core/net/NetworkUtility.h"
#include "core/net/ServerTime.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;
using engine::DateTime;
using engine::DateTimeKind;

class ServerTimeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The stored time and the chosen option are static and would carry over from one test to the
    // next.
    ServerTime::ResetForTests();
    EngineTest::SetUp();
    clock().Advance(100.0);  // start-up was a while ago
  }
  void TearDown() override {
    EngineTest::TearDown();
    ServerTime::ResetForTests();
  }
};

TEST_F(ServerTimeTest, NowAdvancesByWholeSecondsOfRealTimeOnly) {
  const DateTime t(2031, 7, 4, 10, 30, 15, 250, DateTimeKind::Utc);
  ServerTime::SetServerTime(t.AddTicks(4321), DateTimeKind::Utc);  // finer than a millisecond: dropped
  EXPECT_EQ(ServerTime::Now().Ticks(), t.Ticks());
  struct Step {
    double advance;
    int expectedSeconds;
  };
  // The elapsed total is cut, not rounded: 2.7 s counts as 2, where rounding gives 3. Fractions
  // carry over between calls, since 0.9 and 1.8 cut separately would add up to only 1.
  for (const Step& step : {Step{0.9, 0}, Step{1.8, 2}, Step{0.5, 3}}) {  // 0.9, 2.7, 3.2 s in all
    clock().Advance(step.advance);
    EXPECT_EQ(ServerTime::Now(), t.AddSeconds(step.expectedSeconds)) << "after " << step.advance;
  }
  // The user's changes to the device clock are not followed.
  clock().SetUtcNowUnixMs(clock().UtcNowUnixMs() - 86400000LL);
  EXPECT_EQ(ServerTime::Now(), t.AddSeconds(3));
  EXPECT_EQ(ServerTime::Now().Kind(), DateTimeKind::Utc);
}

TEST_F(ServerTimeTest, LocalTimeDependsOnTheKindTheServerTimeWasGivenWith) {
  // Three hours ahead of UTC, so 13:00 local and 10:00 UTC below are the same moment.
  clock().SetLocalOffsetSeconds(3 * 3600);
  const DateTime local(2031, 7, 4, 13, 0, 0, DateTimeKind::Local);
  const DateTime utc(2031, 7, 4, 10, 0, 0, DateTimeKind::Utc);

  ServerTime::SetServerTime(local, DateTimeKind::Local);
  EXPECT_EQ(ServerTime::Now(), utc);
  EXPECT_EQ(ServerTime::Now().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(ServerTime::LocalTime(), utc);  // kept as the modules read it: the UTC value

  ServerTime::SetServerTime(utc, DateTimeKind::Utc);
  EXPECT_EQ(ServerTime::LocalTime(), local);
  EXPECT_EQ(ServerTime::LocalTime().Kind(), DateTimeKind::Local);

  ServerTime::SetServerTime(utc, DateTimeKind::Unspecified);
  EXPECT_EQ(ServerTime::LocalTime(), ServerTime::DeviceTime());
  // 10:00 read as local time is 07:00 UTC.
  EXPECT_EQ(ServerTime::Now(), utc.AddHours(-3));  // unspecified counts as local
}

TEST_F(ServerTimeTest, OptionBasedTimeFollowsTheChosenClock) {
  clock().SetLocalOffsetSeconds(3600);
  const DateTime server(2031, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  ServerTime::SetServerTime(server, DateTimeKind::Utc);
  EXPECT_EQ(ServerTime::TimeOption(), TimeOptions::ServerTime);
  EXPECT_EQ(ServerTime::OptionBasedTime(), server);
  ServerTime::SetTimeOption(TimeOptions::LocalTime);
  // The device is one hour ahead, so midnight UTC reads 01:00.
  EXPECT_EQ(ServerTime::OptionBasedTime(), server.ToLocalTime());
  ServerTime::SetTimeOption(TimeOptions::DeviceTime);
  EXPECT_EQ(ServerTime::OptionBasedTime(), DateTime::UtcNow());
  clock().SetUtcNowUnixMs(clock().UtcNowUnixMs() + 3600000LL);  // including the user's changes
  EXPECT_EQ(ServerTime::OptionBasedTime(), DateTime::UtcNow());
}

TEST_F(ServerTimeTest, FirstUseStartsFromTheDeviceUtcTime) {
  // No server time is set here. The device time is read first and the clock does not advance
  // before Now, so the two can be equal.
  const DateTime device = DateTime::UtcNow();
  EXPECT_EQ(ServerTime::Now(), device);
  EXPECT_EQ(ServerTime::LocalTime(), device);  // kind unspecified: the device time
  clock().Advance(5.5);
  EXPECT_EQ(ServerTime::Now(), device.AddSeconds(5));
}

TEST_F(ServerTimeTest, AdjustDateTimeHackMovesTheStoredTimeBack) {
  const DateTime t(2031, 7, 4, 10, 0, 0, DateTimeKind::Utc);
  ServerTime::SetServerTime(t, DateTimeKind::Utc);
  ServerTime::AdjustDateTimeHack(90.5);
  // 10:00:00 becomes 09:58:29.5. The half second survives because the stored time itself moves;
  // only elapsed time is cut to whole seconds.
  EXPECT_EQ(ServerTime::Now(), t.AddSeconds(-90.5));
}

TEST(NetworkUtilityTest, AnyReachabilityCountsAsOnline) {
  struct Case {
    engine::NetworkReachability reachability;
    bool online;
  };
  for (const Case& c : {Case{engine::NetworkReachability::NotReachable, false},
                        Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
                        Case{engine::NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
    engine::Application::set_internetReachability(c.reachability);
    EXPECT_EQ(Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(), c.online)
        << static_cast<int>(c.reachability);
  }
  // This test has no fixture to tidy up after it, so it restores the reachability itself.
  engine::Application::ResetForTests();
}

}  // namespace

// A merge event's energy wallet on a held server clock: spending from full
// starts an interval, a running one goes on, the catch-up after time away
// (units, the carried part of an interval, the cap, a clock moved back),
// bought energy above the maximum, the intervals stepping and the time to full.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "events/merge/energy/EnergyHandler.h"

namespace Corvane::Modules::EnergySystem::Handlers {
namespace {

// Drives the energy handler through a clock the tests move by hand, so hours pass without waiting.
// The handler built by the fixture works on the fixture's own data, so a test can prepare a
// balance and a stamp beforehand and read the results from the same fields. The stamp marks the
// start of the running interval, and 0 means that none runs. With 5 units at most and 120 seconds
// a unit, the expected values follow by simple division.
constexpr int64_t kNow = 1'800'000'000;

class MergeEnergyTest : public testing::Test {
 protected:
  MergeEnergyTest() { settings_.max = 5, settings_.regenerateTimeInSec = 120; }
  EnergyHandler Handler() {
    // The callbacks capture the fixture, so a change to now_ is seen at the next call and each
    // save records whether a cloud copy was asked for.
    return EnergyHandler(
        data_, settings_, [this] { return now_; }, [this](bool cloud) { saves_.push_back(cloud); });
  }
  Modals::EnergyData data_;
  LiveOps::LiveOpsSettings settings_;
  int64_t now_ = kNow;
  std::vector<bool> saves_;
};

TEST_F(MergeEnergyTest, SpendingFromFullStartsAnIntervalAndARunningOneGoesOn) {
  EnergyHandler energy = Handler();
  ASSERT_TRUE(energy.Reduce());
  EXPECT_EQ(data_.balance, 4u);
  EXPECT_EQ(data_.lastRegenerateTime, kNow);
  now_ += 50;
  ASSERT_TRUE(energy.Reduce());
  EXPECT_EQ(data_.lastRegenerateTime, kNow) << "the running interval continues";
  // Asking for 4 with 3 left is refused as a whole; it takes nothing and saves nothing.
  EXPECT_FALSE(energy.Reduce(4));
  EXPECT_EQ(data_.balance, 3u) << "nothing taken below 0";
  EXPECT_EQ(saves_, (std::vector<bool>{false, false})) << "saved on the device, no cloud copy per dish";
}

TEST_F(MergeEnergyTest, TheCatchUpAfterTimeAway) {
  struct Case {
    const char* what;
    int64_t stampAgo;
    uint32_t balance;
    int64_t newStampAgo;  // -1: no interval runs
  };
  // 300 s hold two intervals of 120 s, so 2 becomes 4 and 60 s carry over. 1000 s would give 8
  // units, but 5 is the cap and the stamp is cleared. A stamp 200 s in the future earns nothing
  // and restarts at now.
  for (const Case& c : {Case{"two units, 60 s carried", 300, 4, 60}, Case{"capped at the maximum", 1000, 5, -1},
                        Case{"clock moved back", -200, 2, 0}}) {
    SCOPED_TRACE(c.what);
    data_ = Modals::EnergyData{};
    data_.balance = 2;
    data_.lastRegenerateTime = kNow - c.stampAgo;
    EnergyHandler energy = Handler();
    energy.UpdateBalanceAfterSceneReLaunch();
    EXPECT_EQ(data_.balance, c.balance);
    EXPECT_EQ(data_.lastRegenerateTime, c.newStampAgo < 0 ? 0 : kNow - c.newStampAgo);
  }
}

TEST_F(MergeEnergyTest, BoughtEnergyGoesAboveTheMaximumAndStopsRegeneration) {
  data_.balance = 4;
  data_.lastRegenerateTime = kNow - 30;
  EnergyHandler energy = Handler();
  EXPECT_FALSE(energy.Add(2)) << "not above the maximum without the purchase's override";
  EXPECT_FALSE(energy.Add(0));
  ASSERT_TRUE(energy.Add(10, true));
  EXPECT_EQ(data_.balance, 14u);
  EXPECT_EQ(data_.lastRegenerateTime, 0);
  now_ += 10'000;
  energy.Tick();
  EXPECT_EQ(data_.balance, 14u);
}

TEST_F(MergeEnergyTest, IntervalsStepOnTheClockAndTheTimeToFullCountsTheRest) {
  data_.balance = 3;
  data_.lastRegenerateTime = kNow - 30;
  EnergyHandler energy = Handler();
  int64_t toFull = 0;
  ASSERT_TRUE(energy.GetTotalTimeToRestore(toFull));
  // 30 s of the running interval are gone, leaving 90 s for the fourth unit and a full 120 s for
  // the fifth.
  EXPECT_EQ(toFull, 90 + 120);
  now_ += 89;
  energy.Tick();
  EXPECT_EQ(data_.balance, 3u);
  now_ += 1;
  energy.Tick();
  EXPECT_EQ(data_.balance, 4u);
  EXPECT_EQ(data_.lastRegenerateTime, kNow + 90) << "the next interval starts at the last one's end";
  // Long enough for four units, but only one fits below the maximum, and the interval stops there.
  now_ += 500;
  energy.Tick();
  EXPECT_EQ(data_.balance, 5u);
  EXPECT_EQ(data_.lastRegenerateTime, 0);
  EXPECT_FALSE(energy.GetTotalTimeToRestore(toFull));
}

TEST(MergeEnergyWalletText, AFractionUpToTheMaximumAndTheBalanceAloneOverIt) {
  struct Case {
    uint32_t balance, max;
    const char* text;
  };
  for (const Case& c : {Case{0, 5, "0/5"}, Case{3, 5, "3/5"}, Case{5, 5, "5/5"}, Case{6, 5, "6"}, Case{60, 5, "60"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EnergyWalletText(c.balance, c.max), c.text);
  }
}

}  // namespace
}  // namespace Corvane::Modules::EnergySystem::Handlers

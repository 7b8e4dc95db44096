/*
 * Checks the seasonal event's rules as plain calls: the time, dates, balances and flags go in as
 * arguments and the returned value is compared, so no fixture or saved preference is needed. Most
 * tests walk a table of cases and put the failing row's name or text in the message. The tests
 * share no changing state, just constant dates, so their order does not matter. The buy-in is
 * covered twice, first as a bare decision from figures, then through TakeBuyIn against an
 * in-memory wallet that counts its deductions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "events/seasonal/SeasonalRules.h"

namespace events::seasonal {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// These dates lie eleven days apart, so an early buy-in gets a full five days of its own while a
// late one is cut short by kFinal.
const DateTime kStart(2026, 12, 20, 14, 0, 0);
const DateTime kFinal(2026, 12, 31, 14, 0, 0);
// A default-built DateTime stands for "no date" below: a missing start, a missing personal end, or
// saved text that could not be read.
const DateTime kZero;

// Empty text is not treated as damage: it yields a fixed 2017 date. "1798abc" yields kZero, so
// leading digits alone do not make a value count as Unix seconds.
TEST(SeasonalRulesTest, FinalEndReadsFromItsSavedText) {
  struct Case {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"", DateTime(2017, 12, 26, 14, 0, 0)},
      {"2026-12-31 14:00:00", kFinal},
      {"12/31/2026 14:00:00", kFinal},
      // A damaged value closes the event rather than keeping it open.
      {"soon", kZero},
      {"1798abc", kZero},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFinalEnd(c.text), c.expected) << c.text;

  // Unix seconds are an instant, shown in the device's time.
  const DateTime fromSeconds = ReadFinalEnd("1798725600");
  // Compared in UTC because the local reading depends on the machine's time zone, while 1798725600
  // is 14:00 UTC on 31 December 2026 everywhere.
  EXPECT_EQ(fromSeconds.ToUniversalTime(), DateTime(2026, 12, 31, 14, 0, 0, engine::DateTimeKind::Utc));
}

// The first moment is included and the start is not: 17 December 14:00:00 is in, 20 December
// 14:00:00 is out. A visitor's run turns live at that same start, so the two states meet without
// overlapping.
TEST(SeasonalRulesTest, AnnouncementRunsForTheThreeDaysBeforeTheStart) {
  struct Case {
    const char* name;
    DateTime now;
    DateTime start;
    bool expected;
  } cases[] = {
      {"a second before the window", kStart.AddDays(-3).AddSeconds(-1), kStart, false},
      {"the window's first moment", kStart.AddDays(-3), kStart, true},
      {"a day before the start", kStart.AddDays(-1), kStart, true},
      {"the start itself", kStart, kStart, false},
      {"no start date", kStart, kZero, false},
  };
  for (const auto& c : cases) EXPECT_EQ(InAnnouncementWindow(c.now, c.start), c.expected) << c.name;
}

TEST(SeasonalRulesTest, RunLivesFromTheStartToTheRightEnd) {
  // Well before kFinal, so the rows show which end was used: a participant stops on 22 December at
  // 14:00, while a visitor is still live a day later.
  const DateTime personalEnd = kStart.AddDays(2);
  struct Case {
    const char* name;
    bool participated;
    DateTime now;
    DateTime start;
    // Visitors' rows leave this at kZero and are judged by kFinal. For a participant kZero means
    // the run is not live; there is no falling back to kFinal.
    DateTime end;
    bool expected;
  } cases[] = {
      {"visitor before the start", false, kStart.AddSeconds(-1), kStart, kZero, false},
      {"visitor at the start", false, kStart, kStart, kZero, true},
      {"visitor past the personal end of others", false, personalEnd.AddDays(1), kStart, kZero, true},
      {"visitor at the final end", false, kFinal, kStart, kZero, false},
      {"visitor without a start", false, kStart.AddDays(1), kZero, kZero, false},
      {"participant within the run", true, personalEnd.AddSeconds(-1), kStart, personalEnd, true},
      {"participant at the personal end", true, personalEnd, kStart, personalEnd, false},
      {"participant without an end", true, kStart.AddDays(1), kStart, kZero, false},
      {"participant without a start", true, kStart.AddDays(1), kZero, personalEnd, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRunLive(c.participated, c.now, c.start, c.end, kFinal), c.expected) << c.name;
}

// The result is the earlier of now plus five days and the final end. One second before the
// five-day mark it is kFinal less one second; at the mark both agree. The three-day and exact
// five-day rows run online and offline and expect the same end.
TEST(SeasonalRulesTest, PersonalEndIsTheFinalEndWhenItComesWithinFiveDays) {
  struct Case {
    const char* name;
    DateTime now;
    bool online;
    DateTime expected;
  } cases[] = {
      {"three days before the final end", kFinal.AddDays(-3), true, kFinal},
      {"ten days before the final end", kFinal.AddDays(-10), true, kFinal.AddDays(-5)},
      {"exactly five days, online", kFinal.AddDays(-5), true, kFinal},
      {"exactly five days, offline", kFinal.AddDays(-5), false, kFinal},
      {"a second over five days, offline", kFinal.AddDays(-5).AddSeconds(-1), false, kFinal.AddSeconds(-1)},
      {"three days before, offline", kFinal.AddDays(-3), false, kFinal},
  };
  for (const auto& c : cases) EXPECT_EQ(PersonalEnd(c.now, kFinal, c.online), c.expected) << c.name;
}

TEST(SeasonalRulesTest, BuyInIsDecidedBeforeAnythingIsTaken) {
  // The latest level has to be above this, not equal to it: 24 passes, 23 is refused even with
  // plenty of both currencies.
  const int requirement = 23;
  struct Case {
    const char* name;
    bool participated;
    long long coins;
    long long gems;
    int latestLevel;
    BuyInVerdict verdict;
    // The shortfall in the currency the verdict names, otherwise 0: 14 - 10 = 4 gems, or 16500 -
    // 16000 = 500 coins. When both are short the coin gap alone is given, 16500 - 100 = 16400.
    int amountNeeded;
  } cases[] = {
      {"exact price, one level above the requirement", false, 16500, 14, 24, BuyInVerdict::Accepted, 0},
      {"enough of both, at the requirement", false, 99999, 999, 23, BuyInVerdict::NeedsProgress, 0},
      {"short of gems", false, 16500, 10, 24, BuyInVerdict::NotEnoughGems, 4},
      {"short of coins", false, 16000, 14, 24, BuyInVerdict::NotEnoughCoins, 500},
      {"short of both asks for coins", false, 100, 0, 24, BuyInVerdict::NotEnoughCoins, 16400},
      {"a second tap after buying in", true, 16500, 14, 24, BuyInVerdict::AlreadyIn, 0},
  };
  for (const auto& c : cases) {
    const BuyInCheck check = CheckBuyIn(c.participated, c.coins, c.gems, c.latestLevel, requirement);
    EXPECT_EQ(check.verdict, c.verdict) << c.name;
    EXPECT_EQ(check.amountNeeded, c.amountNeeded) << c.name;
  }
}

// A wallet that keeps balances and takes only what it covers.
class Wallet : public contracts::Rewards {
 public:
  Wallet(int64_t coinsHeld, int64_t gemsHeld) : coins(coinsHeld), gems(gemsHeld) {}
  bool HasLowCurrency(const std::vector<contracts::RewardsData>& prices) override {
    for (const auto& p : prices)
      if (p.rewardValue > Balance(p.rewardType)) return true;
    return false;
  }
  // Prices are settled one by one, so coins can go while an uncovered gem price is skipped. A
  // caller that wants all or nothing has to ask HasLowCurrency first.
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices,
                                            const std::string& sinkType, int) override {
    // Counts calls rather than successful takes, so zero proves a deduction was not even tried.
    ++deductions;
    lastSink = sinkType;
    contracts::RewardAmounts taken;
    for (const auto& p : prices) {
      if (p.rewardValue > Balance(p.rewardType)) continue;
      (p.rewardType == contracts::RewardDataType::Coins ? coins : gems) -= p.rewardValue;
      (p.rewardType == contracts::RewardDataType::Coins ? taken.coins : taken.gems) += p.rewardValue;
    }
    return taken;
  }
  int64_t Balance(contracts::RewardDataType type) const {
    return type == contracts::RewardDataType::Coins ? coins : gems;
  }
  int64_t coins;
  int64_t gems;
  int deductions = 0;
  std::string lastSink;
};

TEST(SeasonalRulesTest, BuyInTakesThePriceOnceAndNothingOnARefusal) {
  {
    Wallet wallet(16499, 100);
    const BuyInOutcome outcome = TakeBuyIn(wallet, false, wallet.coins, wallet.gems, 30, 23);
    EXPECT_EQ(outcome.check.verdict, BuyInVerdict::NotEnoughCoins);
    EXPECT_FALSE(outcome.taken);
    EXPECT_EQ(wallet.deductions, 0);
    EXPECT_EQ(wallet.coins, 16499);
  }
  {
    Wallet wallet(20000, 20);
    bool participated = false;
    // TakeBuyIn learns of an earlier buy-in through its argument, so the loop carries the flag
    // from tap to tap. The first tap leaves 20000 - 16500 = 3500 coins and 20 - 14 = 6 gems.
    for (int tap = 0; tap < 2; ++tap) {
      const BuyInOutcome outcome = TakeBuyIn(wallet, participated, wallet.coins, wallet.gems, 30, 23);
      participated = participated || outcome.taken;
    }
    EXPECT_TRUE(participated);
    EXPECT_EQ(wallet.deductions, 1);
    EXPECT_EQ(wallet.coins, 3500);
    EXPECT_EQ(wallet.gems, 6);
    EXPECT_EQ(wallet.lastSink, "Seasonal Event Buy In");
  }
  {
    // The screen's figures are stale: the wallet's own balance decides.
    Wallet wallet(20000, 5);
    // The figures passed in would be accepted by themselves, but the wallet holds 5 gems. Had the
    // deduction run, this wallet would have taken the coins and skipped the gems, so untouched
    // coins show the refusal came first.
    const BuyInOutcome outcome = TakeBuyIn(wallet, false, 20000, 14, 30, 23);
    EXPECT_FALSE(outcome.taken);
    EXPECT_EQ(wallet.deductions, 0);
    EXPECT_EQ(wallet.coins, 20000);
  }
}

TEST(SeasonalRulesTest, CountdownShowsWholeUnitsAndTheShareOfFiveDaysLeft) {
  // The 40 seconds are dropped, not rounded, and a negative span shows zeros.
  EXPECT_EQ(CountdownText(TimeSpan(2, 5, 17, 40)), "2d:5h:17m");
  EXPECT_EQ(CountdownText(TimeSpan(-1, 0, 0, 0)), "0d:0h:0m");
  // Three and a half of five days is 0.7; a negative span is held at 0.
  EXPECT_FLOAT_EQ(RunProgressFill(TimeSpan(3, 12, 0, 0)), 0.7f);
  EXPECT_FLOAT_EQ(RunProgressFill(TimeSpan(5, 0, 0, 0)), 1.0f);
  EXPECT_FLOAT_EQ(RunProgressFill(TimeSpan(-1, 0, 0, 0)), 0.0f);

  // A full second left still counts as running, but 999 ms already counts as ended, so the end can
  // come just before zero.
  EXPECT_FALSE(CountdownEnded(TimeSpan(0, 0, 0, 1)));
  EXPECT_TRUE(CountdownEnded(TimeSpan::FromTicks(TimeSpan::TicksPerMillisecond * 999)));
  EXPECT_TRUE(CountdownEnded(TimeSpan(0, 0, 0, -3)));
}

TEST(SeasonalRulesTest, EndedPopupIsDueOnceTheRunIsOver) {
  EndedPopupInputs timedOut;
  timedOut.tutorialDone = true;
  timedOut.participated = true;
  timedOut.runTimerEnded = true;
  // Here participated is not set, and having seen the event makes the popup due without
  // runTimerEnded.
  EndedPopupInputs sawOnly;
  sawOnly.tutorialDone = true;
  sawOnly.seen = true;

  // Each refused row copies one of the two inputs above and changes a single field, so its false
  // result can be put down to that field.
  struct Case {
    const char* name;
    EndedPopupInputs in;
    bool expected;
  } cases[] = {
      {"participant timed out", timedOut, true},
      {"participant still live",
       [&] {
         auto i = timedOut;
         i.runLive = true;
         return i;
       }(),
       false},
      {"popup already shown",
       [&] {
         auto i = timedOut;
         i.endedPopupShown = true;
         return i;
       }(),
       false},
      {"reward already claimed",
       [&] {
         auto i = timedOut;
         i.rewardClaimed = true;
         return i;
       }(),
       false},
      {"participant whose timer has not ended",
       [&] {
         auto i = timedOut;
         i.runTimerEnded = false;
         return i;
       }(),
       false},
      {"tutorial not done",
       [&] {
         auto i = timedOut;
         i.tutorialDone = false;
         return i;
       }(),
       false},
      {"saw it, never bought in", sawOnly, true},
      {"never saw it",
       [&] {
         auto i = sawOnly;
         i.seen = false;
         return i;
       }(),
       false},
      {"announcement still counting",
       [&] {
         auto i = sawOnly;
         i.announcementCountdownActive = true;
         return i;
       }(),
       false},
      {"run still counting",
       [&] {
         auto i = sawOnly;
         i.runCountdownActive = true;
         return i;
       }(),
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(EndedPopupDue(c.in), c.expected) << c.name;
}

// The announcement's first moment against the carnival's start T: from
// T - 3 days to T + 5 days, both included, and only until T + 5 days.
TEST(SeasonalRulesTest, ACarnivalOverlappingTheAnnouncementIsHeldBackOrGivenUp) {
  const DateTime t(2027, 1, 7, 14, 0, 0);
  struct Case {
    const char* what;
    DateTime announcement;
    std::optional<DateTime> carnival;
    DateTime now;
    // With -1 no street is chosen, so an overlap still conflicts but there is nothing to run or
    // drop.
    int street;
    // Decides the fate of a chosen street in an overlap: open keeps it and reports the carnival
    // running, not open gives it up. Without an overlap it has no effect, as in the first row.
    bool open;
    bool conflicts, running, dropped;
  };
  const Case cases[] = {
      {"no carnival set", t, std::nullopt, t, 3, true, false, false, false},
      {"three days before", t.AddDays(-3), t, t.AddDays(-4), -1, false, true, false, false},
      {"a second earlier", t.AddDays(-3).AddSeconds(-1), t, t.AddDays(-4), -1, false, false, false, false},
      {"five days after", t.AddDays(5), t, t.AddDays(5), -1, false, true, false, false},
      {"a second later", t.AddDays(5).AddSeconds(1), t, t.AddDays(5), -1, false, false, false, false},
      {"the carnival's days over", t, t, t.AddDays(5).AddSeconds(1), 3, true, false, false, false},
      {"its street's carnival running", t, t, t.AddDays(1), 3, true, true, true, false},
      {"its street's carnival not begun", t, t, t.AddDays(-1), 3, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the carnival on 7 January at 14:00, the announcement conflicts from 4 January 14:00 to
    // 12 January 14:00. The current time is tested separately: one second past that last moment
    // clears the conflict even for an announcement inside the span.
    const CarnivalOverlap got = CheckCarnivalOverlap(c.announcement, c.carnival, c.now, c.street, c.open);
    EXPECT_EQ(got.conflicts, c.conflicts);
    EXPECT_EQ(got.carnivalRunning, c.running);
    EXPECT_EQ(got.dropCarnivalStreet, c.dropped);
  }
}

}  // namespace
}  // namespace events::seasonal

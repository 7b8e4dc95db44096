// The daily login reward on a fake session clock: the day distance between
// server dates, the table's reading and its fallback, the seven-day cycle as
// the daily check and the claims move it, and the claim's paths (offline,
// the partner currency, the doubling ad), each day paid once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "progression/dailyreward/DailyRewardTable.h"
#include "progression/dailyreward/DailyRewardsConfig.h"
#include "progression/dailyreward/DayCount.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using dailyreward::CalendarDaysBetween;
using dailyreward::DailyRewardAmount;
using dailyreward::DailyRewardService;
using dailyreward::ParseDailyRewardDataLite;
using engine::DateTime;
using Outcome = contracts::PartnerRewardAnswer::Outcome;

// ------------------------------------------------------------------ day distance

TEST(DailyRewardDayCount, WholeCalendarDaysBetweenServerDates) {
  // Days is the signed distance from the first date to the second, so the last case expects -2 and
  // not an absolute value.
  struct Case {
    DateTime from, to;
    int days;
  };
  // Only the dates count: two minutes over midnight make 1, while nearly 48 hours within two
  // neighbouring dates also make 1. Over months the real lengths add up: 15 January to 20 March
  // 2026 is 16 + 28 + 20 = 64.
  const Case cases[] = {
      {DateTime(2026, 3, 10, 9, 0, 0), DateTime(2026, 3, 10, 23, 59, 59), 0},
      {DateTime(2026, 3, 10, 23, 59, 0), DateTime(2026, 3, 11, 0, 1, 0), 1},  // by date, not 24 hours
      {DateTime(2026, 3, 10, 0, 1, 0), DateTime(2026, 3, 11, 23, 59, 0), 1},
      {DateTime(2026, 1, 31), DateTime(2026, 2, 1), 1},
      {DateTime(2026, 1, 31), DateTime(2026, 3, 1), 29},  // was counted as 1
      {DateTime(2026, 1, 15), DateTime(2026, 3, 20), 64},
      {DateTime(2025, 6, 5), DateTime(2026, 6, 5), 365},  // was counted as 0
      {DateTime(2025, 12, 31), DateTime(2026, 1, 1), 1},
      {DateTime(2024, 2, 28), DateTime(2024, 3, 1), 2},    // a leap year
      {DateTime(2026, 3, 12), DateTime(2026, 3, 10), -2},  // a clock set back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToString() + " -> " + c.to.ToString());
    EXPECT_EQ(CalendarDaysBetween(c.from, c.to), c.days);
  }
}

// ------------------------------------------------------------------ the table

TEST(DailyRewardTable, RowsReadFromNumbersAndNumberTexts) {
  struct Case {
    const char* row;
    // The three numbers stand for Coins, Gems and KCash in that order.
    DailyRewardAmount amount;
  };
  // A missing key, a null and the text "null" read as 0, and blanks around a number text are
  // dropped, so " 75 " gives 75. 2147483647 is the largest value a 32-bit int holds, and it must
  // still read.
  const Case cases[] = {
      {R"({"Coins":"150","Gems":null})", {150, 0, 0}},    {R"({"Coins":200,"Gems":3,"KCash":10})", {200, 3, 10}},
      {R"({"Coins":" 75 ","KCash":"null"})", {75, 0, 0}}, {R"({})", {0, 0, 0}},
      {R"({"Gems":"2147483647"})", {0, 2147483647, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Each case is a bare row; wrapping it here makes a table of one row, which is the smallest
    // table the parser accepts.
    auto table = ParseDailyRewardDataLite(std::string(R"({"Daily reward":[)") + c.row + "]}");
    // The assertion must stop the test, because the lines below dereference the optional result.
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ((*table)[0], c.amount);
  }
}

TEST(DailyRewardTable, ATableWithABadValueOrNoRowsDoesNotRead) {
  // One bad row refuses the whole table, as in the case where a good row is followed by a plain 5.
  // The Gems text 2147483648 is one above the largest int, so it must be refused instead of
  // wrapping to a negative amount.
  const char* texts[] = {
      "",
      "not json",
      R"([1,2])",
      R"({"Daily rewards":[{"Coins":1}]})",
      R"({"Daily reward":{"Coins":1}})",
      R"({"Daily reward":[]})",
      R"({"Daily reward":[{"Coins":1},5]})",
      R"({"Daily reward":[{"Coins":"abc"}]})",
      R"({"Daily reward":[{"Coins":1.5}]})",
      R"({"Daily reward":[{"Coins":-5}]})",
      R"({"Daily reward":[{"Gems":"2147483648"}]})",
      R"({"Daily reward":[{"KCash":true}]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // A new string for each text, so a reason left by an earlier text cannot satisfy the check
    // below.
    std::string why;
    EXPECT_FALSE(ParseDailyRewardDataLite(text, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(DailyRewardTable, ThePackagedTableHasSevenPayingRowsAndNoPartnerCurrency) {
  // A resource that does not load becomes empty text, which the parser refuses, so the next line
  // reports it before the table is dereferenced.
  auto table = ParseDailyRewardDataLite(engine::Resources::LoadText("DailyReward/DailyRewardData").value_or(""));
  ASSERT_TRUE(table);
  // One row for each day of the cycle; the service counts days from 1 to 7.
  ASSERT_EQ(table->size(), 7u);
  for (const DailyRewardAmount& row : *table) {
    EXPECT_GT(row.coins + row.golds, 0);
    // Without the partner wallet a partner-currency day could never be paid.
    EXPECT_EQ(row.kCash, 0);
  }
}

// ------------------------------------------------------------------ fakes

class FakeClock : public contracts::Session {
 public:
  // Both clock methods return the same field, so a test moves the service's time by setting one
  // value. The time stands still between such changes.
  DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
  DateTime DailyClock() override { return now; }
  bool isServerTimeFetched() override { return fetched; }
  DateTime now{2026, 3, 10, 10, 0, 0};
  // No test here sets this, so the daily check and the claims run with the server time reported as
  // not fetched.
  bool fetched = false;
};

// The partner wallet: answers at once with `outcome`, or keeps the answer
// for later when `hold` is set.
class FakePartners : public contracts::Partners {
 public:
  void ClaimRewardEvent(const std::string& eventId,
                        std::function<void(contracts::PartnerRewardAnswer)> answer) override {
    // Recorded before the hold check, so a request that is still waiting for its answer is counted
    // too.
    eventIds.push_back(eventId);
    // The amount is 10 for a grant and 0 otherwise. It need not match the row: day 3 of the test
    // table lists 5.
    contracts::PartnerRewardAnswer a{outcome, outcome == Outcome::Granted ? 10 : 0, "refused"};
    if (hold) {
      // Callback and answer are both kept as they stood at the request, so changing the outcome
      // later does not alter a held answer. The callback is not cleared after use, which lets a
      // test deliver the same answer twice.
      held = std::move(answer);
      heldAnswer = a;
      return;
    }
    answer(a);
  }
  Outcome outcome = Outcome::Granted;
  bool hold = false;
  std::function<void(contracts::PartnerRewardAnswer)> held;
  contracts::PartnerRewardAnswer heldAnswer;
  std::vector<std::string> eventIds;
};

// The ads module: the rewarded ad's flow ends granted or not at once.
class FakeAds : public contracts::Ads {
 public:
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    // The callback runs inside the call, so when the tap on the doubling button returns, the ad's
    // result has already been handled and a test need not step the engine.
    if (onClosed) onClosed(grant);
  }
  bool grant = true;
  std::vector<contracts::AdPlacement> placements;
};

// Ignores the report itself and copies the global pitch ID as it stands when the report is sent. A
// test can thus see that the ID was set before the report went out, not after it.
class SourcedLog : public contracts::Analytics {
 public:
  void SendCurrencySourced(const contracts::CurrencySourcedReport&) override { pitchIds.push_back(Global::pitchID); }
  std::vector<std::string> pitchIds;
};

// Seven rows: day d pays 100 x d coins and d gems; day 3 also D-Ized.
constexpr const char* kTable =
    R"({"Daily reward":[{"Coins":100,"Gems":1},{"Coins":200,"Gems":2},{"Coins":300,"Gems":3,"KCash":5},)"
    R"({"Coins":400,"Gems":4},{"Coins":500,"Gems":5},{"Coins":600,"Gems":6},{"Coins":700,"Gems":7}]})";

// Runs the service against the fakes above. A test sets the clock and the saved keys, calls Enter
// for the check and the popup, then claims and reads the wallet. Saved keys and globals are static
// and outlive a test, so they are cleared on both sides of it.
class DailyRewardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Online(true);
    engine().SetService<contracts::Session>(clock_);
    engine().SetService<contracts::Partners>(partners_);
    engine().SetService<contracts::Ads>(ads_);
    engine().SetService<contracts::Analytics>(analytics_);
    // Last, so the new object starts over cleared keys with the fakes already registered.
    Install();
  }
  void TearDown() override {
    // Reachability is a static setting, so a test that ended offline would otherwise pass that on
    // to the next one.
    Online(true);
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    ::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  // A new run (or the menu scene made again): a new object over the same saved keys.
  void Install(const char* table = kTable) {
    dailyreward::InstallDailyRewardForRun(engine());
    // The pointer does not own the object and must be taken again after each install, or it would
    // still point at the previous run's object.
    service = DailyRewardService::Current();
    ASSERT_TRUE(service);
    // This has to be the first table the new object gets, because a later one is ignored. It makes
    // the payouts follow the rows above instead of the packaged ones.
    service->ParseDailyRewardData(table);
  }
  static void Online(bool on) {
    engine::Application::set_internetReachability(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
  }
  // Minutes and seconds are set to zero; the default hour of 10 leaves room for a later check on
  // the same date.
  void At(int year, int month, int day, int hour = 10) { clock_->now = DateTime(year, month, day, hour, 0, 0); }
  // The city map's entry: the check, then the queue's turn when the popup is due.
  bool Enter() {
    // The check moves the cycle on and decides whether the popup is due; it does not open it.
    service->StartCustom();
    // When the check has not enabled the popup, the entry ends here, so a false result covers both
    // "nothing due" and "due but not opened".
    if (!PopUpManager::IsEnabledForUser(PopupItemList::DailyRewards)) return false;
    service->ShowDailyRewardPopup();
    return Global::isShowingDailyReward;
  }
  // A cycle at `day` whose last counted arrival was the day before the clock's
  // date, after earlier claims; the next check counts one new day.
  void CycleAt(int day) {
    // With the clock on 10 March and day 2, the start date becomes 7 March and the last arrival 9
    // March. The next check finds a distance of 1 and moves the cycle to day 3, so a test passes
    // the day before the one it wants to claim.
    const DateTime today = clock_->now.Date();
    dailyreward::kDateInitialized.SetString(today.AddDays(-day - 1).ToString());
    dailyreward::kLastTimeUserArrived.SetString(today.AddDays(-1).ToString());
    dailyreward::kUserCurrentDayInGame.SetInt(day);
    dailyreward::kIsRewardClaimed.SetFlag(true);
    // Zero means a claim was made before. With 1 the check would treat the player as one who has
    // never claimed, for whom a long gap does not restart the cycle.
    dailyreward::kIsGoingOnlineFirstTime.SetInt(0);
  }
  int Day() { return service->userCurrentDayInGame(); }
  int Coins() { return GameManagerWallet::TC(); }
  int Gems() { return GameManagerWallet::TG(); }

  // The fixture shares each fake with the engine's service registry, so a test can change the fake
  // after it was registered.
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  std::shared_ptr<FakePartners> partners_ = std::make_shared<FakePartners>();
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  std::shared_ptr<SourcedLog> analytics_ = std::make_shared<SourcedLog>();
  DailyRewardService* service = nullptr;
};

// ------------------------------------------------------------------ the cycle

TEST_F(DailyRewardTest, TheInstallDayPaysNothingAndTheNextDayOffersDayOne) {
  // No keys are saved yet, so this first check only starts the cycle.
  At(2026, 3, 10);
  EXPECT_FALSE(Enter());
  EXPECT_EQ(Day(), 0);
  At(2026, 3, 10, 22);
  EXPECT_FALSE(Enter());
  // Two hours after the last check but on a new date, which is enough for a new day.
  At(2026, 3, 11, 0);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Day(), 1);
}

TEST_F(DailyRewardTest, SevenDaysInARowPayEachRowOnceThenTheCycleStartsAgain) {
  // Starting on 28 March makes the seven paid days run from 29 March to 4 April, so the run also
  // crosses a month's end.
  At(2026, 3, 28);
  Enter();
  int coins = 0;
  for (int d = 1; d <= 7; ++d) {
    clock_->now = DateTime(2026, 3, 28, 10, 0, 0).AddDays(d);
    SCOPED_TRACE(clock_->now.ToString());
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Day(), d);
    service->ClaimAmount();
    // The running sum grows by 100, 200 and so on up to 700, which makes 2800 after the seventh
    // claim. A row paid twice or a wrong row would break it at that day.
    coins += 100 * d;
    EXPECT_EQ(Coins(), coins);
    // A second entry that date opens nothing and pays nothing.
    service->AttachPopup({});
    EXPECT_FALSE(Enter());
    service->ClaimAmount();
    EXPECT_EQ(Coins(), coins);
  }
  EXPECT_EQ(Day(), 0) << "after the seventh claim the cycle is back at its start";
  // This counter does not go back with the cycle: it still holds 7 while the current day is 0.
  EXPECT_EQ(Global::noOfDaysPlayerPlayed(), 7);
  // The day after the seventh claim, with no gap between them.
  clock_->now = DateTime(2026, 4, 5, 10, 0, 0);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Day(), 1);
}

TEST_F(DailyRewardTest, AnUnpaidSeventhDayIsOfferedAgainTheNextDay) {
  At(2026, 3, 10);
  // The check below counts the seventh day, the last row of the table.
  CycleAt(6);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Day(), 7);
  Online(false);
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 0);
  Online(true);
  At(2026, 3, 11);
  ASSERT_TRUE(Enter());
  // The distance is one day, but the count stays at 7, since the table has no eighth row and the
  // seventh was not paid.
  EXPECT_EQ(Day(), 7);
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 700);
}

// The gaps: before the first claim ever a gap counts one day; after it, two
// or more calendar days restart the cycle, also over a month or a year
// (which the calendar fields alone counted as one day, or none).
TEST_F(DailyRewardTest, AGapRestartsTheCycleOnlyAfterTheFirstClaim) {
  struct Case {
    const char* what;
    bool claimedBefore;
    DateTime last, now;
    int day;
  };
  // The saved day is 3 in each case, so a counted day gives 4 and a restart gives 1. From 31
  // January to 1 March are 29 calendar days, hence a restart after a claim, while the same kind of
  // gap without an earlier claim moves on by one.
  const Case cases[] = {
      {"never claimed, five days away", false, DateTime(2026, 3, 5), DateTime(2026, 3, 10), 4},
      {"claimed, the next day", true, DateTime(2026, 1, 31), DateTime(2026, 2, 1), 4},
      {"claimed, two days later", true, DateTime(2026, 3, 8), DateTime(2026, 3, 10), 1},
      {"claimed, 31 January to 1 March", true, DateTime(2026, 1, 31), DateTime(2026, 3, 1), 1},
      {"claimed, the same date a year later", true, DateTime(2025, 3, 10), DateTime(2026, 3, 10), 1},
      {"never claimed, a year later", false, DateTime(2025, 3, 10), DateTime(2026, 3, 10), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    // The keys are written after the install, so the expected days hold only if the check reads
    // them on entry and not when the object is made.
    Install();
    // Far before the other dates, so the check's date is never the cycle's first date.
    dailyreward::kDateInitialized.SetString(DateTime(2024, 1, 1).ToString());
    dailyreward::kLastTimeUserArrived.SetString(c.last.ToString());
    dailyreward::kUserCurrentDayInGame.SetInt(3);
    dailyreward::kIsRewardClaimed.SetFlag(true);
    dailyreward::kIsGoingOnlineFirstTime.SetInt(c.claimedBefore ? 0 : 1);
    Global::set_noOfDaysPlayerPlayed(3);
    clock_->now = c.now;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Day(), c.day);
    // A day of 1 can only come from a restart here, as counting on from 3 gives 4; the checks
    // below use it as the sign of one.
    EXPECT_EQ(service->isDaySkipped(), c.day == 1);
    // A restart sets the played days to 0, not to 1, although the cycle itself stands at day 1.
    EXPECT_EQ(Global::noOfDaysPlayerPlayed(), c.day == 1 ? 0 : 4);
    if (c.day == 1) {
      EXPECT_EQ(service->startDate()->Date(), c.now.Date());
    }
    // Comparing with the balance before the claim keeps the check independent of what the earlier
    // cases paid.
    const int before = Coins();
    service->ClaimAmount();
    EXPECT_EQ(Coins() - before, 100 * c.day) << "the paid row is the cycle's day";
    ASSERT_FALSE(analytics_->pitchIds.empty());
    // The list is not emptied between cases, so the last entry is the one this claim sent.
    EXPECT_EQ(analytics_->pitchIds.back(), c.day == 1 ? "True" : "False");
  }
}

TEST_F(DailyRewardTest, ASecondCheckOnARestartedCyclesFirstDateSetsDayZero) {
  dailyreward::kDateInitialized.SetString(DateTime(2026, 3, 1).ToString());
  // Five days before the check and after an earlier claim, so the first entry restarts the cycle
  // and makes 10 March its start date. The second check then meets that same date.
  dailyreward::kLastTimeUserArrived.SetString(DateTime(2026, 3, 5).ToString());
  dailyreward::kUserCurrentDayInGame.SetInt(4);
  dailyreward::kIsGoingOnlineFirstTime.SetInt(0);
  At(2026, 3, 10);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Day(), 1);
  service->AttachPopup({});
  At(2026, 3, 10, 18);
  EXPECT_FALSE(Enter());
  EXPECT_EQ(Day(), 0);
}

// ------------------------------------------------------------------ the claims

TEST_F(DailyRewardTest, OfflineTheClaimClosesUnpaidAndTheRewardStaysDue) {
  At(2026, 3, 10);
  // Leads to day 2, whose row is 200 coins and 2 gems.
  CycleAt(1);
  ASSERT_TRUE(Enter());
  Online(false);
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Global::isShowingDailyReward);
  EXPECT_FALSE(service->isRewardClaimed());
  // The next check that date offers it again.
  Online(true);
  service->AttachPopup({});
  At(2026, 3, 10, 15);
  // The distance to the last check is now 0, so the day does not move on; the popup comes back
  // because the day is still unclaimed.
  ASSERT_TRUE(Enter());
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Gems(), 2);
}

TEST_F(DailyRewardTest, APartnerCurrencyDayPaysOnlyAsThePartnerGrants) {
  struct Case {
    Outcome outcome;
    int coins;
    bool claimed;
  };
  // The coins wait for the partner's answer as well. Unavailable and Failed leave the day wholly
  // unpaid and due, while NoToken pays the row's 300 coins like a grant and records the claim.
  for (const Case& c : {Case{Outcome::Unavailable, 0, false}, Case{Outcome::Failed, 0, false},
                        Case{Outcome::NoToken, 300, true}, Case{Outcome::Granted, 300, true}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    Install();
    // The same fake serves every case, so the IDs of the case before must go.
    partners_->eventIds.clear();
    partners_->outcome = c.outcome;
    At(2026, 3, 10);
    CycleAt(2);
    ASSERT_TRUE(Enter());
    ASSERT_EQ(Day(), 3);
    service->ClaimAmount();
    // One request, with the cycle's day after the hash sign.
    EXPECT_EQ(partners_->eventIds, std::vector<std::string>{"DailyReward#3"});
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(service->isRewardClaimed(), c.claimed);
    // An unpaid claim closes the popup at once, a paid one shortly after.
    EXPECT_EQ(Global::isShowingDailyReward, c.claimed);
    // The paid popup closes on the engine clock, so steps are needed before it is gone.
    Step(120);
    EXPECT_FALSE(Global::isShowingDailyReward) << "the popup does not stay over the map";
  }
}

TEST_F(DailyRewardTest, WhileThePartnerAnswersNoSecondRequestStartsAndALateAnswerPaysOnce) {
  // Must be set before the claim, since the fake looks at it when the request arrives.
  partners_->hold = true;
  At(2026, 3, 10);
  CycleAt(2);
  ASSERT_TRUE(Enter());
  service->ClaimAmount();
  service->ClaimAmount();  // the back key
  service->OnClickCloseButton();
  EXPECT_EQ(partners_->eventIds.size(), 1u);
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(partners_->held);
  partners_->held(partners_->heldAnswer);
  EXPECT_EQ(Coins(), 300);
  // The fake really calls back a second time, so it is the service that has to recognise an answer
  // it has already used.
  partners_->held(partners_->heldAnswer);
  EXPECT_EQ(Coins(), 300);
}

// The app dies while the partner answers: nothing was paid, nothing was
// recorded, and the next run pays the day once.
TEST_F(DailyRewardTest, AClaimCutShortIsPaidOnceAfterARestart) {
  partners_->hold = true;
  At(2026, 3, 10);
  CycleAt(2);
  ASSERT_TRUE(Enter());
  service->ClaimAmount();
  EXPECT_FALSE(service->isRewardClaimed());
  // Drops the answer for good, before the install below replaces the object that asked for it.
  partners_->held = nullptr;
  Install();
  partners_->hold = false;
  At(2026, 3, 10, 12);
  // Same date and still unclaimed, so day 3 is offered again and the claim sends a new request.
  ASSERT_TRUE(Enter());
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 300);
  // A new object has nothing in memory, so what stops a second payment from here on is the saved
  // claim record.
  Install();
  EXPECT_FALSE(Enter());
  service->ShowDailyRewardPopup();  // the queue's own turn, whatever it thinks
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 300);
}

// The payment and its record are set in the same call, so the frame's
// commit holds both or neither.
TEST_F(DailyRewardTest, ThePaymentAndItsRecordLandTogether) {
  At(2026, 3, 10);
  CycleAt(0);
  ASSERT_TRUE(Enter());
  engine::LogCapture log;
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 100);
  // Read from the saved key and not through the service, because the key is what a later run will
  // see.
  EXPECT_TRUE(dailyreward::kIsRewardClaimed.GetFlag());
  // The claim date is saved as text with its time, so it is converted and cut to the date before
  // comparing.
  EXPECT_EQ(Global::ConvertDate(dailyreward::kDailyRewardClaimedDate.GetString()).Date(), DateTime(2026, 3, 10));
  EXPECT_FALSE(service->isGoingOnlineFirstTime());
  EXPECT_TRUE(log.Contains("Daily reward: day 1 paid 100 coins 1 gems"));
}

TEST_F(DailyRewardTest, TheDoublingAdPaysTheMultipliedRowOnlyWhenGranted) {
  At(2026, 3, 10);
  CycleAt(0);
  ASSERT_TRUE(Enter());
  // An ad closed without a grant must leave the day unclaimed, so the second tap below can still
  // pay it.
  ads_->grant = false;
  service->OnDoubleRewardButtonTap();
  EXPECT_EQ(ads_->placements, std::vector<contracts::AdPlacement>{contracts::AdPlacement::Daily_Reward});
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(service->isRewardClaimed());
  ads_->grant = true;
  engine::LogCapture log;
  service->OnDoubleRewardButtonTap();
  // Row one at the factor 2: 100 coins become 200 and 1 gem becomes 2, in one payment and not as a
  // second one on top.
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Gems(), 2);
  EXPECT_TRUE(log.Contains("Daily reward: day 1 paid 200 coins 2 gems (doubled x2)"));
  // A late second grant, or a claim after it, pays nothing more.
  service->OnDailyRewardAdWatched();
  service->ClaimAmount();
  EXPECT_EQ(Coins(), 200);
}

TEST_F(DailyRewardTest, TheDoublingFactorComesFromRemoteConfigurationAndNeverTakesTheRewardAway) {
  auto handler = dailyreward::DailyRewardsDependency::DailyRewardsFirebaseDataHandler();
  ASSERT_TRUE(handler);
  struct Case {
    const char* value;
    int factor;
  };
  // A factor of 0 would wipe out the reward, so it gives 2 like text that does not parse. The good
  // value 3 comes first, which shows that bad data goes back to the default and does not keep the
  // last factor.
  for (const Case& c : {Case{R"({"dailyRewardMultiplyWith":3})", 3}, Case{R"({"dailyRewardMultiplyWith":0})", 2},
                        Case{"", 2}, Case{"garbage", 2}}) {
    SCOPED_TRACE(c.value);
    handler->ReceiveRemoteData(c.value);
    EXPECT_EQ(service->MultiplyWith(), c.factor);
  }
  handler->ReceiveRemoteData(R"({"dailyRewardDataVersion":"V_1.2","dailyRewardMultiplyWith":3})");
  // The text is saved exactly as received, not written again from the parsed fields.
  EXPECT_EQ(dailyreward::kDailyRewardsFirebase.GetString(),
            R"({"dailyRewardDataVersion":"V_1.2","dailyRewardMultiplyWith":3})");
  EXPECT_EQ(handler->dailyRewardsFirebaseData().dailyRewardDataVersion, "V_1.2");
  At(2026, 3, 10);
  CycleAt(0);
  ASSERT_TRUE(Enter());
  service->OnDoubleRewardButtonTap();
  // Row one at the factor 3, with the ad granted by the fake's default.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Gems(), 3);
}

// ------------------------------------------------------------------ bad data

TEST_F(DailyRewardTest, AnUnreadableTableFallsBackToThePackagedOneAndASecondTableIsIgnored) {
  ::DependencyResolver::ResetForTests();
  // Not the fixture's Install, which would hand over a good table first and leave the bad one
  // ignored.
  dailyreward::InstallDailyRewardForRun(engine());
  service = DailyRewardService::Current();
  engine::LogCapture log;
  service->ParseDailyRewardData(R"({"Daily reward":[{"Coins":"lots"}]})");
  EXPECT_TRUE(log.Contains("does not read"));
  EXPECT_TRUE(service->tableFromPackagedCopy());
  ASSERT_EQ(service->claimAmount().size(), 7u);
  // A copy, so the comparison below would notice if the service changed its own rows.
  const std::vector<DailyRewardAmount> packaged = service->claimAmount();
  service->ParseDailyRewardData(kTable);
  // The two tables cannot be equal: day 3 of the test table has KCash 5, while the packaged rows
  // all have 0.
  EXPECT_EQ(service->claimAmount(), packaged);
}

TEST_F(DailyRewardTest, AnUnreadableLastArrivalMovesTheCycleOnOnce) {
  At(2026, 3, 10);
  CycleAt(2);
  // No distance can be worked out from this text, so the check counts the visit as one new day,
  // from 2 to 3.
  dailyreward::kLastTimeUserArrived.SetString("yesterday-ish");
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Day(), 3);
  service->ClaimAmount();
  service->AttachPopup({});
  // The first check has to replace the bad text with a readable date; otherwise each entry would
  // count one more day.
  EXPECT_FALSE(Enter());
  EXPECT_EQ(Day(), 3);
}

}  // namespace

// The capped TV on a scripted server clock: the remote record and its
// defaults, the daily quota with its rollover at the server's midnight, and
// the wait between two ads counted down to its end, online and off.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/cappedtv/CappedTvKeys.h"
#include "services/ads/cappedtv/CappedTvQuota.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using namespace ads::cappedtv;
using engine::DateTime;

// Nine o'clock leaves room before midnight: ten ads a minute apart end by 09:10 and a default wait
// of 240 minutes ends at 13:00, so neither crosses into the next day by accident.
const DateTime kMorning(2026, 3, 10, 9, 0, 0);

// The code under test takes its time from closures over this fixture's fields. A test moves the
// clock by assigning now, and the next call sees the new time without installing anything again.
class CappedTvTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    ResetForTests();
    AdClock fake;
    // The lambdas hold this fixture's pointer and read its fields on each call. TearDown therefore
    // has to take the clock back before the fixture is destroyed.
    fake.online = [this] { return online; };
    fake.serverNow = [this] { return now; };
    // The session time follows the server time until a test fills sessionNow, so one field is
    // enough to move both.
    fake.sessionNow = [this] { return sessionNow ? *sessionNow : now; };
    fake.serverTimeFetched = [this] { return fetched; };
    SetClockForTests(fake);
  }
  void TearDown() override {
    ResetForTests();
    ResetClockForTests();
    ::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  // Registration has to come before Manager(), which gives null until then and is dereferenced
  // here. Tests call this more than once, even in a loop, and go on with the saved counters they
  // write afterwards.
  CappedTvManager& Quota() {
    InitializeCappedTvDependencies();
    return *Manager();
  }
  // The scene's timer label under its timer group.
  engine::ui::Text* AddTimerLabel() {
    engine::GameObject* group = engine::GameObject::Create("CappedTvTimer");
    engine::GameObject* labelObject = engine::GameObject::Create("CappedTvTimerText");
    // SceneObjects() receives the label alone; the tests reach the group as the label's parent, so
    // this link has to exist.
    labelObject->transform()->SetParent(group->transform(), false);
    engine::ui::Text* label = labelObject->AddComponent<engine::ui::Text>();
    SceneObjects().cappedTVTimer = label;
    // The group starts hidden so that a later activeSelf() of true proves something switched it
    // on.
    group->SetActive(false);
    return label;
  }

  bool online = true;
  bool fetched = true;
  DateTime now = kMorning;
  std::optional<DateTime> sessionNow;
};

// ------------------------------------------------------------------ the remote record

TEST_F(CappedTvTest, TheRecordKeepsItsDefaultsForWhatTheTextLacksOrCannotRead) {
  ads::cappedtv::CappedTvFirebaseHandler handler;
  EXPECT_TRUE(handler.ctFirebaseData().enableFeature);
  EXPECT_EQ(handler.ctFirebaseData().adWatchInADay, 10);
  EXPECT_EQ(handler.ctFirebaseData().rewardAmount, 2);
  EXPECT_EQ(handler.ctFirebaseData().minutesBetweenAds, 240);
  EXPECT_EQ(Global::rewardAmountForCapTV, 2);

  handler.ReceiveRemoteData(R"({"adWatchInADay":3,"rewardAmount":5})");
  EXPECT_EQ(handler.ctFirebaseData().adWatchInADay, 3);
  EXPECT_EQ(handler.ctFirebaseData().minutesBetweenAds, 240) << "a key the text lacks keeps its default";
  EXPECT_EQ(Global::rewardAmountForCapTV, 5) << "the gems per ad are published for the ad layer";
  // The text is kept exactly as it came, with its two keys and without the defaults filled in.
  EXPECT_EQ(kCappedTvKeys["FirebaseCappedTvData"].GetString(), R"({"adWatchInADay":3,"rewardAmount":5})");

  // The fall back goes to 10 and 2, not to the 3 and 5 of the last good text, so a broken record
  // does not leave the earlier one in force.
  handler.ReceiveRemoteData("not json");
  EXPECT_EQ(handler.ctFirebaseData().adWatchInADay, 10) << "a text that gives no record falls back to the defaults";
  EXPECT_EQ(Global::rewardAmountForCapTV, 2);
}

TEST_F(CappedTvTest, TheQuotaKeepsTheRecordItWasBuiltWithForTheRun) {
  // These two checks must stand before Quota(), whose registration would make both of them fail.
  EXPECT_EQ(Manager(), nullptr) << "nothing before the session registers the capped TV";
  EXPECT_FALSE(CappedTvTotalAdsWatched().has_value()) << "the cloud copy finds no record before it";
  CappedTvManager& quota = Quota();
  // The handler takes the 3 while the manager, already built, goes on with 10; the limit cannot
  // change under a day that is being counted.
  ads::cappedtv::CappedTvFirebaseHandler::Resolve()->ReceiveRemoteData(R"({"adWatchInADay":3})");
  EXPECT_EQ(quota.cappedTvFirebaseData().adWatchInADay, 10) << "a later value counts only from the next run";
}

// ------------------------------------------------------------------ the daily quota

TEST_F(CappedTvTest, TheDailyQuotaRollsOverAtTheServersMidnight) {
  // A row where watchedInDayAfter differs from watchedInDay expects a reset, and that difference
  // also turns on the check of the stamped time below.
  struct Case {
    const char* what;
    std::optional<std::string> lastWatched;  // stored text; none for nothing stored
    int watchedInDay;
    DateTime now;
    bool exhausted;
    int watchedInDayAfter;
  };
  // The two times are two seconds apart but lie on different dates, so a rule counting 24 hours
  // since the last ad would fail the fourth row.
  const DateTime evening(2026, 3, 10, 23, 59, 59);
  const DateTime nextMidnight(2026, 3, 11, 0, 0, 1);
  const std::vector<Case> cases = {
      {"nothing stored reads as now: not used up", std::nullopt, 0, kMorning, false, 0},
      {"nine of ten today", kMorning.ToString(), 9, evening, false, 9},
      {"ten of ten today", kMorning.ToString(), 10, evening, true, 10},
      {"ten yesterday: the new day starts at 0", evening.ToString(), 10, nextMidnight, false, 0},
      {"a restored count of an earlier day", DateTime(2026, 1, 2, 12, 0, 0).ToString(), 10, kMorning, false, 0},
      {"an unreadable time reads as 100 days ago", "garbage", 10, kMorning, false, 0},
      {"the zero date answers no and changes nothing", DateTime::MinValue.ToString(), 12, kMorning, false, 12},
  };
  for (const Case& c : cases) {
    CappedTvManager& quota = Quota();
    // The saved keys are written directly, going round the setters, so each row decides exactly
    // what the quota reads. Deleting the key tests a missing value, which is not the same as an
    // unreadable one.
    if (c.lastWatched)
      kCappedTvKeys["CappedTvLastAdWatchedTime"].SetString(*c.lastWatched);
    else
      kCappedTvKeys["CappedTvLastAdWatchedTime"].Delete();
    kCappedTvKeys["CappedTvTotalAdsWatchedInDay"].SetInt(c.watchedInDay);
    now = c.now;
    // Asking is what performs the reset. With ten stored for 10 March and the clock at 00:00:01 on
    // 11 March, this call answers false and leaves 0 behind, so the count has to be read after it.
    EXPECT_EQ(quota.IsDailyQuotaExhausted(), c.exhausted) << c.what;
    EXPECT_EQ(quota.TotalAdsWatchedInDay(), c.watchedInDayAfter) << c.what;
    // Rows that keep their count are left out: the zero date row stays at 12 and has no new stamp
    // to compare.
    if (c.watchedInDayAfter != c.watchedInDay) {
      EXPECT_EQ(quota.LastAdWatchedTime(), c.now) << c.what << ": the reset stamps the time";
    }
  }
}

TEST_F(CappedTvTest, TheTenthRewardedAdOfADayUsesTheQuotaUpUntilTheNextDay) {
  Quota();
  for (int ad = 1; ad <= 10; ++ad) {
    EXPECT_FALSE(IsDailyQuotaExhausted()) << "before ad " << ad;
    OnCappedTvAdRewarded();
    // A rewarded ad starts a wait of 240 minutes. Ten of them would take 40 hours and spill over
    // into later days, so the flag is cleared by hand.
    set_isTimerStartedForCappedTV(false);  // each wait ended
    now = now.AddMinutes(1);
  }
  EXPECT_TRUE(IsDailyQuotaExhausted());
  EXPECT_EQ(CappedTvTotalAdsWatched(), 10);
  EXPECT_EQ(CappedTvTotalAdsWatchedInDay(), 10);
  // The tenth ad came at 09:09, so this is 22 hours and 51 minutes later: less than a full day,
  // yet a new date, which is what frees the quota.
  now = DateTime(2026, 3, 11, 8, 0, 0);
  EXPECT_FALSE(IsDailyQuotaExhausted());
  EXPECT_EQ(CappedTvTotalAdsWatched(), 10) << "the lifetime count stays";
}

TEST_F(CappedTvTest, ACloudRestoreWritesTheCountersBackAsTheyCame) {
  Quota();
  const std::string earlier = DateTime(2026, 3, 9, 20, 0, 0).ToString();
  set_CappedTvTotalAdsWatched(41);
  set_CappedTvTotalAdsWatchedInDay(10);
  set_CappedTvLastAdWatchedTime(earlier);
  EXPECT_EQ(CappedTvLastAdWatchedTime(), earlier) << "restoring the day's count does not stamp the time";
  // The restored time lies on 9 March and the clock on 10 March, so this question clears the
  // restored ten, while the lifetime 41 is left alone.
  EXPECT_FALSE(IsDailyQuotaExhausted()) << "the restored day is over";
  EXPECT_EQ(CappedTvTotalAdsWatchedInDay(), 0);
  EXPECT_EQ(CappedTvTotalAdsWatched(), 41);
}

// ------------------------------------------------------------------ the wait

TEST_F(CappedTvTest, TheWaitCountsDownOnTheServerClockAndEndsWithLessThanASecondLeft) {
  Quota();
  engine::ui::Text* label = AddTimerLabel();
  OnCappedTvAdRewarded();
  ASSERT_TRUE(isTimerStartedForCappedTV());
  // The start is kept as Unix seconds, a number, unlike the time of the last ad, which is kept as
  // a date text.
  EXPECT_EQ(startTimeForCappedTVAdStr(), kMorning.ToUnixTimeSeconds());
  struct Step {
    engine::TimeSpan since;
    const char* label;
    bool waiting;
  };
  // The wait is 14400 seconds. After 61 minutes 179 minutes are left, shown as 02:59:00; after
  // 14399 seconds one second is left and the wait still holds; at 14400 nothing is left and it
  // ends.
  const std::vector<Step> steps = {
      {engine::TimeSpan::FromSeconds(0), "04:00:00", true},
      {engine::TimeSpan::FromMinutes(61), "02:59:00", true},
      {engine::TimeSpan::FromSeconds(4 * 3600 - 1), "00:00:01", true},
      {engine::TimeSpan::FromSeconds(4 * 3600), "00:00:00", false},
  };
  for (const Step& step : steps) {
    // Each step is measured from the start of the wait, not from the step before, so the rows do
    // not add up.
    now = kMorning + step.since;
    // One pass of the countdown is run by hand, so the test needs no frames and no real time.
    CappedTvTimerCycle();
    EXPECT_EQ(label->text(), step.label);
    EXPECT_EQ(isTimerStartedForCappedTV(), step.waiting) << step.label;
    EXPECT_EQ(isTimerRunningForCappedTV(), step.waiting) << step.label;
    EXPECT_TRUE(label->gameObject()->parentObject()->activeSelf()) << "the timer group shows while counting";
  }
  EXPECT_EQ(startTimeForCappedTVAdStr(), kNoCappedTvStart) << "the end forgets the start";
}

TEST_F(CappedTvTest, OfflineOrWithoutServerTimeTheWaitStandsStillAndResumes) {
  Quota();
  engine::ui::Text* label = AddTimerLabel();
  OnCappedTvAdRewarded();
  // Ten of the 240 minutes are gone, which leaves 230, or 03:50:00.
  now = kMorning.AddMinutes(10);
  CappedTvTimerCycle();
  EXPECT_EQ(label->text(), "03:50:00");

  online = false;
  // Five hours is already past the end of the wait, so being offline is the one thing that keeps
  // it from ending here.
  now = kMorning.AddHours(5);
  CappedTvTimerCycle();
  EXPECT_EQ(label->text(), "03:50:00") << "offline nothing is counted";
  EXPECT_TRUE(isTimerStartedForCappedTV());

  online = true;
  // A connection and a fetched server time are two separate conditions; this step meets the first
  // without the second.
  fetched = false;
  CappedTvTimerCycle();
  EXPECT_TRUE(isTimerStartedForCappedTV()) << "online without the server time the cycle does nothing";

  fetched = true;
  // Nothing was subtracted while offline, but the remainder is worked out from the saved start:
  // 300 minutes have passed against 240, so the first full cycle ends the wait.
  CappedTvTimerCycle();
  EXPECT_FALSE(isTimerStartedForCappedTV()) << "back online the wait of 240 minutes is over after five hours";
}

TEST_F(CappedTvTest, AWaitStartedWithoutServerTimeEndsAtTheFirstOnlineCycleInsteadOfSticking) {
  Quota();
  sessionNow = DateTime();  // the time service has no time at all
  online = false;
  OnCappedTvAdRewarded();
  EXPECT_TRUE(isTimerStartedForCappedTV());
  EXPECT_EQ(startTimeForCappedTVAdStr(), kNoCappedTvStart) << "no start is stamped without a server time";
  CappedTvTimerCycle();
  EXPECT_TRUE(isTimerStartedForCappedTV());
  // The clock still stands at kMorning, so no time has passed. The wait ends because there is no
  // start to count from, not because it ran out.
  online = true;
  CappedTvTimerCycle();
  EXPECT_FALSE(isTimerStartedForCappedTV()) << "the button is free again";
}

TEST_F(CappedTvTest, ASavedWaitResumesInANewRunAndAUsedUpDayClearsIt) {
  Quota();
  set_isTimerStartedForCappedTV(true);
  // This is the state an earlier run would leave: 30 of 240 minutes gone, so 210 remain, shown as
  // 03:30:00. The Unix seconds of 2026, about 1.77 billion, still fit a 32-bit int.
  set_startTimeForCappedTVAdStr(static_cast<int>(kMorning.AddMinutes(-30).ToUnixTimeSeconds()));
  InstallForRun(engine());
  // Seventy frames of a sixtieth make about 1.17 seconds, while the scripted server time does not
  // move; the remaining time can therefore be compared exactly.
  Step(70, 1.0f / 60.0f);  // a little over a second of real time
  EXPECT_TRUE(isTimerRunningForCappedTV()) << "the saved flag resumes the wait";
  EXPECT_EQ(timeRemainingForCappedTV(), "03:30:00");

  ResetForTests();
  Quota();
  // Ten ads stamped with today's date use the day up, so starting the timer has to drop the saved
  // flag instead of resuming the wait.
  kCappedTvKeys["CappedTvTotalAdsWatchedInDay"].SetInt(10);
  kCappedTvKeys["CappedTvLastAdWatchedTime"].SetString(kMorning.ToString());
  set_isTimerStartedForCappedTV(true);
  StartCappedTvTimer();
  EXPECT_FALSE(isTimerRunningForCappedTV());
  EXPECT_FALSE(isTimerStartedForCappedTV()) << "with the day used up the quota blocks the button, not the wait";
}

TEST_F(CappedTvTest, TheDisabledButtonOpensTheNextAdPopupOnlyWhileTheTimerShows) {
  engine::GameObject* popup = engine::GameObject::Create("NextAdAvailablePopup");
  popup->SetActive(false);
  SceneObjects().NextAdAvailablePopup = popup;
  OnClickCapTVAdDisabled();
  EXPECT_FALSE(popup->activeSelf()) << "no timer label: the disabled tap sound only";
  engine::ui::Text* label = AddTimerLabel();
  OnClickCapTVAdDisabled();
  EXPECT_FALSE(popup->activeSelf()) << "the timer group is hidden";
  // The group is shown by hand in place of a running countdown; its visibility, not the wait's
  // flag, decides whether the popup opens.
  label->gameObject()->parentObject()->SetActive(true);
  OnClickCapTVAdDisabled();
  EXPECT_TRUE(popup->activeSelf());
  DisableCapTVAdPopup();
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace

// The reminders scheduled when the player leaves: what goes out, in which
// order and with which delay for a player's state; the street nudges' own id
// range beside the party bus's; the time away that decides which reminder
// brought the player back; the leaving and returning hooks of the app.

#include <gtest/gtest.h>

#include <set>

#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/notifications/NotificationTestSupport.h"
#include "services/notifications/NotificationsService.h"
#include "services/notifications/schedule/NotificationManager.h"
#include "services/store/offers/OfferKeys.h"

namespace notifications_test {
namespace {

using notifications::NotificationManager;

// Runs the reminder manager against the fakes of ReminderTest, so that a pass leaves its reminders
// in the phone's sent list and nothing reaches a real device. A test sets the player's state
// through Global and the fakes, calls Leave for one scheduling pass, then compares the ids, delays
// in seconds and texts. The clock stands at Wednesday 6 January 2027, 10:00, and the expected
// delays are worked out from that moment. AwayTest builds on the same fixture for the opposite
// direction, from a stored start date to the reminder's name. The last tests call static time
// helpers and need no fixture.
class ScheduleTest : public ReminderTest {
 protected:
  void SetUp() override {
    ReminderTest::SetUp();
    // The fired flags are static and outlive the component, so they are cleared before a new
    // manager is made.
    NotificationManager::ResetForTests();
    manager = engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    Step();  // Start: everything cancelled
    // The clock is set after Start has run. Tests with literal dates count on this exact moment;
    // changing it changes their expected delays.
    SetNow(engine::DateTime(2027, 1, 6, 10, 0, 0));
    phone->sent.clear();
  }
  void TearDown() override {
    // Clears the static state again, so that a flag fired here does not silence a reminder in a
    // later test.
    NotificationManager::ResetForTests();
    ReminderTest::TearDown();
  }

  // The first street played through, with `gems` against the next street's price.
  void FinishedFirstStreet(int gems) {
    // The price of the next street is fixed at 50, so 10 gems are too few and 80 are enough.
    // Street 1 itself stays locked unless a test opens it.
    Global::citiesUnlocked[0] = true;
    Global::lastLevelPopUpShowedPerCity[0] = true;
    Global::unlockCityGemsRequired[1] = 50;
    Global::set_TG(gems);
  }
  // Empties the list first, so the ids read afterwards come from this pass alone. It calls the
  // scheduling directly, without the app's pause, focus or quit hooks.
  void Leave() {
    phone->sent.clear();
    manager->SetNotificationAccordingToOverallPriority();
  }

  NotificationManager* manager = nullptr;
};

// Seconds in a day, as long long so that products with the tables' day numbers are worked out in
// that type.
constexpr long long kDay = 86400;

TEST_F(ScheduleTest, TutorialDepartureOnTheFirstStreet) {
  tutorial->playing = true;
  Global::cityID = 0;
  Global::latestLevelUnlocked[0] = 3;
  Leave();
  // Daily reward, the two tutorial reminders, the tutorial nudges; no limited events.
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 0, 22, 6, 7, 8, 9}));
  // The expected delays are read from the manager's own tables, so retuning a day or a minute
  // there does not break the test; the ids and their order are fixed.
  EXPECT_EQ(DelayOf(3), manager->dailyRewardNotification[0].day * kDay);
  EXPECT_EQ(DelayOf(0), manager->incompleteOnboardingNotification[0].minutes * 60LL);
  EXPECT_EQ(DelayOf(22), manager->dailyRewardNotification[0].day * kDay);
  // Ids 6 to 9 pair with entries 0 to 3 of the onboarding nudges.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(DelayOf(6 + i), manager->nudgeOnboardingNotification[i].day * kDay);
  EXPECT_EQ(Sent(3)->title, "PN_DailyReward_Title");
  EXPECT_EQ(Sent(3)->smallIcon, "notify_icon_small");
}

// Against a price of 50, too few gems give ids 14 to 16 and enough gems give 18 to 20. With the
// next street already open, or the current one unfinished, the daily reward is left alone.
TEST_F(ScheduleTest, StreetNudgesFollowTheGemsAndTheNextStreet) {
  struct Case {
    const char* what;
    int gems;
    bool nextUnlocked;
    bool finished;
    std::vector<int> ids;
  } cases[] = {
      {"short of gems", 10, false, true, {3, 14, 15, 16}},
      {"enough gems, next street locked", 80, false, true, {3, 18, 19, 20}},
      {"enough gems, next street open", 80, true, true, {3}},
      {"street not played through", 10, false, false, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one manager and one Global. Without this reset, the street opened by the
    // third case would still be open in the fourth.
    Global::ResetForTests();
    FinishedFirstStreet(c.gems);
    // Overrides the value the helper has just set to true, so it has to come after it.
    Global::lastLevelPopUpShowedPerCity[0] = c.finished;
    if (c.nextUnlocked) {
      Global::citiesUnlocked[1] = true;
      // The newly opened street is not played through yet, so it gives no nudge of its own.
      Global::lastLevelPopUpShowedPerCity[1] = false;
    }
    Leave();
    EXPECT_EQ(SentIds(), c.ids);
  }
}

TEST_F(ScheduleTest, NudgesKeepTheirOwnIdsBesideThePartyBus) {
  // Both groups are made due in the same pass: 10 gems bring the street nudges, the cool-down
  // brings the bus.
  FinishedFirstStreet(10);
  bus->coolDown = true;
  bus->endTicks = Now().AddMinutes(10).Ticks();
  Leave();
  const std::vector<int> ids = SentIds();
  EXPECT_EQ(ids, (std::vector<int>{3, 14, 15, 16, 100, 101, 102}));
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());  // nothing replaced another
  // The bus's cool-down ends in 10 minutes: 10 min, 2 h 10 min, 4 h 10 min.
  EXPECT_EQ(DelayOf(100), 600);
  EXPECT_EQ(DelayOf(101), 7800);
  EXPECT_EQ(DelayOf(102), 15000);
  EXPECT_EQ(Sent(100)->smallIcon, "party_bus_notify_icon_small");
}

// Each half breaks one condition: first the cool-down is missing although the end time lies ahead,
// then the cool-down runs but the feature switch is on.
TEST_F(ScheduleTest, PartyBusNeedsItsCoolDownAndTheFeatureSwitchOff) {
  bus->endTicks = Now().AddMinutes(10).Ticks();
  Leave();  // no cool-down
  // A delay of -1 means that no reminder with this id was sent.
  EXPECT_EQ(DelayOf(100), -1);
  bus->coolDown = true;
  Global::set_TRV_Feature_Enabled(1);
  Leave();
  EXPECT_EQ(DelayOf(100), -1);
}

TEST_F(ScheduleTest, AutoCookerOfferRemindersCountFromItsTimeOfDay) {
  Global::set_isAutoCookerUnlockedForPasta(true);
  Global::set_startDateAutoCookerTimer(engine::DateTime(2027, 1, 5, 14, 30, 0).ToString());
  Leave();
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 4, 5}));
  // The start's time of day, 14:30, counts as 14.5 hours and is added to one day and to two: 24 +
  // 14.5 = 38.5 and 48 + 14.5 = 62.5.
  EXPECT_EQ(DelayOf(4), 38 * 3600 + 1800);  // 38.5 hours
  EXPECT_EQ(DelayOf(5), 62 * 3600 + 1800);  // 62.5 hours
  // The challenge reminder also goes out under id 4, so the title is what tells the two apart.
  EXPECT_EQ(Sent(4)->title, "PN_AutoCooker_Title");
}

TEST_F(ScheduleTest, AnExpiredAutoCookerOfferIsLockedAgainAndNotReminded) {
  Global::set_isAutoCookerUnlockedForPasta(true);
  // From 2 January 9:00 to the clock's 6 January 10:00 is 97 hours. The scheduling pass itself
  // takes the unlock back, which is why the flag is read after Leave.
  Global::set_startDateAutoCookerTimer(engine::DateTime(2027, 1, 2, 9, 0, 0).ToString());  // over 72 h ago
  Leave();
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta());
  EXPECT_EQ(SentIds(), (std::vector<int>{3}));

  // A bought offer stays unlocked and is not reminded either.
  Global::set_isAutoCookerUnlockedForPasta(true);
  // The start date is still the expired one, so the purchase alone keeps the unlock.
  Global::set_isAutoCookerPurchased(true);
  Leave();
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  EXPECT_EQ(SentIds(), (std::vector<int>{3}));
}

TEST_F(ScheduleTest, DailyRewardWaitsForAChallengeDueWithinADay) {
  struct Case {
    const char* what;
    // The limit is inclusive: a challenge exactly 24 hours away already holds the daily reward
    // back. Each case overwrites the same street's date, so no reset is needed between them.
    double hoursToChallenge;
    bool dailyReward;
  } cases[] = {{"two days away", 48, true}, {"half a day away", 12, false}, {"exactly one day away", 24, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::set_cityIDForEnableChallenge(2);
    Global::notificationDateForChallenge[2] = Now().AddHours(c.hoursToChallenge).ToString();
    Global::SavenotificationDateForChallenge(2);
    Leave();
    EXPECT_EQ(DelayOf(3) != -1, c.dailyReward);
  }
}

TEST_F(ScheduleTest, ChallengeReminderOnceARunTwoDaysAfterItsTrigger) {
  Global::set_cityIDForEnableChallenge(1);
  const engine::DateTime trigger = engine::DateTime(2027, 1, 6, 8, 0, 0, engine::DateTimeKind::Utc);
  // The trigger is kept as Unix seconds in an int; for this date that is 1799222400, which still
  // fits in 32 bits.
  Global::set_ChallengeTriggerTime(static_cast<int>(trigger.ToUnixTimeSeconds()));
  Global::challangeStartDate = 6;
  Global::challangeStartMonth = 1;
  Global::challangeStartYear = 2027;
  Global::challangeStartTime = "08:00";
  Leave();
  // Two days after the trigger at 8:00 is 8 January 8:00. Two of those 48 hours have passed at
  // 10:00, so 46 hours remain.
  EXPECT_EQ(DelayOf(4), 2 * kDay - 2 * 3600);
  EXPECT_EQ(Sent(4)->title, "PN_Challenge_Title");
  EXPECT_TRUE(manager->isTriggerChallenge);
  // The first pass has set the static fired flag, and nothing else differs between the two calls.
  Leave();  // not again in this run
  EXPECT_EQ(DelayOf(4), -1);
  // The carnival clears the flag when a new challenge starts.
  manager->firedChallengeNotification1 = false;
  Leave();
  // The clock has not moved, so the reminder returns with the same delay.
  EXPECT_EQ(DelayOf(4), 2 * kDay - 2 * 3600);
}

TEST_F(ScheduleTest, SeasonalEventRemindersOfItsStartAndTwoDaysOn) {
  season->start = Now().AddHours(5);
  Leave();
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 50, 51}));
  EXPECT_EQ(DelayOf(50), 5 * 3600);
  EXPECT_EQ(DelayOf(51), 2 * kDay + 5 * 3600);
  // The start itself is now past and its reminder is dropped. The later one keeps id 51 instead of
  // moving up to 50, and is due in 2 - 1 = 1 day.
  season->start = Now().AddDays(-1);  // started yesterday: only the later one
  Leave();
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 51}));
  EXPECT_EQ(DelayOf(51), kDay);
}

TEST_F(ScheduleTest, ChineseNewYearRemindersTakeTheNextIdsAfterTheStarterPack) {
  // The event began on 5 January at 22:00. Its second day starts 24 - 12 = 12 hours from now and
  // its third 48 - 12 = 36 hours from now.
  bus->chineseStart = Now().AddHours(-12).ToString();  // began last night
  Leave();
  EXPECT_EQ(SentIds(), (std::vector<int>{3})) << "the starter pack has not expired";

  liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(true);
  Leave();  // the start has passed: day 2 and day 3 only, numbered from 60
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 60, 61}));
  EXPECT_EQ(DelayOf(60), 12 * 3600);
  EXPECT_EQ(DelayOf(61), 36 * 3600);
  // The text shows that id 60 carries the second day's message: ids follow the order of sending,
  // not the day of the event.
  EXPECT_EQ(Sent(60)->text, "PN_Chinese_Desc2");

  store::offers::kOfferKeys["IsChineseEventOfferShownOnce"].SetFlag(true);
  Leave();  // the offer was shown: its last days, later one first
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 60, 61}));
  // Counted from the start, these fall 8 days 9 hours and 7 days 9 hours later, less the 12 hours
  // already gone. That is 14 and 13 January at 7:00.
  EXPECT_EQ(DelayOf(60), 8 * kDay + 9 * 3600 - 12 * 3600);
  EXPECT_EQ(DelayOf(61), 7 * kDay + 9 * 3600 - 12 * 3600);
  EXPECT_EQ(Sent(61)->text, "PN_Chinese_Desc5");
}

TEST_F(ScheduleTest, AFailingChineseNewYearStepIsLoggedAndThePassGoesOn) {
  liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(true);
  // With the start still ahead all three days are due, so the step has to go beyond entry 0.
  bus->chineseStart = Now().AddHours(1).ToString();
  manager->eventReminderNotification.resize(1);  // entries 1 and 2 missing
  bus->coolDown = true;
  bus->endTicks = Now().AddMinutes(10).Ticks();
  engine::LogCapture log;
  Leave();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "SetChineseEventNotification Exception\t"));
  // Id 60 went out before the failure and stays sent. The bus reminders show that the error is
  // caught around this one step and does not end the whole pass.
  EXPECT_EQ(SentIds(), (std::vector<int>{3, 60, 100, 101, 102}));
}

TEST_F(ScheduleTest, RewardTowerRemindersFollowItsState) {
  const engine::DateTime start = engine::DateTime(2027, 1, 6, 8, 0, 0, engine::DateTimeKind::Utc);
  contracts::TowerNotificationState s;
  // The tower's start is in milliseconds while its two durations are in hours. Start 8:00 plus 4
  // hours is 12:00, two hours after the clock's 10:00.
  s.localEventStartTimeMs = start.ToUnixTimeMilliseconds();
  s.announcementCooldownHours = 4;
  s.eventRuntimeHours = 24;
  s.isComingSoonPopupShown = true;
  tower->state = s;
  Leave();  // announced, not running: live at start + 4 h
  EXPECT_EQ(DelayOf(3000), 2 * 3600);
  EXPECT_EQ(DelayOf(3001), -1);
  EXPECT_EQ(Sent(3000)->title, "TOF_EventActive_PNTitle");

  s.isEventRunning = true;
  tower->state = s;
  Leave();  // ends at start + 28 h: two hours left at +26 h
  EXPECT_EQ(DelayOf(3000), -1);
  // The end is 8:00 plus 4 and 24 hours, so 7 January 12:00. Two hours before that is 10:00,
  // exactly one day from now.
  EXPECT_EQ(DelayOf(3001), 24 * 3600);
  EXPECT_EQ(DelayOf(3002), 7200);

  // The running flag stays true here, so this also shows that an ended event wins over a running
  // one.
  s.isEventEnded = true;
  tower->state = s;
  Leave();
  EXPECT_EQ(DelayOf(3001), -1);
  EXPECT_EQ(DelayOf(3002), -1);
}

TEST_F(ScheduleTest, DeliveryEventIsAskedLast) {
  std::vector<size_t> sentBefore;
  // The fake notes how many reminders the phone holds at the moment it is called; it needs the
  // phone's pointer to count them.
  vored->sentWhenCalled = &sentBefore;
  vored->phone = phone.get();
  FinishedFirstStreet(10);
  Leave();
  ASSERT_EQ(sentBefore.size(), 1u);
  // The street state puts four reminders in the list. A call made any earlier would have noted a
  // smaller number than the final one, and the size check above shows it is asked once a pass.
  EXPECT_EQ(sentBefore[0], phone->sent.size());
}

TEST_F(ScheduleTest, NothingIsScheduledWithoutThePermission) {
  phone->permission = platform::NotificationPermissionStatus::Denied;
  // The same state gives four reminders when permission is granted, so the empty list is due to
  // the denial.
  FinishedFirstStreet(10);
  Leave();
  EXPECT_TRUE(phone->sent.empty());
}

// --- Leaving and coming back ---

TEST_F(ScheduleTest, LeavingSavesTheSessionAndSchedulesComingBackCancels) {
  engine().SetPaused(true);
  EXPECT_EQ(session->saves, 1);
  EXPECT_EQ(SentIds(), (std::vector<int>{3}));

  // One count serves as the base for both counters below, so the test also relies on scheduled and
  // displayed reminders having been cancelled equally often until now.
  const int cancelsBefore = phone->cancelAllScheduledCalls;
  engine().SetPaused(false);
  EXPECT_EQ(phone->cancelAllScheduledCalls, cancelsBefore + 1);
  EXPECT_EQ(phone->cancelAllDisplayedCalls, cancelsBefore + 1);

  phone->sent.clear();
  // Losing the focus counts as leaving by itself, without a pause: it saves and schedules again.
  engine().SetFocus(false);
  EXPECT_EQ(session->saves, 2);
  EXPECT_EQ(SentIds(), (std::vector<int>{3}));
  engine().SetFocus(true);
  EXPECT_EQ(phone->cancelAllScheduledCalls, cancelsBefore + 2);

  phone->sent.clear();
  engine().Quit();
  EXPECT_EQ(session->saves, 3);
  EXPECT_EQ(SentIds(), (std::vector<int>{3}));
}

TEST_F(ScheduleTest, TheServiceCancelsAndClearsTheChallengeFlag) {
  notifications::InstallNotificationsForRun(engine());
  contracts::Notifications& service = contracts::Get<contracts::Notifications>();
  // Set directly on the class, so that reading false later can only be the work of the service.
  NotificationManager::firedChallengeNotification1 = true;
  NotificationManager::firedChallengeNotification2 = true;
  // As the carnival, the wipe and the developer reset reach them.
  service.set_firedChallengeNotification1(false);
  service.set_firedChallengeNotification2(false);
  EXPECT_FALSE(NotificationManager::firedChallengeNotification1);
  EXPECT_FALSE(NotificationManager::firedChallengeNotification2);
  // As the city map reaches it.
  const int before = phone->cancelAllScheduledCalls;
  service.CancelAllNotification();
  EXPECT_EQ(phone->cancelAllScheduledCalls, before + 1);
  EXPECT_EQ(phone->cancelAllDisplayedCalls, before + 1);
}

// --- The time away ---

class AwayTest : public ScheduleTest {
 protected:
  // Stores the given start date, runs the check and returns the reminder it names, or nullopt if
  // none fits.
  std::optional<std::string> AwayFrom(engine::DateTime start) {
    // Cleared first, or the name found by an earlier call would pass for the result of this one.
    Global::notificationType = std::nullopt;
    NotificationManager::set_NotificationStartDate(start.ToString());
    manager->CalculateDifferenceInLaunchDate();
    return Global::notificationType;
  }
};

TEST_F(AwayTest, CalendarDaysAwayNameTheReminderThatBroughtThePlayerBack) {
  struct Case {
    // The days sit on both sides of each step: 3 to 6 share one name, 7 to 14 the next, then 15 to
    // 29, 30 to 49, and 50 upwards.
    int days;
    const char* type;
  } cases[] = {{1, "Local_DailyRewardReady"}, {2, "Local_Nudge_1"},   {3, "Local_Nudge_3"},   {6, "Local_Nudge_3"},
               {7, "Local_Nudge_7"},          {8, "Local_Nudge_7"},   {14, "Local_Nudge_7"},  {15, "Local_Nudge_15"},
               {29, "Local_Nudge_15"},        {30, "Local_Nudge_30"}, {49, "Local_Nudge_30"}, {50, "Local_Nudge_50"},
               {400, "Local_Nudge_50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(AwayFrom(Now().AddDays(-c.days)), std::optional<std::string>(c.type));
    EXPECT_EQ(NotificationManager::NotificationStartDate(), Now().ToString());  // measured from now on
  }
}

TEST_F(AwayTest, CalendarDaysNotHoursCount) {
  SetNow(engine::DateTime(2027, 1, 6, 0, 10, 0));
  // Only 20 minutes apart, but midnight lies between, so this counts as one day. The pair below is
  // 23 hours 40 minutes apart within one date and counts as none.
  EXPECT_EQ(AwayFrom(engine::DateTime(2027, 1, 5, 23, 50, 0)), std::optional<std::string>("Local_DailyRewardReady"));
  SetNow(engine::DateTime(2027, 1, 6, 23, 50, 0));
  const engine::DateTime sameDay(2027, 1, 6, 0, 10, 0);
  EXPECT_EQ(AwayFrom(sameDay), std::nullopt);
  EXPECT_EQ(NotificationManager::NotificationStartDate(), sameDay.ToString());  // left as it was
}

TEST_F(AwayTest, TutorialAndUpgradeAwayChecks) {
  tutorial->playing = true;
  EXPECT_EQ(AwayFrom(Now().AddMinutes(-10)), std::nullopt);
  // Both times fall on today's date, so the day count is zero and the tutorial check alone gives
  // the name.
  EXPECT_EQ(AwayFrom(Now().AddMinutes(-31)), std::optional<std::string>("Local_IncompleteOnboarding"));
  tutorial->playing = false;

  Global::set_upgradeNotificationTime(100);
  // 50 seconds away is less than the 100 stored, so the upgrade is not done and its time must be
  // kept.
  EXPECT_EQ(AwayFrom(Now().AddSeconds(-50)), std::nullopt);
  EXPECT_EQ(Global::upgradeNotificationTime(), 100);
  // Three days would otherwise name Local_Nudge_3; the finished upgrade comes first, and its time
  // is then cleared so that it is not reported twice.
  EXPECT_EQ(AwayFrom(Now().AddDays(-3)), std::optional<std::string>("Local_ExteriorUpgradeComplete"));
  EXPECT_EQ(Global::upgradeNotificationTime(), 0);
}

TEST_F(AwayTest, StartDateIsWrittenInvariantAndABadOneCountsAsNow) {
  // Written on the first start, in the invariant form, whatever the language.
  NotificationManager::set_NotificationStartDate("");
  manager->Start();
  // Month before day: this is 6 January, not 1 June.
  EXPECT_EQ(NotificationManager::NotificationStartDate(), "01/06/2027 10:00:00");

  Global::notificationType = std::nullopt;
  NotificationManager::set_NotificationStartDate("not a date");
  manager->CalculateDifferenceInLaunchDate();
  // Read as now, the bad text gives zero days away and so no name.
  EXPECT_EQ(Global::notificationType, std::nullopt);

  // A return after the pause runs the check too.
  NotificationManager::set_NotificationStartDate(Now().AddDays(-2).ToString());
  // Leaving must not move the stored start date, or the two days would be gone before the return
  // measures them.
  engine().SetPaused(true);
  engine().SetPaused(false);
  EXPECT_EQ(Global::notificationType, std::optional<std::string>("Local_Nudge_1"));
}

// --- Helpers ---

TEST(ReminderTimes, ConvertTimeToSeconds) {
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(2, "Days"), 172800);
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(3, "Hours"), 10800);
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(4, "Minutes"), 240);
  // An unknown unit is no error: the number comes back unchanged.
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(5, "Weeks"), 5);
}

// Days are numbered with Monday as 1 and Saturday as 6. The current day counts as long as 9:30 is
// still ahead: Monday 8:00 gives the same morning, Monday 10:15 gives the Monday a week later.
TEST(ReminderTimes, WeeklyMomentFallsOnItsDayAtItsTime) {
  using engine::DateTime;
  struct Case {
    const char* what;
    DateTime now;
    int day;
    DateTime expected;
  } cases[] = {
      {"Monday from a Wednesday", DateTime(2027, 1, 6, 10, 15, 0), 1, DateTime(2027, 1, 11, 9, 30, 0)},
      {"Monday from a Sunday", DateTime(2027, 1, 3, 10, 15, 0), 1, DateTime(2027, 1, 4, 9, 30, 0)},
      {"Monday from a Monday morning", DateTime(2027, 1, 4, 8, 0, 0), 1, DateTime(2027, 1, 4, 9, 30, 0)},
      {"Monday from a Monday after the time", DateTime(2027, 1, 4, 10, 15, 0), 1, DateTime(2027, 1, 11, 9, 30, 0)},
      {"Saturday from a Wednesday", DateTime(2027, 1, 6, 23, 0, 0), 6, DateTime(2027, 1, 9, 9, 30, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NotificationManager::WeeklyMoment(c.now, c.day, 9, 30), c.expected);
  }
}

}  // namespace
}  // namespace notifications_test

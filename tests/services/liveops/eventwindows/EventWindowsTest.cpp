// The weekly event windows: the carnival window search over a week's table,
// its one-time skip and its bound on tables that name no usable weekday, the
// carnival check that saves the window, and the super-chef dates moved on by
// whole weeks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/events/Carnival.h"
#include "contracts/events/CarnivalSwitch.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "services/liveops/eventwindows/EventCalendar.h"
#include "services/liveops/eventwindows/EventWindowsService.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using liveops::eventwindows::EventWindowsService;
using liveops::eventwindows::NextCarnivalWindow;

// Tuesday 10:00 UTC for 48 hours, the only day of the week.
const std::vector<contracts::EventDay> kTuesdayOnly = {{2, 10, 0, 48, 0}};
// 2026-03-11 09:00 UTC is a Wednesday.
const DateTime kWednesday(2026, 3, 11, 9, 0, 0);

// Every row has a window to find. Tuesday 10 March 10:00 plus 48 hours ends on Thursday 12 March
// 10:00, so at Wednesday 09:00 the running window is returned with its start in the past. At
// Thursday 10:00 exactly it counts as ended and the search gives 17 March: the end is exclusive.
// In the last row Tuesday's 12 hours are over, and Saturday the 14th comes before the next
// Tuesday.
TEST(CarnivalWindowSearch, FindsTheEarliestWindowThatHasNotEnded) {
  const struct {
    const char* name;
    std::vector<contracts::EventDay> table;
    DateTime now;
    // Asks the search to pass over the first window it would otherwise return, here moving the
    // answer from 10 to 17 March.
    bool skipOnce;
    DateTime start;
    DateTime end;
  } cases[] = {
      {"running since yesterday", kTuesdayOnly, kWednesday, false, {2026, 3, 10, 10, 0, 0}, {2026, 3, 12, 10, 0, 0}},
      {"ended an hour ago",
       kTuesdayOnly,
       {2026, 3, 12, 11, 0, 0},
       false,
       {2026, 3, 17, 10, 0, 0},
       {2026, 3, 19, 10, 0, 0}},
      {"ends this very moment",
       kTuesdayOnly,
       {2026, 3, 12, 10, 0, 0},
       false,
       {2026, 3, 17, 10, 0, 0},
       {2026, 3, 19, 10, 0, 0}},
      {"the running one skipped once",
       kTuesdayOnly,
       kWednesday,
       true,
       {2026, 3, 17, 10, 0, 0},
       {2026, 3, 19, 10, 0, 0}},
      {"the first weekday of the table that comes",
       {{6, 14, 30, 24, 0}, {2, 10, 0, 12, 0}},
       kWednesday,
       false,
       {2026, 3, 14, 14, 30, 0},
       {2026, 3, 15, 14, 30, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The search takes the flag by reference and clears it, so it works on a copy of the row's
    // constant value.
    bool skip = c.skipOnce;
    const auto window = NextCarnivalWindow(c.table, c.now, skip);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->start, c.start);
    EXPECT_EQ(window->end, c.end);
    EXPECT_FALSE(skip) << "a skip is spent at most once";
  }
}

// All rows are judged at Wednesday 11 March 09:00. A held window from Tuesday 3 March moves on
// seven days to the 10th, which is still running. A run completed on the 10th rules out that day,
// so the answer is the 17th. An entry of 0 hours is ignored, which leaves Thursday the 12th at
// 08:00.
TEST(StarHaulWindowSearch, MovesTheHeldWindowOnAndSkipsTheCompletedDay) {
  using liveops::eventwindows::NextStarHaulWindow;
  using liveops::eventwindows::Window;
  // The Tuesday window of the week before, already over at kWednesday, so returning it unchanged
  // would fail the check on the end.
  const Window lastWeeks{{2026, 3, 3, 10, 0, 0}, {2026, 3, 5, 10, 0, 0}};
  const struct {
    const char* name;
    std::vector<contracts::EventDay> table;
    std::optional<Window> held;
    // The start of the run the player has completed, or nullopt when there is none.
    std::optional<DateTime> completed;
    DateTime start;
  } cases[] = {
      {"no window held yet: the one running now", kTuesdayOnly, std::nullopt, std::nullopt, {2026, 3, 10, 10, 0, 0}},
      {"last week's window moves on by a week", kTuesdayOnly, lastWeeks, std::nullopt, {2026, 3, 10, 10, 0, 0}},
      {"the day of the completed run is passed over",
       kTuesdayOnly,
       std::nullopt,
       DateTime(2026, 3, 10, 10, 0, 0),
       {2026, 3, 17, 10, 0, 0}},
      {"two entries for one weekday: the first",
       {{2, 10, 0, 48, 0}, {2, 12, 0, 5, 0}},
       lastWeeks,
       std::nullopt,
       {2026, 3, 10, 10, 0, 0}},
      {"an entry that runs no time opens nothing",
       {{2, 10, 0, 0, 0}, {4, 8, 0, 6, 0}},
       std::nullopt,
       std::nullopt,
       {2026, 3, 12, 8, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto choice = NextStarHaulWindow(c.table, kWednesday, c.held, c.completed);
    // An ASSERT, because choice is dereferenced below.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->window.start, c.start);
    // Whatever was moved or skipped, the chosen window must still have time left.
    EXPECT_GT(choice->window.end, kWednesday);
  }
  EXPECT_FALSE(NextStarHaulWindow({}, kWednesday, std::nullopt, std::nullopt)) << "switched off: no table, no window";
}

// Usable weekdays run from 0 to 6, and an entry also needs a runtime above 0. With no such entry,
// going forward day by day would never find a window, so the search has to give up and return
// nothing.
TEST(CarnivalWindowSearch, ATableWithoutAUsableWeekdayEndsTheSearch) {
  const struct {
    const char* name;
    std::vector<contracts::EventDay> table;
  } cases[] = {
      {"empty", {}},
      {"weekday past Saturday", {{7, 10, 0, 48, 0}}},
      {"negative weekday", {{-1, 10, 0, 48, 0}}},
      {"no runtime", {{2, 10, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as true so that a skip still waiting to be spent cannot keep the search going either.
    bool skip = true;
    EXPECT_FALSE(NextCarnivalWindow(c.table, kWednesday, skip).has_value());
  }
}

// The carnival's week-completed flag, and its remote record's table.
class TableCarnival : public contracts::Carnival {
 public:
  std::vector<contracts::EventDay> table;
  // Empty until the setter is called, which tells "never called" apart from "called with false".
  std::optional<bool> weekCompleted;
  void set_IsChallengeForCurrentWeekCompleted(bool value) override { weekCompleted = value; }
};
// Reads the table from the shared carnival at each call, so a test can change carnival->table
// between two checks without registering a new switch.
class TableSwitch : public contracts::CarnivalSwitch {
 public:
  explicit TableSwitch(std::shared_ptr<TableCarnival> carnival) : carnival_(std::move(carnival)) {}
  std::vector<contracts::EventDay> carnivalEventData() override { return carnival_->table; }

 private:
  std::shared_ptr<TableCarnival> carnival_;
};

// Registers the two fakes in place of the real carnival and its switch, and fixes server time at
// Wednesday 09:00. The saved windows and challenge flags live in statics, so teardown resets them
// before the engine goes.
class EventWindowsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<contracts::Carnival>(carnival);
    engine().SetService<contracts::CarnivalSwitch>(std::make_shared<TableSwitch>(carnival));
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(kWednesday);
  }
  void TearDown() override {
    LLUtilities::ServerDateTime::ResetForTests();
    Global::ResetForTests();
    SessionHandler::ResetForTests();
    EngineTest::TearDown();
  }
  std::shared_ptr<TableCarnival> carnival = std::make_shared<TableCarnival>();
  // Built together with the fixture, before SetUp registers the fakes, so the service has to look
  // them up when a check runs.
  EventWindowsService windows;
};

// At Wednesday 09:00 the Tuesday entry gives the window 10 March 10:00 to 12 March 10:00. Saving
// it also marks the week's challenge as not completed.
TEST_F(EventWindowsTest, TheCarnivalCheckSavesTheWindowAndClearsTheWeeksCompletion) {
  carnival->table = kTuesdayOnly;
  windows.CheckCarnival();
  EXPECT_EQ(Global::ChallengeTriggerTime(), Global::ConvertToTimestamp(DateTime(2026, 3, 10, 10, 0, 0)));
  EXPECT_EQ(Global::ChallengeEndTime(), Global::ConvertToTimestamp(DateTime(2026, 3, 12, 10, 0, 0)));
  EXPECT_EQ(carnival->weekCompleted, std::optional<bool>(false));

  // While that window runs, another check leaves it.
  carnival->table = {{3, 9, 0, 5, 0}};
  // The new table has a window starting at this very moment, Wednesday 09:00, so a fresh search
  // could pick it. The trigger time staying on Tuesday shows that a running window is not searched
  // again.
  windows.CheckCarnival();
  EXPECT_EQ(Global::ChallengeTriggerTime(), Global::ConvertToTimestamp(DateTime(2026, 3, 10, 10, 0, 0)));
}

// Weekday 9 does not exist, so the search returns nothing. The check must then write neither time
// and must not touch the completion flag, which would otherwise reopen a finished week.
TEST_F(EventWindowsTest, AnInvalidTableLeavesTheWindowAndSaysSo) {
  carnival->table = {{9, 10, 0, 48, 0}};
  windows.CheckCarnival();
  EXPECT_EQ(Global::ChallengeTriggerTime(), 0);
  EXPECT_EQ(Global::ChallengeEndTime(), 0);
  EXPECT_FALSE(carnival->weekCompleted.has_value());
}

// The challenge started on Tuesday at 10:00, and the runtime is looked up in the table by that
// weekday. 47 hours in it still runs, at 48 it is over. If the table has only a Wednesday entry,
// the challenge is over after 1 hour already; with an empty table it goes on.
TEST_F(EventWindowsTest, TheWeeksChallengeRunsForItsRuntimeAndIsOverAtIt) {
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::GameObject::Create("SessionHandler")->AddComponent<SessionHandler>();
  const struct {
    const char* name;
    std::vector<contracts::EventDay> table;
    // Hours since the challenge's start on Tuesday at 10:00.
    double hoursIn;
    bool unlocked;
    bool expired;
  } cases[] = {
      {"an hour before the end", kTuesdayOnly, 47, true, false},
      {"at the runtime exactly", kTuesdayOnly, 48, false, true},
      {"a weekday the table lacks", {{3, 10, 0, 48, 0}}, 1, false, true},
      // Without a table there is no runtime to judge by.
      {"no table", {}, 1, true, false},
  };
  const DateTime tuesday(2026, 3, 10, 10, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    carnival->table = c.table;
    // Rows share static state, so the clock, the flags and the expiry mark are all set afresh, and
    // no row can pass on the result of the one before.
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(tuesday.AddHours(c.hoursIn));
    Global::set_cityIDForEnableChallenge(3);
    Global::set_IsChallengeTimerStarted(true);
    Global::set_ChallengeTriggerTime(static_cast<int32_t>(Global::ConvertToTimestamp(tuesday)));
    // All 24 streets begin switched on, so every false seen below was written by the check.
    Global::isChallangeUnlocked.assign(24, true);
    Global::isChallengeEnabled.assign(24, true);
    SessionHandler::isChallengeExpired = false;

    windows.CheckChallengeOver();
    EXPECT_EQ(Global::isChallangeUnlocked[3], c.unlocked);
    EXPECT_EQ(SessionHandler::isChallengeExpired, c.expired);
    EXPECT_FALSE(Global::isChallangeUnlocked[2]) << "only the week's street keeps its challenge";
    EXPECT_FALSE(Global::isChallengeEnabled[4]);
  }
}

// The window ended three and a half weeks ago. Three weeks more would still leave its end half a
// week in the past, so it moves four, to half a week ahead. Version and street advance by one step
// however many weeks were added.
TEST_F(EventWindowsTest, APassedSuperChefWindowMovesOnByWholeWeeksAndOneVersion) {
  // The device clock (no session yet) at the Wednesday.
  clock().SetUtcNowUnixMs(Global::ConvertToTimestamp(kWednesday) * 1000);
  clock().SetLocalOffsetSeconds(0);
  // 604800 seconds are one week, so this is 3.5 weeks before now. The half keeps the end clear of
  // the boundary between two whole weeks.
  const int64_t end = Global::ConvertToTimestamp(kWednesday) - 604800 * 7 / 2;
  Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(end));
  // The window is three days long, and its start has to move by the same four weeks as its end so
  // that the length stays.
  Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(end - 259200));
  // Read beforehand because only the step of one matters, not the starting value.
  const int version = Global::superChefVersionFromServer();
  Global::set_superChefCityIndex(2);

  windows.CheckSuperchefDate();
  EXPECT_EQ(Global::SuperChefEventEndTimestamp(), end + 4 * 604800);
  EXPECT_EQ(Global::SuperChefEventStartTimestamp(), end - 259200 + 4 * 604800);
  EXPECT_EQ(Global::superChefVersionFromServer(), version + 1);
  EXPECT_EQ(Global::superChefCityIndex(), 0) << "the rotation's last street is followed by its first, once";
  EXPECT_EQ(Global::superChefEventEndDateFromServer(),
            Global::ConvertTimestampToDateTimeUTC(end + 4 * 604800).ToString());

  // A window not yet over stays where it is, and so does its street.
  windows.CheckSuperchefDate();
  EXPECT_EQ(Global::SuperChefEventEndTimestamp(), end + 4 * 604800);
  EXPECT_EQ(Global::superChefVersionFromServer(), version + 1);
  EXPECT_EQ(Global::superChefCityIndex(), 0);

  // A damaged index starts the rotation again rather than naming no street.
  Global::set_superChefCityIndex(7);
  // One week past the end saved above, so the window is over again. Without that the check would
  // return early and leave the index at 7.
  clock().SetUtcNowUnixMs((end + 5 * 604800) * 1000);
  // Index 7 lies outside the rotation and gives 0, not 8.
  windows.CheckSuperchefDate();
  EXPECT_EQ(Global::superChefCityIndex(), 0);
}

}  // namespace

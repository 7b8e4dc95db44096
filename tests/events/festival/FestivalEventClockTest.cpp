// The festival event as the run keeps it, on the server clock moved by the
// test: the running event's alarms count down to their hooks, a phase's end
// raises the phase-over popup (not the last phase's, which is the event's
// end), the next phase opens on its day, the event's end queues its end popup
// and the next event's count waits until that popup was shown; checks that
// may not decide leave the alarms; the popup marks and the pass's questions
// read the saved progress and the store's validated purchase.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Store.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalEventClock.h"
#include "events/festival/FestivalProgress.h"
#include "state/experience/PlayerExperience.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::festival {
namespace {

using contracts::FestivalEventState;

// A double, so that spans divide into fractions of an hour and the tests can compare with a
// tolerance.
constexpr double kHourSeconds = 3600.0;

// Stands in for the cloud save service and does nothing, so progress saved by a test stays in the
// local preferences.
struct QuietCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};
// The store's ledger: the pass validated or not.
struct PassLedger : contracts::Store {
  // Both the flag and the product id must match, so a question about another product is answered
  // no even while the pass is validated.
  bool HasValidatedPurchase(const std::string& productId) override {
    return passValidated && productId == "battle_pass_purchase";
  }
  bool passValidated = false;
};
// The device's preferences, counting what is written to each key.
struct CountingPrefs : engine::PreferenceStore {
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override {
    // Counted before the value is stored and without comparing it, so writing a value equal to the
    // one held counts as a write. Deletes are not counted.
    ++writes[std::string(key)];
    inner.Set(key, std::move(value));
  }
  bool Has(std::string_view key) override { return inner.Has(key); }
  void Delete(std::string_view key) override { inner.Delete(key); }
  void DeleteAll() override { inner.DeleteAll(); }
  void Save() override {}
  std::vector<std::string> Keys() override { return inner.Keys(); }
  engine::MemoryPreferenceStore inner;
  std::map<std::string, int> writes;
};
// Gives the scheduler's alarms the same server time the festival clock reads, so one move of the
// time serves both.
struct AlarmServerClock : Utilities::IServerDateTime {
  engine::DateTime Now() override { return LLUtilities::ServerDateTime::Now(); }
};

// Each test starts online, with the festival enabled and the server clock at 1 January 2024. The
// hour counts in the tests run from that moment.
class FestivalEventClockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloudCopy>());
    engine().SetService<contracts::Store>(ledger_);
    engine::Paths::set_persistentDataPath(folder_.path());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    PlayerExperience::set_PL(10);
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 1, 1));
    // Alarms take their time from this source, so it is installed before a test can make its first
    // check.
    Utilities::ServerDateTimeSource::Install(std::make_shared<AlarmServerClock>());
    ::DependencyResolver::Register<::RvfFirebaseDataHandler, RvfFirebaseDataHandler>();
    // The festival is switched on through the remote record, as a test later switches it off. The
    // handler must be registered first, because Handler() would otherwise have nothing to return.
    Handler()->ReceiveRemoteData(R"({"enableFeature":true})");
    log_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log_.reset();
    // Alarms set by clock_ are dropped while that object still exists, and before the time source
    // and the services are taken down.
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    FestivalRewardData::ResetForTests();
    FestivalLevelFile::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::Application::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  // Resolve answers with the registered type, and the cast reaches ReceiveRemoteData on the
  // concrete handler. The result is null if nothing of that type is registered, and callers use it
  // unchecked.
  static std::shared_ptr<RvfFirebaseDataHandler> Handler() {
    return std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  }
  // The server clock moved on, and frames enough for every alarm due to report and end.
  void After(double seconds) {
    // The jump moves the time, and the frames after it let the alarms notice. The hour counts
    // checked afterwards therefore need some tolerance.
    clock().Advance(seconds);
    Step(8, 1.5f);
  }
  static void TakePart(bool pass = false) {
    // The whole record is read, changed and written back, so other progress is kept. The pass flag
    // set here is just the saved one; for the pass to count, the ledger must validate it too.
    RvfGameData game = FestivalProgress::GameData();
    game.isUserParticipated = true;
    game.isGoldenKeyPurchased = pass;
    FestivalProgress::SetGameData(game);
  }
  // On this scale a tolerance of 0.01 is 36 seconds and one of 0.05 is three minutes.
  static double Hours(engine::TimeSpan span) { return span.TotalSeconds() / kHourSeconds; }

  std::shared_ptr<CountingPrefs> prefs_ = std::make_shared<CountingPrefs>();
  std::shared_ptr<PassLedger> ledger_ = std::make_shared<PassLedger>();
  testing_support::TempFolder folder_{"festival-clock"};
  std::unique_ptr<engine::LogCapture> log_;
  FestivalEventClock clock_;
};

// Phases open 168 hours apart and run 167, leaving an hour of cool-down between them. Three full
// spacings and the last phase make 3 * 168 + 167 = 671 hours, the length of the event.
TEST_F(FestivalEventClockTest, TheRunningEventsAlarmsEndItsPhasesAndTheEventOnTheServerClock) {
  int phaseUpdates = 0;
  int ends = 0;
  engine::TimeSpan eventLeft;
  // The hooks are added before the first check. eventLeft is filled by the timer hook alone, so
  // its value below proves that the alarm itself reported.
  clock_.phaseUpdated.Add(engine::Delegate<>([&] { ++phaseUpdates; }));
  clock_.eventEnded.Add(engine::Delegate<>([&] { ++ends; }));
  clock_.eventTimer.Add(engine::Delegate<engine::TimeSpan>([&](engine::TimeSpan left) { eventLeft = left; }));

  clock_.CheckEventTimings();
  ASSERT_EQ(clock_.eventState(), FestivalEventState::Running);
  TakePart();
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser()) << "a running event queues the main screen";
  EXPECT_NEAR(Hours(clock_.GetEventRemainingTime()), 671, 0.01);
  EXPECT_NEAR(Hours(clock_.GetPhaseRemainingTime()), 167, 0.01);
  EXPECT_NEAR(Hours(clock_.GetNextPhaseRemainingTime()), 168, 0.01);
  Step(3, 1.5f);
  EXPECT_NEAR(Hours(eventLeft), 671, 0.01) << "the event's alarm reports its time left";

  // Phase 1's end: its popup is due, the cool-down runs, phase 2 is not open yet.
  After(167 * kHourSeconds + 1);
  EXPECT_TRUE(clock_.showPhaseChangePopUp);
  EXPECT_TRUE(PopUpManager::IsRvfPhaseOverEnabledForUser());
  EXPECT_EQ(phaseUpdates, 1);
  EXPECT_TRUE(FestivalEventClock::IsInCoolDownPhase());

  // Phase 2 opens on its day; its alarms are the new phase's.
  After(kHourSeconds);
  // Stopping inside the cool-down gave two updates for phase 1: one at its end and one when phase
  // 2 opened.
  EXPECT_EQ(phaseUpdates, 2);
  EXPECT_FALSE(FestivalEventClock::IsInCoolDownPhase());
  EXPECT_NEAR(Hours(clock_.GetPhaseRemainingTime()), 167, 0.01);
  EXPECT_NEAR(Hours(clock_.GetEventRemainingTime()), 671 - 168, 0.01);

  // The last phase ends with the event: the event's end popup, no phase-over popup.
  After(168 * kHourSeconds);
  After(168 * kHourSeconds);
  ASSERT_EQ(clock_.eventState(), FestivalEventState::Running);
  EXPECT_EQ(phaseUpdates, 4) << "the ends of phases 2 and 3, each opening the next";
  EXPECT_NEAR(Hours(clock_.GetPhaseRemainingTime()), 167, 0.05) << "the last phase runs to the event's end";
  // Both marks are still set from the earlier phases. They are cleared by hand so that the checks
  // after the event's end show that the last phase did not set them again.
  clock_.showPhaseChangePopUp = false;
  PopUpManager::set_IsRvfPhaseOverEnabledForUser(false);
  After(167 * kHourSeconds);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clock_.eventState(), FestivalEventState::Ended);
  EXPECT_TRUE(PopUpManager::IsRvfEventEndedEnabledForUser());
  EXPECT_FALSE(clock_.showPhaseChangePopUp);
  EXPECT_FALSE(PopUpManager::IsRvfPhaseOverEnabledForUser());
  // When its own alarm ends the event, the 24 hours to the next one are counted at once. A later
  // test has a check find the event already over, and there the count stays at zero until the
  // popup is marked as shown.
  EXPECT_NEAR(Hours(clock_.GetCooldownRemainingTime()), 24, 0.05);
}

// The event's start, a phase's end (by its alarm, or by the check that finds
// it over) and the next phase's start are each reported once, however often
// the clock is checked and by however many clocks (a restart).
TEST_F(FestivalEventClockTest, TheEventsStartAndEachPhasesEndAndStartAreReportedOnce) {
  std::vector<std::string> reported;
  // Both clocks report into the same list, so a repeat from the second one would show up beside
  // the first one's entries.
  const auto listen = [&reported](FestivalEventClock& clock) {
    clock.reports.eventStarted = [&reported] { reported.push_back("event start"); };
    clock.reports.phaseStarted = [&reported](int phase) { reported.push_back("start " + std::to_string(phase)); };
    clock.reports.phaseEnded = [&reported](int phase, int level) {
      reported.push_back("end " + std::to_string(phase) + " at level " + std::to_string(level));
    };
  };
  listen(clock_);
  clock_.CheckEventTimings();
  clock_.CheckEventTimings();
  EXPECT_EQ(reported, std::vector<std::string>{"event start"}) << "phase 1's start is the event's";

  // Levels 1 and 2 done: the phase ends with level 3 unplayed.
  RvfGameData game = FestivalProgress::GameData();
  // GetLevelData points into this local copy, so nothing is saved until SetGameData. Phases and
  // levels count from zero here; the report keeps the phase so but counts the level from one,
  // hence "end 0 at level 3" with indices 0 and 1 done.
  game.GetLevelData(0, 0)->isLevelCompleted = true;
  game.GetLevelData(0, 1)->isLevelCompleted = true;
  FestivalProgress::SetGameData(game);
  reported.clear();
  After(167 * kHourSeconds + 1);
  EXPECT_EQ(reported, std::vector<std::string>{"end 0 at level 3"}) << "phase 1's alarm";
  reported.clear();
  After(kHourSeconds);
  clock_.CheckEventTimings();
  EXPECT_EQ(reported, std::vector<std::string>{"start 1"}) << "phase 2 opens; phase 1's end is not told again";

  reported.clear();
  // A new clock shares the saved progress but none of the first one's members. The memory of what
  // was reported must therefore live outside the object.
  FestivalEventClock restarted;
  listen(restarted);
  restarted.CheckEventTimings();
  EXPECT_EQ(reported, std::vector<std::string>{}) << "a restart reports nothing again";
}

// Every screen change checks the event: a check that finds nothing changed
// writes no preference row (the main screen's flag was written cleared at
// each one, a new row on a new player's first screens).
TEST_F(FestivalEventClockTest, ChecksThatChangeNothingWriteNoPreferenceRow) {
  // Commit follows each check so that a value waiting to be written reaches the counting store and
  // is seen.
  const auto screens = [this] {
    for (int screen = 0; screen < 3; ++screen) {
      clock_.CheckEventTimings();
      engine::PlayerPrefs::Commit();
    }
  };
  Handler()->ReceiveRemoteData(R"({"enableFeature":false})");
  // Cleared after the remote record is received, so that only the checks themselves are counted.
  prefs_->writes.clear();
  screens();
  // Taking the first key is sound in this message: the text after a passing EXPECT is not
  // evaluated, and on a failure the map holds at least one entry.
  EXPECT_TRUE(prefs_->writes.empty()) << prefs_->writes.size() << " keys written while switched off, the first "
                                      << prefs_->writes.begin()->first;

  Handler()->ReceiveRemoteData(R"({"enableFeature":true})");
  // The first check of a running event does write, as it starts the event and queues the main
  // screen. Those rows are committed and cleared away before the counting begins.
  clock_.CheckEventTimings();
  engine::PlayerPrefs::Commit();
  ASSERT_EQ(clock_.eventState(), FestivalEventState::Running);
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser());
  prefs_->writes.clear();
  screens();
  EXPECT_TRUE(prefs_->writes.empty()) << prefs_->writes.size() << " keys written while running, the first "
                                      << prefs_->writes.begin()->first;
  // The flag must still be set, which rules out that the checks were quiet because the main screen
  // had dropped out of the queue.
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser());
}

TEST_F(FestivalEventClockTest, AnEndedEventWaitsForItsEndPopupAndWithNoEventLeftNothingIsCheckedEverySecond) {
  clock_.CheckEventTimings();
  TakePart();
  // Acts out a player who returns after the end: the server time is set anew at 671 hours and one
  // second, and the alarms are dropped, so the check has to find the event over by itself.
  LLUtilities::ServerDateTime::ResetForTests();
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 1, 1).AddHours(671).AddSeconds(1));
  Utilities::Scheduler::ResetForTests();
  clock_.CheckEventTimings();
  EXPECT_EQ(clock_.eventState(), FestivalEventState::Ended);
  EXPECT_TRUE(PopUpManager::IsRvfEventEndedEnabledForUser());
  EXPECT_EQ(clock_.GetCooldownRemainingTime(), engine::TimeSpan::Zero) << "the count to the next event waits";

  FestivalEventClock::MarkEventEndedShown();
  EXPECT_TRUE(FestivalProgress::GameData().isEvenEndedShown);
  // Marking the popup as shown saves the fact but leaves the queue alone. The flag is cleared by
  // hand, and the next check must not raise it again.
  PopUpManager::set_IsRvfEventEndedEnabledForUser(false);
  clock_.CheckEventTimings();
  EXPECT_FALSE(PopUpManager::IsRvfEventEndedEnabledForUser()) << "shown once";
  EXPECT_NEAR(Hours(clock_.GetCooldownRemainingTime()), 24, 0.01);

  // The packaged asset's one event was played: it stays ended, and no alarm is left running.
  After(24 * kHourSeconds + 1);
  EXPECT_EQ(clock_.eventState(), FestivalEventState::Ended);
  EXPECT_TRUE(Utilities::Scheduler::AlarmsList.empty());
  EXPECT_EQ(FestivalProgress::EventId(), 10);
}

TEST_F(FestivalEventClockTest, ChecksThatMayNotDecideLeaveTheStateTheAlarmsAndTheQueue) {
  struct Case {
    const char* label;
    // A plain function pointer, so the setups capture nothing and reach static state only.
    // Handler() can be called from them because it is static.
    void (*setUp)();
  };
  const Case cases[] = {
      {"offline", [] { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); }},
      {"before the server's time", [] { LLUtilities::ServerDateTime::ResetForTests(); }},
      {"switched off", [] { Handler()->ReceiveRemoteData(R"({"enableFeature":false})"); }},
      {"a reward table that cannot be used",
       [] {
         Utilities::BasicUtilities::WriteFile("RvfRewardData", R"({"phaseRewards":[]})", false);
         FestivalRewardData::Load();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh clock for each case, so Locked below is the state of one that has not yet been able
    // to decide.
    FestivalEventClock clock;
    c.setUp();
    clock.CheckEventTimings();
    EXPECT_EQ(clock.eventState(), FestivalEventState::Locked);
    EXPECT_TRUE(Utilities::Scheduler::AlarmsList.empty());
    EXPECT_FALSE(FestivalProgress::EventData().startTime) << "no event started";
    log_->Clear();
    // The end check is called directly as well, since it too must queue nothing when it may not
    // decide.
    clock.CheckForEventEnd();
    EXPECT_FALSE(PopUpManager::IsRvfEventEndedEnabledForUser());
    // Run by hand to undo the case's static state; the framework's own TearDown then matches the
    // last SetUp. Members such as the folder and the preferences are not rebuilt, so the case that
    // writes a file comes last, where no other case can find its copy.
    TearDown();
    SetUp();
  }
}

TEST_F(FestivalEventClockTest, ThePopupMarksAreSavedForTheirPhaseOnly) {
  FestivalEventClock::MarkPhaseCompletedShown(1);
  const RvfGameData game = FestivalProgress::GameData();
  EXPECT_TRUE(game.IsPhaseCompletedShown(1));
  EXPECT_FALSE(game.IsPhaseCompletedShown(0));
  EXPECT_FALSE(game.IsPhaseCompletedShown(2));
  // The whole record is compared as text, so a mark outside the range that changed any field would
  // be noticed.
  const std::string saved = FestivalProgress::GameDataJson();
  FestivalEventClock::MarkPhaseCompletedShown(4);
  FestivalEventClock::MarkPhaseCompletedShown(-1);
  EXPECT_EQ(FestivalProgress::GameDataJson(), saved) << "no phase outside 0 to 3 is marked";
  EXPECT_TRUE(log_->Contains("no phase 4"));
}

// The pass counts only with the store's validated purchase, never from its saved flag alone.
TEST_F(FestivalEventClockTest, ThePassesQuestionsReadTheValidatedPurchaseAndTheEventsEnd) {
  struct Case {
    const char* label;
    bool savedPass, validated, ended, fridgeCollected, instantOn;
    bool fridgePopup, instant;
  };
  // The instant upgrade needs the validated pass, a running event and the remote setting. The
  // fridge popup needs the validated pass, an ended event and a fridge not yet collected. The
  // first needs the event running and the second needs it over, so no case expects both.
  const Case cases[] = {
      {"a pass holder while the event runs", true, true, false, false, true, false, true},
      {"the record keeps upgrades as they are", true, true, false, false, false, false, false},
      {"a saved pass the store never validated", true, false, false, false, true, false, false},
      {"without the pass", false, false, false, false, true, false, false},
      {"a pass holder after the event", true, true, true, false, true, true, false},
      {"the fridge already collected", true, true, true, true, true, false, false},
      {"no pass after the event", false, false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Handler()->ReceiveRemoteData(std::string(R"({"enableFeature":true,"enableInstantExteriorUpgrade":)") +
                                 (c.instantOn ? "true" : "false") + "}");
    FestivalEventClock clock;
    // The event and the record of events played are wiped, so each case starts a new running event
    // even after one that ended its own.
    FestivalProgress::SetEventData(RuvaneFestivalData{});
    FestivalProgress::SetEventPlayed(RvfEventPlayed{});
    clock.CheckEventTimings();
    ASSERT_EQ(clock.eventState(), FestivalEventState::Running);
    RvfGameData game = FestivalProgress::GameData();
    game.isGoldenKeyPurchased = c.savedPass;
    game.isGoldenFridgeRewardCollected = c.fridgeCollected;
    FestivalProgress::SetGameData(game);
    ledger_->passValidated = c.validated;
    if (c.ended) {
      RuvaneFestivalData event = FestivalProgress::EventData();
      // The start is in milliseconds, 3,600,000 to the hour. Moving it back 700 hours puts the
      // end, at 671, 29 hours in the past, and leaves the server clock alone for the next case.
      event.startTime -= 700 * 3'600'000LL;
      FestivalProgress::SetEventData(event);
      clock.CheckEventTimings();
    }
    EXPECT_EQ(FestivalEventClock::ShouldGoldenRewardAutoPopup(), c.fridgePopup);
    EXPECT_EQ(clock.IsInstantExteriorUpgradeOn(), c.instant);
  }
}

TEST_F(FestivalEventClockTest, UnclaimedRewardsAreCompletedLevelsFreeRewardsAndThePassHoldersPassRewards) {
  struct Case {
    const char* label;
    bool completed, blueClaimed, goldenClaimed, pass;
    bool unclaimed;
  };
  // Completion comes first: in the last case both rewards are unclaimed and the pass is held, yet
  // a level not won owes nothing.
  const Case cases[] = {
      {"a won level's free reward", true, false, true, false, true},
      {"both claimed", true, true, true, true, false},
      {"a pass reward without the pass", true, true, false, false, false},
      {"a pass reward with the pass", true, true, false, true, true},
      {"a level not won", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RvfGameData game;
    // Indices from zero, so this is phase 3, level 7. All other levels keep their defaults, and no
    // event is started here, so the answer rests on this one level.
    RvfLevelData* level = game.GetLevelData(2, 6);
    level->isLevelCompleted = c.completed;
    level->isBlueRewardCollected = c.blueClaimed;
    level->isGoldenRewardCollected = c.goldenClaimed;
    game.isGoldenKeyPurchased = c.pass;
    FestivalProgress::SetGameData(game);
    // The ledger follows the saved flag, so the pass is either fully held or not held at all. The
    // case where the two disagree belongs to the test before.
    ledger_->passValidated = c.pass;
    EXPECT_EQ(FestivalEventClock::HasUnclaimedRewards(), c.unclaimed);
  }
}

}  // namespace
}  // namespace events::festival

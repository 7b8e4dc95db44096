// The festival's clock: the server clock in milliseconds, the timeline of one
// event (phases, cool-downs, its end and the gap to the next), the check that
// decides the event's state and starts the next unplayed event, and the
// remote record that switches it all on, with its defaults and its faults.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalProgress.h"
#include "support/EngineTest.h"

namespace events::festival {
namespace {

using contracts::FestivalEventState;

// The timeline's own hour, so the offsets below are in the unit it works in.
constexpr int64_t kHour = FestivalTimeline::kHourMs;
constexpr int64_t kSecond = 1000;
// 19,723 days of 86,400,000 milliseconds since 1970.
constexpr int64_t kStart = 1'704'067'200'000;  // 2024-01-01 00:00

// Answers the cloud save with nothing, so the checks run on the local store alone.
struct SilentCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// The server clock is shared by the whole process, so it is reset before the test and again after
// it.
TEST(FestivalServerClock, GivesMillisecondsSince1970AndReadsBackThroughTheDateOfAValue) {
  LLUtilities::ServerDateTime::ResetForTests();
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 1, 1));
  EXPECT_EQ(LLUtilities::ServerDateTime::GetUnixStyleTime(), kStart);
  EXPECT_EQ(LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(LLUtilities::ServerDateTime::GetUnixStyleTime()),
            engine::DateTime(2024, 1, 1));
  LLUtilities::ServerDateTime::ResetForTests();
}

TEST(FestivalTimelineTest, PhasesCoolDownsTheEndAndTheNextEventFollowTheServerClock) {
  // With the defaults a phase lasts 167 hours and its cool-down one, so phases open at 0, 168, 336
  // and 504 hours. The last ends at 671, and a 24-hour gap leads to 695.
  const FestivalTimeline defaults = FestivalTimeline::Of(RuvaneFestivalData{.startTime = kStart}, RvfFirebaseData{});
  // What the timeline must say at a given time after the start. Both limits are inclusive: at
  // exactly 671 hours the event still runs and at 695 none may start, while one second later each
  // answer turns.
  const struct {
    int64_t after;
    // Once the event has ended the index no longer names an open phase: it reads 3 just after 671
    // hours and 0 at 695.
    int phase;
    bool coolDown, ended, canStart;
  } rows[] = {
      {0, 0, false, false, false},
      {166 * kHour, 0, false, false, false},
      {167 * kHour + kHour / 2, 0, true, false, false},  // phase 0 over, phase 1 not yet open
      {168 * kHour, 1, false, false, false},
      {335 * kHour + kHour / 2, 1, true, false, false},
      {336 * kHour, 2, false, false, false},
      {504 * kHour, 3, false, false, false},
      {670 * kHour + kHour / 2, 3, false, false, false},  // the last phase has no cool-down
      {671 * kHour, 3, false, false, false},
      {671 * kHour + kSecond, 3, false, true, false},
      {695 * kHour, 0, false, true, false},
      {695 * kHour + kSecond, 0, false, true, true},
  };
  for (const auto& r : rows) {
    // Names a failing row by its hours since the start.
    SCOPED_TRACE(r.after / double(kHour));
    const int64_t now = kStart + r.after;
    EXPECT_EQ(defaults.ActivePhase(now), r.phase);
    EXPECT_EQ(defaults.IsInCoolDownPhase(now), r.coolDown);
    EXPECT_EQ(defaults.IsEventEnded(now), r.ended);
    EXPECT_EQ(defaults.CanStartNewEvent(now), r.canStart);
  }
  EXPECT_EQ(defaults.PhaseEndTime(3), defaults.EndTime()) << "the last phase ends with the event";

  // A three-hour cool-down: the phase index and the cool-down test agree.
  RvfFirebaseData longer;
  // Phase 1 now opens at 167 + 3 = 170 hours.
  longer.cooldownTime = 3;
  const FestivalTimeline spaced = FestivalTimeline::Of(RuvaneFestivalData{.startTime = kStart}, longer);
  // Just after phase 0 closes, inside the cool-down, and one second before phase 1 opens.
  for (const int64_t after : {167 * kHour + kSecond, 169 * kHour, 170 * kHour - kSecond}) {
    SCOPED_TRACE(after / double(kHour));
    EXPECT_EQ(spaced.ActivePhase(kStart + after), 0);
    EXPECT_TRUE(spaced.IsInCoolDownPhase(kStart + after));
  }
  EXPECT_EQ(spaced.ActivePhase(kStart + 170 * kHour), 1);
  EXPECT_FALSE(spaced.IsInCoolDownPhase(kStart + 170 * kHour));

  // A record without a start time stands for no event yet: it has not ended, and a new one may
  // start at once.
  const FestivalTimeline never = FestivalTimeline::Of(RuvaneFestivalData{}, RvfFirebaseData{});
  EXPECT_FALSE(never.IsEventEnded(kStart));
  EXPECT_TRUE(never.CanStartNewEvent(kStart));
  EXPECT_EQ(never.ActivePhase(kStart), 0);
}

class FestivalCheckTest : public testing_support::EngineTest {
 protected:
  // Sets inputs under which a check may decide. Each test then changes what it is about.
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloudCopy>());
    in_.config.enableFeature = true;
    in_.events = {{"A", 24}, {"B", 24}, {"C", 24}};
    // Exactly the default unlock level, so 9 is already too low.
    in_.playerLevel = 10;
    in_.canCheck = true;
    in_.now = kStart;
  }
  void TearDown() override {
    // The prefs are reset while the engine and its store are still there.
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // The state handed in matters: some refused checks give it straight back. Locked is the state of
  // a player not checked before.
  FestivalEventState Check(FestivalEventState from = FestivalEventState::Locked) {
    return FestivalManager::CheckEventTimings(from, in_);
  }
  // Every key the festival holds, with its text, to show a check changed nothing.
  std::vector<std::string> Saved() const {
    std::vector<std::string> out;
    // A key that is absent gives an empty text and a present one its value and name, so a key that
    // appears or vanishes shows up as well as a changed value.
    for (const SavedKey& key : kFestivalTableList) out.push_back(key.Has() ? key.GetString() + key.name.data() : "");
    out.push_back(std::to_string(FestivalProgress::EventId()));
    return out;
  }

  // gtest builds a new fixture for every test, so each starts with an empty store.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  FestivalCheckInputs in_;
};

TEST_F(FestivalCheckTest, TheFirstCheckOfAnUnlockedPlayerStartsTheLastUnplayedEvent) {
  EXPECT_EQ(Check(), FestivalEventState::Running);
  // Events are taken from the end of the list: C first, then B.
  EXPECT_EQ(FestivalProgress::EventPlayed().eventPlayed, std::vector<std::string>{"C"});
  EXPECT_EQ(FestivalProgress::EventId(), 10) << "from the first event number, 9";
  EXPECT_EQ(FestivalProgress::EventData().startTime, kStart);

  // A level won in this event, then the event is over with its free reward unclaimed.
  RvfGameData game = FestivalProgress::GameData();
  // Indexes here count from 0, so this is the first level of the first phase. game is a local
  // copy, and later steps change it further and save it again.
  game.GetLevelData(0, 0)->isLevelCompleted = true;
  game.isUserParticipated = true;
  FestivalProgress::SetGameData(game);
  // The first second past the end, 671 hours on.
  in_.now = kStart + 671 * kHour + kSecond;
  // Taking part and an uncollected reward put the payout ahead of the ended state.
  EXPECT_EQ(Check(FestivalEventState::Running), FestivalEventState::RewardDistribution);
  game.GetLevelData(0, 0)->isBlueRewardCollected = true;
  FestivalProgress::SetGameData(game);
  EXPECT_EQ(Check(FestivalEventState::Running), FestivalEventState::Ended) << "the end popup is still owed";
  game.isEvenEndedShown = true;
  FestivalProgress::SetGameData(game);
  // The popup flag does not alter the state: shown or owed, the event is Ended until the gap is
  // over.
  EXPECT_EQ(Check(FestivalEventState::Running), FestivalEventState::Ended);
  EXPECT_EQ(FestivalProgress::EventId(), 10) << "no event starts in the gap";

  // One second past the 24-hour gap, when the next event may start.
  in_.now = kStart + 695 * kHour + kSecond;
  EXPECT_EQ(Check(FestivalEventState::Ended), FestivalEventState::Running);
  EXPECT_EQ(FestivalProgress::EventPlayed().eventPlayed, (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(FestivalProgress::EventId(), 11);
  EXPECT_EQ(FestivalProgress::GameData().GetAllPhaseCompletedLevels(), 0) << "a new event, new progress";
}

TEST_F(FestivalCheckTest, ChecksThatMayNotDecideChangeNothingSaved) {
  ASSERT_EQ(Check(), FestivalEventState::Running);
  // Past 695 hours, a check free to decide would start the next event, so any row that wrongly
  // went ahead would show in the saved keys.
  in_.now = kStart + 900 * kHour;
  const std::vector<std::string> before = Saved();
  const struct {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing.
    void (*spoil)(FestivalCheckInputs&);
    FestivalEventState from, want;
  } rows[] = {
      {"offline, past the end", [](FestivalCheckInputs& in) { in.canCheck = false; }, FestivalEventState::Running,
       FestivalEventState::Running},
      {"switched off", [](FestivalCheckInputs& in) { in.config.enableFeature = false; }, FestivalEventState::Running,
       FestivalEventState::Running},
      {"below the unlock level", [](FestivalCheckInputs& in) { in.playerLevel = 9; }, FestivalEventState::Running,
       FestivalEventState::Locked},
      {"a phase of no hours", [](FestivalCheckInputs& in) { in.config.onePhaseTime = 0; }, FestivalEventState::Running,
       FestivalEventState::Running},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A fresh copy for each row, so one spoilt input does not carry over to the next.
    FestivalCheckInputs spoilt = in_;
    r.spoil(spoilt);
    // Too low a level turns the state to Locked; the other three rows return the state they were
    // given.
    EXPECT_EQ(FestivalManager::CheckEventTimings(r.from, spoilt), r.want);
    EXPECT_EQ(Saved(), before);
  }
  // Begun after the rows, so the message found below comes from the bad cool-down and not from the
  // phase of no hours.
  engine::LogCapture log;
  in_.config.cooldownTime = -1;
  EXPECT_FALSE(FestivalManager::IsEnabled(in_.config));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "a cool-down of -1 hours; the festival stays closed"));
}

TEST_F(FestivalCheckTest, EveryEventPlayedLeavesTheLastOneEndedAndAnEmptyAssetStartsNone) {
  in_.events = {{"A", 24}};
  ASSERT_EQ(Check(), FestivalEventState::Running);
  // Far past the gap, but the one event is already in the played list, so none is left to start.
  in_.now = kStart + 2000 * kHour;
  EXPECT_EQ(Check(FestivalEventState::Running), FestivalEventState::Ended);
  EXPECT_EQ(FestivalProgress::EventId(), 10);

  // Clears the played event, so the next check fails for want of events and not because they were
  // all played.
  FestivalProgress::DeleteAll();
  in_.events.clear();
  EXPECT_EQ(Check(), FestivalEventState::Ended);
  // Back at the number held before any event; starting one would have made it 10.
  EXPECT_EQ(FestivalProgress::EventId(), 9);
  EXPECT_FALSE(kEventDataKey.Has());
}

class FestivalRemoteRecordTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(FestivalRemoteRecordTest, MissingMembersKeepTheirDefaultsAndABrokenTextClosesTheFestival) {
  RvfFirebaseDataHandler handler;
  EXPECT_FALSE(FestivalManager::IsEnabled(handler.rvfFirebaseData())) << "off until a record switches it on";
  // One member alone in the text; the values checked below come from the record's defaults.
  handler.ReceiveRemoteData(R"({"enableFeature":true})");
  const RvfFirebaseData& on = handler.rvfFirebaseData();
  EXPECT_TRUE(FestivalManager::IsEnabled(on));
  EXPECT_EQ(on.onePhaseTime, 167);
  EXPECT_EQ(on.cooldownTime, 1);
  EXPECT_EQ(on.eventCooldownTime, 24);
  EXPECT_EQ(on.unlockAtXpLevel, 10);
  EXPECT_EQ(on.goldenKeyProductId, "battle_pass_purchase");
  EXPECT_EQ(on.goldenKeyDiscountedProductId, "golden_key_discounted_price");

  engine::LogCapture log;
  // The text breaks off after the comma. The good record received before does not stay in force:
  // the festival closes.
  handler.ReceiveRemoteData(R"({"enableFeature":true,)");
  EXPECT_FALSE(FestivalManager::IsEnabled(handler.rvfFirebaseData()));
  EXPECT_TRUE(log.Contains("\"FirebaseRuvaneFestivalData\" gives no record"));
}

// The record read every frame is found through the registry only when the
// registry changed; a kept answer must follow a handler stored, replaced or
// dropped, and a record changed in place.
TEST_F(FestivalRemoteRecordTest, TheRecordReadInPlaceFollowsTheRegistryAndTheHandlersRecord) {
  ::DependencyResolver::ResetForTests();
  // With no handler there is still a record to read, one that is switched off, so the caller needs
  // no null check here.
  EXPECT_FALSE(FestivalManager::IsEnabled(*RvfFirebaseDataHandler::CurrentInPlace())) << "nothing registered";

  auto first = std::make_shared<RvfFirebaseDataHandler>();
  first->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXpLevel":4})");
  ::DependencyResolver::Register<::RvfFirebaseDataHandler>(first);
  // The same address, not an equal copy: this is what lets a later change to the handler's record
  // be seen.
  EXPECT_EQ(RvfFirebaseDataHandler::CurrentInPlace().get(), &first->rvfFirebaseData());
  EXPECT_TRUE(FestivalManager::IsEnabled(*RvfFirebaseDataHandler::CurrentInPlace()));

  // Nothing is registered again here, so a kept answer has to notice the change through the record
  // itself.
  first->ReceiveRemoteData(R"({"enableFeature":false})");
  EXPECT_FALSE(FestivalManager::IsEnabled(*RvfFirebaseDataHandler::CurrentInPlace())) << "the record changed in place";

  auto second = std::make_shared<RvfFirebaseDataHandler>();
  // Level 7 against the first handler's 4 tells which of the two is being read.
  second->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXpLevel":7})");
  ::DependencyResolver::Register<::RvfFirebaseDataHandler>(second);
  EXPECT_EQ(RvfFirebaseDataHandler::CurrentInPlace()->unlockAtXpLevel, 7) << "the replacing handler";
  // The other way of reading the record must agree with the one in place.
  EXPECT_EQ(RvfFirebaseDataHandler::Current().unlockAtXpLevel, 7);

  ::DependencyResolver::ResetForTests();
  // A kept pointer to the dropped handler's record would still say 7 and on; the answer must go
  // back to the switched-off one.
  EXPECT_FALSE(FestivalManager::IsEnabled(*RvfFirebaseDataHandler::CurrentInPlace())) << "the handler dropped";

  ::DependencyResolver::Register<::RvfFirebaseDataHandler, RvfFirebaseDataHandler>();
  // The mapping names a type and holds no handler yet; Resolve builds it. The address check below
  // shows that the record is then read from this same handler and not from a second one.
  const auto built =
      std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  // Stops the test if the cast fails, since the next check reads through the pointer.
  ASSERT_TRUE(built);
  EXPECT_EQ(RvfFirebaseDataHandler::CurrentInPlace().get(), &built->rvfFirebaseData()) << "a mapping built anew";
  ::DependencyResolver::ResetForTests();
}

}  // namespace
}  // namespace events::festival

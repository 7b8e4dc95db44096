// What the festival answers its HUD icon: the unlock by the player's level
// against the remote record, and the running event's time left on the
// server clock.

#include <gtest/gtest.h>

#include <memory>

#include "contracts/CloudSave.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalHud.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalProgress.h"
#include "state/experience/PlayerExperience.h"
#include "support/EngineTest.h"

namespace events::festival {
namespace {

using contracts::FestivalEventState;

constexpr int64_t kHour = FestivalTimeline::kHourMs;

struct SilentCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class FestivalHudTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloudCopy>());
    RvfFirebaseDataHandler::Register();
    LLUtilities::ServerDateTime::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  }
  void TearDown() override {
    LLUtilities::ServerDateTime::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  static void Serve(const char* json) {
    std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>())
        ->ReceiveRemoteData(json);
  }
};

TEST_F(FestivalHudTest, ThePlayersLevelUnlocksTheFestivalAtTheRecordsUnlockLevel) {
  Serve(R"({"enableFeature":true,"unlockAtXpLevel":12})");
  const struct {
    int level;
    bool unlocked;
  } rows[] = {{1, false}, {11, false}, {12, true}, {40, true}};
  for (const auto& row : rows) {
    PlayerExperience::set_PL(row.level);
    EXPECT_EQ(FestivalHud::IsUnlocked(), row.unlocked) << row.level;
  }
  // A new record counts at once.
  Serve(R"({"enableFeature":true,"unlockAtXpLevel":50})");
  EXPECT_FALSE(FestivalHud::IsUnlocked());
}

TEST_F(FestivalHudTest, TheTimeLeftRunsToTheEventsEndOnTheServerClockAndIsZeroOtherwise) {
  Serve(R"({"enableFeature":true})");
  const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  EXPECT_EQ(FestivalHud::EventRemainingMs(FestivalEventState::Running), 0) << "no event started";
  // Started 10 hours ago: four phases of 167 hours and three cool-downs of 1 hour.
  FestivalProgress::SetEventData(RuvaneFestivalData{.startTime = now - 10 * kHour});
  EXPECT_EQ(FestivalHud::EventRemainingMs(FestivalEventState::Running), (4 * 167 + 3 - 10) * kHour);
  EXPECT_EQ(FestivalHud::EventRemainingMs(FestivalEventState::Ended), 0);
  EXPECT_EQ(FestivalHud::EventRemainingMs(FestivalEventState::Locked), 0);
  // Past its end (a check not yet run): never below zero.
  FestivalProgress::SetEventData(RuvaneFestivalData{.startTime = now - 1000 * kHour});
  EXPECT_EQ(FestivalHud::EventRemainingMs(FestivalEventState::Running), 0);
}

}  // namespace
}  // namespace events::festival

// The carnival's remote record: what a cached text gives, that it survives a
// restart, the weekly slots, and the carnival switch the run reads it by.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/liveops/carnival/CarnivalDownloads.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"
#include "support/EngineTest.h"

namespace {

using liveops::carnival::CarnivalDependency;
using liveops::carnival::CarnivalFirebaseData;
using liveops::carnival::CarnivalFirebaseDataHandler;
using liveops::carnival::CarnivalSwitchAnswer;

// Stored preferences and the resolver's registrations are shared by the whole process, so both are
// cleared before each test and again after it. The engine's own set-up comes first and its
// teardown last, which keeps both clearing steps inside the engine's lifetime.
class CarnivalRecordTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    EngineTest::TearDown();
  }
};

// Each row stores a text, or none, and then builds a handler, whose construction alone must load
// the record. The partial row shows that defaults are filled in member by member: with only
// enableFeature given, unlockAtXp is still 5 and the version still V_1.0.
TEST_F(CarnivalRecordTest, ACachedTextGivesItsRecordAndAnythingElseTheDefaults) {
  struct Case {
    const char* label;
    // nullopt writes no key at all, which is a different case from storing an unusable text.
    std::optional<std::string> cached;
    bool enableFeature;
    int unlockAtXp;
    std::string dataVersion;
    size_t slots;
  };
  const Case cases[] = {
      {"nothing cached", std::nullopt, false, 5, "V_1.0", 0},
      {"a whole record",
       R"({"carnivalDataVersion":"V_1.4","carnivalLevelDataVersion":"V_1.2","enableFeature":true,"unlockAtXp":9,)"
       R"("eventData":[{"eventActiveDay":5,"startHour":10,"startMins":30,"eventRuntimeInHours":48,"themeId":2}]})",
       true, 9, "V_1.4", 1},
      {"members left out keep their defaults", R"({"enableFeature":true})", true, 5, "V_1.0", 0},
      {"not JSON", "carnival on", false, 5, "V_1.0", 0},
      {"not an object", "[1,2]", false, 5, "V_1.0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlayerPrefs::DeleteAll();
    // The text has to be stored before the handler below is built, because nothing else in this
    // test hands it over.
    if (c.cached) engine::PlayerPrefs::SetString(std::string(CarnivalFirebaseDataHandler::kPreferenceKey), *c.cached);
    // Binding the reference to a member of the temporary handler keeps the whole handler alive
    // until the end of the iteration. An accessor returning a reference would not do that, and the
    // record would dangle.
    const CarnivalFirebaseData& record = CarnivalFirebaseDataHandler().carnivalFirebaseData;
    EXPECT_EQ(record.enableFeature, c.enableFeature);
    EXPECT_EQ(record.unlockAtXp, c.unlockAtXp);
    EXPECT_EQ(record.carnivalDataVersion, c.dataVersion);
    EXPECT_EQ(record.eventData.size(), c.slots);
  }
}

// The second handler stands in for the restart: it is built over the same preferences and is given
// no text, so its 12 can only come from what the first one stored.
TEST_F(CarnivalRecordTest, AReceivedTextIsAppliedAndReadAgainAfterARestart) {
  CarnivalFirebaseDataHandler handler;
  handler.ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXp":12})");
  EXPECT_TRUE(handler.carnivalFirebaseData.enableFeature);
  CarnivalFirebaseDataHandler restarted;
  EXPECT_EQ(restarted.carnivalFirebaseData.unlockAtXp, 12);

  // A later text that gives no record falls back to the defaults, never to a mix.
  restarted.ReceiveRemoteData("{broken");
  // The stored record had true and 12, so false and 5 show that both members went back to their
  // defaults.
  EXPECT_FALSE(restarted.carnivalFirebaseData.enableFeature);
  EXPECT_EQ(restarted.carnivalFirebaseData.unlockAtXp, 5);
}

// Each slot reads weekday, start hour, start minutes, runtime in hours, theme. Day 3 is listed
// twice, with themes 1 and 7, and the lookup must give theme 1. Reordering a record's slots can
// therefore change which one is used.
TEST_F(CarnivalRecordTest, AWeekdaysSlotIsTheFirstOneListedForIt) {
  CarnivalFirebaseData record;
  record.eventData = {{3, 9, 0, 24, 1}, {5, 10, 0, 48, 2}, {3, 18, 30, 12, 7}};
  // An ASSERT, because the next line dereferences the result.
  ASSERT_TRUE(record.GetEventDayOfWeek(3));
  EXPECT_EQ(record.GetEventDayOfWeek(3)->themeId, 1);
  EXPECT_TRUE(record.HasDayOfWeek(5));
  EXPECT_FALSE(record.HasDayOfWeek(0));
  EXPECT_FALSE(CarnivalFirebaseData{}.HasDayOfWeek(3));
}

// One answer object is kept through the whole test. It is built before the registry is filled and
// still finds the handler later, so it must look the handler up when asked and not when
// constructed.
TEST_F(CarnivalRecordTest, TheSwitchAnswersFromTheRegistrysHandler) {
  CarnivalSwitchAnswer answer;
  EXPECT_FALSE(answer.carnivalFirebaseData()) << "before the session's set-up";

  // The general registry is set up before the carnival's own entries, the same order the download
  // tests use.
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  CarnivalDependency::Initialize();
  auto handler = CarnivalDependency::CarnivalFirebaseDataHandler();
  ASSERT_TRUE(handler);
  EXPECT_EQ(Corvane::Tarvello::Dependepncy::DataDependencies::CarnivalFirebaseDataHandler(), handler)
      << "the dispatch pass reaches the same object";
  // The handler exists by now and holds default values, yet the answer stays empty: defaults alone
  // do not count as a received record.
  EXPECT_FALSE(answer.carnivalFirebaseData()) << "no record has come";
  handler->ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXp":7})");
  const std::optional<contracts::CarnivalSwitchRecord> record = answer.carnivalFirebaseData();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->enableFeature);
  EXPECT_EQ(record->unlockAtXp, 7);
  EXPECT_TRUE(answer.carnivalEventData().empty()) << "a record without slots opens no window";

  // The weekly slots the event windows read, in the record's order.
  handler->ReceiveRemoteData(
      R"({"enableFeature":true,"eventData":[{"eventActiveDay":3,"startHour":9,"startMins":15,"eventRuntimeInHours":24,"themeId":1},{"eventActiveDay":5,"startHour":10}]})");
  // This text replaces the earlier one, and the same answer object sees the change without being
  // rebuilt.
  const std::vector<contracts::EventDay> table = answer.carnivalEventData();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].eventActiveDay, 3);
  EXPECT_EQ(table[0].startHour, 9);
  EXPECT_EQ(table[0].startMins, 15);
  EXPECT_EQ(table[0].eventRuntimeInHours, 24);
  EXPECT_EQ(table[0].themeId, 1);
  EXPECT_EQ(table[1].eventActiveDay, 5);
  // The second slot leaves its runtime out, which reads as 0 hours; the slot is still passed on to
  // the table.
  EXPECT_EQ(table[1].eventRuntimeInHours, 0);
}

}  // namespace

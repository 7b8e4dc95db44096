// The features' records in the game-data snapshot: a feature built in the game
// gives and takes its record itself, a feature that is missing leaves the
// record the snapshot holds as it is, and a feature that answers is handed
// the restored record (from the copy or the device's snapshot, as each record
// is restored).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"

namespace cloudsave_test {
namespace {

using Corvane::Tarvello::ZuzePopup::ZuzePopupProgress;

// The festival, answering with the records it keeps.
struct FakeFestival : contracts::Festival {
  using Interface = contracts::Festival;
  std::optional<std::string> gameData, userData;
  std::optional<int> eventId;
  std::vector<std::string> gameDataSets, userDataSets;
  std::vector<int> eventIdSets;
  std::optional<std::string> RvfGameData() override { return gameData; }
  void set_RvfGameData(const std::string& json) override { gameDataSets.push_back(json); }
  std::optional<std::string> RvfUserData() override { return userData; }
  void set_RvfUserData(const std::string& json) override { userDataSets.push_back(json); }
  std::optional<int> RvfEventId() override { return eventId; }
  void set_RvfEventId(int value) override { eventIdSets.push_back(value); }
};

class SnapshotFeatureRecordsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GameData::ResetForTests();
    engine::GameObject* object = engine::GameObject::Create("GameData");
    engine::DontDestroyOnLoad(object);
    holder = object->AddComponent<GameData>();
  }
  void TearDown() override {
    GameData::ResetForTests();
    StateTest::TearDown();
  }

  // The holder's snapshot as the document stores it, read back on a fresh
  // device (the way a whole document is applied: the holder takes the copy).
  void RestoreOnAFreshDevice() {
    const std::string stored = engine::ToJson(holder->pBGameData);
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    holder->pBGameData = *engine::FromJson<PBGameData>(stored);
    save.WriteCloudPBGameDataToLocal(holder->pBGameData);
  }

  GoogleCloudSave save;
  GameData* holder = nullptr;
};

TEST_F(SnapshotFeatureRecordsTest, TheZuzePopupProgressTravelsWithTheCopy) {
  ZuzePopupProgress shown;
  shown.isNewUser = true;
  shown.hasShownPopup = true;
  Corvane::Tarvello::ZuzePopup::ZuzePopupManager::StoreProgress(shown);
  save.CaptureLiveState();
  ASSERT_TRUE(holder->pBGameData.zuzePopupProgress.IsObject());

  RestoreOnAFreshDevice();
  const ZuzePopupProgress back = Corvane::Tarvello::ZuzePopup::ZuzePopupManager::SavedProgress();
  EXPECT_TRUE(back.isNewUser);
  EXPECT_TRUE(back.hasShownPopup) << "a restored device would show the popup again";
}

TEST_F(SnapshotFeatureRecordsTest, AMissingFeaturesRecordSurvivesCaptureRestoreAndCapture) {
  // Records from the copy and from the device's own snapshot alike.
  const struct {
    engine::JsonNode PBGameData::*field;
    const char* json;
  } records[] = {
      {&PBGameData::rvfGameData, R"({"level":7,"stars":[3,2]})"},
      {&PBGameData::leagueLeaderboardData, R"({"DisplayName":"Chef","LeagueId":4})"},
      {&PBGameData::levelReplayabilityGameData, R"({"postcards":[1,0,1]})"},
      {&PBGameData::RidoVEData, R"({"wallet":12})"},
      {&PBGameData::noAdsProgressData, R"({"bought":true})"},
      {&PBGameData::streetPopupData, R"({"seen":["a","b"]})"},
      {&PBGameData::MergeEvent, R"({"eventId":2,"events":[{"id":2,"token":9}]})"},
  };
  for (const auto& r : records) holder->pBGameData.*r.field = engine::JsonNode::Parse(r.json);
  holder->pBGameData.rvfEventID = 14;
  holder->pBGameData.TotalCappedTvAdsWatched = 6;
  holder->pBGameData.LastCappedTvAdWatchedTime = "2026-12-31 10:00:00";

  save.CaptureLiveState();
  RestoreOnAFreshDevice();
  save.CaptureLiveState();

  for (const auto& r : records) EXPECT_EQ((holder->pBGameData.*r.field).Dump(), engine::JsonNode::Parse(r.json).Dump());
  EXPECT_EQ(holder->pBGameData.rvfEventID, 14);
  EXPECT_EQ(holder->pBGameData.TotalCappedTvAdsWatched, 6);
  EXPECT_EQ(holder->pBGameData.LastCappedTvAdWatchedTime, "2026-12-31 10:00:00");
  EXPECT_TRUE(holder->pBGameData.rvfUserData.IsNull()) << "a record nothing gave stays null";
  EXPECT_TRUE(holder->pBGameData.kinoaProgression.IsNull());
}

TEST_F(SnapshotFeatureRecordsTest, AFeatureThatAnswersGivesAndTakesItsRecords) {
  auto festival = Install<FakeFestival>();
  festival->gameData = R"({"level":3})";
  festival->eventId = 21;
  // The festival gives no user record: the snapshot's stays.
  holder->pBGameData.rvfUserData = engine::JsonNode::Parse(R"({"name":"kept"})");
  save.CaptureLiveState();
  EXPECT_EQ(holder->pBGameData.rvfGameData.Dump(), engine::JsonNode::Parse(R"({"level":3})").Dump());
  EXPECT_EQ(holder->pBGameData.rvfEventID, 21);
  EXPECT_EQ(holder->pBGameData.rvfUserData.Dump(), engine::JsonNode::Parse(R"({"name":"kept"})").Dump());

  // A feature's text that is no JSON leaves the last record.
  festival->gameData = "{not json";
  save.CaptureLiveState();
  EXPECT_EQ(holder->pBGameData.rvfGameData.Dump(), engine::JsonNode::Parse(R"({"level":3})").Dump());

  // The conflict popup applies a cloud copy over the device's snapshot: the
  // game record comes from the copy, the user record and the event id stay
  // the device's.
  PBGameData cloud = holder->pBGameData;
  cloud.rvfGameData = engine::JsonNode::Parse(R"({"level":9})");
  cloud.rvfUserData = engine::JsonNode::Parse(R"({"name":"cloud"})");
  cloud.rvfEventID = 99;
  save.WriteCloudPBGameDataToLocal(cloud);
  EXPECT_EQ(festival->gameDataSets, std::vector<std::string>{engine::JsonNode::Parse(R"({"level":9})").Dump()});
  EXPECT_EQ(festival->userDataSets, std::vector<std::string>{engine::JsonNode::Parse(R"({"name":"kept"})").Dump()});
  EXPECT_EQ(festival->eventIdSets, std::vector<int>{21});

  // A null record hands nothing over.
  festival->gameDataSets.clear();
  cloud.rvfGameData = engine::JsonNode();
  holder->pBGameData = cloud;
  save.WriteCloudPBGameDataToLocal(holder->pBGameData);
  EXPECT_TRUE(festival->gameDataSets.empty());
}

// Each capture gives the snapshot what the feature's text says then, whether
// the text changed, stayed, or the snapshot's field was changed meanwhile by
// something else (a copy applied over it, a snapshot replaced whole), and
// into any snapshot it is handed.
TEST_F(SnapshotFeatureRecordsTest, EachCaptureGivesTheSnapshotWhatTheFeaturesTextSaysThen) {
  auto festival = Install<FakeFestival>();
  PBGameData other;
  struct Step {
    const char* name;
    std::function<void()> before;
    const char* text;
    PBGameData* into;
  };
  const Step steps[] = {
      {"first", [] {}, R"({"level":3})", &holder->pBGameData},
      {"the same text", [] {}, R"({"level":3})", &holder->pBGameData},
      {"a new text", [] {}, R"({"level":4,"stars":[1]})", &holder->pBGameData},
      {"the field changed by a copy applied",
       [&] { holder->pBGameData.rvfGameData = engine::JsonNode::Parse(R"({"level":9})"); },
       R"({"level":4,"stars":[1]})", &holder->pBGameData},
      {"the snapshot replaced", [&] { holder->pBGameData = PBGameData{}; }, R"({"level":4,"stars":[1]})",
       &holder->pBGameData},
      {"the old text again", [] {}, R"({"level":3})", &holder->pBGameData},
      {"another snapshot", [] {}, R"({"level":3})", &other},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.before();
    festival->gameData = step.text;
    GoogleCloudSave::CaptureFeatureRecords(*step.into);
    EXPECT_EQ(step.into->rvfGameData.Dump(), engine::JsonNode::Parse(step.text).Dump());
  }
}

}  // namespace
}  // namespace cloudsave_test

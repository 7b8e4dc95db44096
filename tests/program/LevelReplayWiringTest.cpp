// Level replay as the program registers it: one object serves the contract
// and the registry hands out its remote record's handler and its two
// downloaders; switched off by the authored record, every caller finds no
// star level, no postcard and no countdown. Switched on by a value the local
// back end serves, the level data reader takes a star level of a street from
// the street's star-level file, and the level map's visit asks the one
// object (no level-replay question falls to the defaults).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "content/bundles/BundleFetch.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/LevelReplay.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "events/levelreplay/LevelReplayBundles.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayService.h"
#include "gameplay/level/data/LevelData.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace {

using contracts::Get;
using Corvane::Tarvello::Dependepncy::DataDependencies;

events::levelreplay::LevelReplayService* Manager() {
  return dynamic_cast<events::levelreplay::LevelReplayService*>(&Get<contracts::LevelReplay>());
}

class LevelReplayWiringTest : public programtest::ProgramInProcessTest {
 protected:
  LevelReplayWiringTest() : ProgramInProcessTest("levelreplay-wiring", "LevelReplayWiring#1") {}
};

TEST_F(LevelReplayWiringTest, OneObjectServesTheReplayAndWhileSwitchedOffNoStreetHasStarLevels) {
  programtest::ReturningPastaPlayer(40, 40, 20);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(Manager(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LevelReplayabilityFirebaseDataHandler>(
                DataDependencies::LevelReplayabilityFirebaseDataHandler()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LevelReplayabilityDataDownloader>(
                DataDependencies::LevelReplayabilityDataDownloader()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LRLevelDataDownloadHandler>(
                DataDependencies::LRLevelDataDownloadHandler()),
            nullptr);
  EXPECT_FALSE(Manager()->dataFault().has_value()) << Manager()->dataFault().value_or("");

  contracts::LevelReplay& replay = Get<contracts::LevelReplay>();
  const struct {
    const char* what;
    bool answer;
  } off[] = {
      {"the replay event is on", replay.IsEventEnabled()},
      {"level 45 of street 3 is a star level", replay.IsStarLevel(3, 45)},
      {"a street has star levels", replay.IsCityHasStarLevelDataAndActiveAndUnlocked(0)},
      {"the level map hands its last level over", replay.IsStarLevelHandOverDue(0)},
      {"a postcard waits", replay.HasUnclaimedPostCardInAllCities()},
      {"the replay timer ended", replay.hasTimerEnded()},
  };
  for (const auto& row : off) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(replay.GetStarsEarned(3, 45), 0);
  EXPECT_EQ(replay.GetLevelProgress(3), 0);
  EXPECT_EQ(replay.GetUnclaimedPostCardInAllCities(), std::nullopt);
  EXPECT_NE(replay.postCardCollected(), nullptr) << "the city map and the level map can listen";
  EXPECT_TRUE(replay.LoadLevelReplayabilityAutoPopPrefabsToScene().empty()) << "no screens without the event bundle";
}

// The authored record switched on, as the live-ops team would publish it.
class LevelReplayServedWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  LevelReplayServedWiringTest() : ProgramWithBackendTest("levelreplay-served", "LevelReplayServed#1") {}
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_LevelReplayability");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("runningStatus":false)", R"("runningStatus":true)"},
          {R"("enableFeature":false)", R"("enableFeature":true)"}}) {
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_LevelReplayability", record);
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
  }
};

TEST_F(LevelReplayServedWiringTest, AServedRecordSendsTheLevelDataReaderToTheStreetsStarLevelFile) {
  programtest::ReturningPastaPlayer(40, 40, 20);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(Manager(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventEnabled(); }, 3000, 1.0f / 30.0f, true))
      << Manager()->dataFault().value_or("the served record did not switch the replay on");

  // The event bundle the game ships, as an earlier download left it on the
  // device; the city map asks for it once the feature is on.
  const std::filesystem::path file =
      content_bundles::PersistentFile(events::levelreplay::EventBundleMember().localFile);
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(
      engine::Paths::assetsPath() + "/content/EventAssets/LevelReplayability/EventAssets/Android/V_1.0/eventassets",
      file, std::filesystem::copy_options::overwrite_existing);
  Get<contracts::LevelReplay>().SetLocalEventABVersion("V_1.0");
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 3000, 1.0f / 30.0f, true))
      << "the event bundle did not come";
  EXPECT_FALSE(Get<contracts::LevelReplay>().IsPostCardAssetLoaded(4)) << "street 4 has no star levels";

  Global::cityID = 0;
  Global::levelNumber = 41;
  EXPECT_TRUE(LevelData::ReadFromFile()) << "the street's star levels are authored";
  EXPECT_EQ(LevelData::lastFileName(), "LevelReplayability/StarLevelData/StartLevelDataCity0");
  EXPECT_EQ(LevelData::lastLevelKey(), "Level1") << "star level 1 of the street";
  EXPECT_GT(LevelData::maxCustomer, 0);
  Global::levelNumber = 40;
  LevelData::ReadFromFile();
  EXPECT_EQ(LevelData::lastFileName(), "LevelData/CityLevelData") << "the street's last normal level";

  // The level map of a street whose last level is won asks the replay
  // whether to hand that level over.
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(
      StepUntil([] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; },
                3000, 1.0f / 30.0f, true));
  StepUntil([] { return false; }, 120, 1.0f / 30.0f, true);
  // What the journey may still leave to the defaults: the screens' members,
  // which their own piece answers.
  const std::set<std::string> leftToTheirPieces = {"LevelReplay::OpenComingSoonAnnouncementScreen",
                                                   "LevelReplay::OpenStarLevelAnnouncementScreen",
                                                   "LevelReplay::OpenPostCardEarnScreen"};
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures()) {
    if (contracts::ContractOf(entry) != "LevelReplay") continue;
    EXPECT_TRUE(leftToTheirPieces.contains(entry)) << entry << " answered from the defaults";
  }
}

}  // namespace

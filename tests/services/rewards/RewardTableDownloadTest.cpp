// The reward tables' downloads against the local back end's content server:
// the shipped, held and published versions decide whether the shipped table is
// installed, nothing happens or the published one is fetched; a fetched text
// that is no table, or a version that is none, leaves the held table and its
// version; the authored tables are served under their remote paths.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/rewards/RewardTableDownloads.h"
#include "services/rewards/RewardsService.h"
#include "support/HttpEngineTest.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Tarvello::DataVersioning::DataVersionDependency;

std::string Rewards(const std::string& id) {
  return R"({"rewardStructure":[{"rewardID":")" + id + R"(","rewardType":"Coins","rewardQuantity":7}]})";
}
std::string Groups(const std::string& id) {
  return R"({"GroupData":[{"rewardGroup":")" + id + R"(","rewardId":"IAP_Coins_1"}]})";
}

// What differs between the two tables.
struct Table {
  const char* label;
  const char* name;          // the packaged resource and the persistent copy
  const char* remoteFolder;  // under Game+Config+Sheets/Rewards/
  const char* remoteFile;
  const SavedKey& held;
  std::string AssetVersioning::*shipped;
  std::string (*text)(const std::string& id);
  std::function<void()> download;
  // Whether the service's table holds the id (a row of the common table, or
  // a group of the group table).
  std::function<bool(const rewards::RewardsService&, const std::string&)> holds;
};

class RewardTableDownloadTest : public testing_support::HttpEngineTest {
 protected:
  RewardTableDownloadTest() : HttpEngineTest("reward-tables") {}
  void ResetStatics() override {
    Utilities::DownloadHandler::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  void AfterEngineStops() override { server_.reset(); }

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    engine().SetService<contracts::Rewards>(service);
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    DataVersionDependency::Initialize();
    DataVersionDependency::DataVersionHandler()->InitVersioning();
    ::DependencyResolver::Register<::RewardFirebaseDataHandler, liveops::handlers::RewardFirebaseDataHandler>();
    service->InitializeDependencies();
  }

  // The back end serving `contentRoot`; the game's content address is its own.
  void ServeFrom(const std::string& contentRoot) {
    fs::create_directories(contentRoot);
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = contentRoot, .dataFolder = DataFile("backend"), .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  void Publish(const Table& t, const std::string& version, const std::string& body) {
    const fs::path file =
        fs::path(DataFile("content")) / "Game+Config+Sheets/Rewards" / t.remoteFolder / version / t.remoteFile;
    fs::create_directories(file.parent_path());
    WriteFile(file.string(), body);
  }
  void NameVersions(const std::string& version) {
    liveops::handlers::Reward()->ReceiveRemoteData(R"({"rewardDataVersion":")" + version +
                                                   R"(","rewardGroupDataVersion":")" + version + R"("})");
  }
  // The device holds `id`'s table as version `held`, and it is loaded.
  void Hold(const Table& t, const std::string& held, const std::string& id) {
    Utilities::BasicUtilities::WriteFile(t.name, t.text(id), true);
    t.held.SetString(held);
    service->LoadData();
    service->LoadGroupData();
  }
  // One run's data pass for the table, to its answer.
  void RunDownload(const Table& t) {
    log().Clear();
    t.download();
    ASSERT_TRUE(StepUntil([&] { return log().Contains("Reward data  > ") && http_->inFlightCount() == 0; }, 3000,
                          1.0f / 60.0f, std::chrono::microseconds(200)));
    Step(3);
  }
  // Whether this run's pass asked the server (the answer New is the only one
  // that fetches).
  bool Fetched() { return log().Contains("Reward data  > New"); }

  std::vector<Table> Tables() {
    auto rows = [](const rewards::RewardsService& s, const std::string& id) { return s.rewardTable().contains(id); };
    auto groups = [](const rewards::RewardsService& s, const std::string& id) { return s.groupTable().contains(id); };
    return {
        {"common", "Rewards/RewardData", "RewardData", "RewardData.txt", rewards::kCommonRewardDataVersion,
         &AssetVersioning::ProductionRewardDataVersion, &Rewards,
         [] { ::DependencyResolver::Resolve<::RewardDataDownloadHandler>()->DownloadData(); }, rows},
        {"groups", "Rewards/RewardGroupData", "RewardsGroupData", "RewardGroupData.txt",
         rewards::kCommonRewardGroupDataVersion, &AssetVersioning::ProductionRewardGroupDataVersion, &Groups,
         [] { ::DependencyResolver::Resolve<::RewardGroupDataDownloader>()->DownloadData(); }, groups},
    };
  }
  void Ship(const Table& t, const std::string& version) {
    DataVersionDependency::DataVersionHandler()->AssetVersioning.*t.shipped = version;
  }

  std::shared_ptr<rewards::RewardsService> service = std::make_shared<rewards::RewardsService>();
  std::unique_ptr<platform::backend::Backend> server_;
};

// Shipped V_1.3 over a held V_1.0: this run installs the shipped table and
// fetches nothing; the next run fetches the published V_1.5.
TEST_F(RewardTableDownloadTest, AShippedTableNewerThanTheHeldOneIsInstalledAndThePublishedOneFetchedNextRun) {
  ServeFrom(DataFile("content"));
  for (const Table& t : Tables()) {
    SCOPED_TRACE(t.label);
    Publish(t, "V_1.5", t.text("Fresh"));
    Ship(t, "V_1.3");
    Hold(t, "V_1.0", "Stale");
    NameVersions("V_1.5");

    RunDownload(t);
    EXPECT_TRUE(log().Contains("Reward data  > Local"));
    EXPECT_FALSE(Fetched()) << "nothing is fetched in the run that installs the shipped table";
    EXPECT_EQ(t.held.GetString(), "V_1.3");
    EXPECT_FALSE(t.holds(*service, "Stale"));
    EXPECT_TRUE(t.holds(*service, "IAP_Combo_1") || t.holds(*service, "IAP_Coins_1")) << "the shipped table is read";

    RunDownload(t);
    EXPECT_TRUE(Fetched());
    EXPECT_EQ(t.held.GetString(), "V_1.5");
    EXPECT_TRUE(t.holds(*service, "Fresh")) << "the fetched table is read at once";
  }
}

TEST_F(RewardTableDownloadTest, ThePublishedVersionDecidesWhatIsFetched) {
  ServeFrom(DataFile("content"));
  struct Case {
    const char* held;
    const char* published;
    bool fetched;
  };
  for (const Table& t : Tables()) {
    Ship(t, "V_1.0");
    for (const Case& c : {Case{"V_1.2", "V_1.2", false},
                          // A published version below the held one still counts as new.
                          Case{"V_1.2", "V_1.1", true}, Case{"V_1.9", "V_1.10", true}}) {
      SCOPED_TRACE(std::string(t.label) + " held " + c.held + " published " + c.published);
      Publish(t, c.published, t.text("Published"));
      Hold(t, c.held, "Held");
      NameVersions(c.published);
      RunDownload(t);
      EXPECT_EQ(Fetched(), c.fetched);
      EXPECT_EQ(t.held.GetString(), c.fetched ? c.published : c.held);
      EXPECT_EQ(t.holds(*service, "Published"), c.fetched);
      EXPECT_EQ(t.holds(*service, "Held"), !c.fetched);
    }
  }
}

// A broken or missing table on the server, or a published version that is no
// version, must not cost the player the table held.
TEST_F(RewardTableDownloadTest, ABrokenDownloadKeepsTheHeldTableAndItsVersion) {
  ServeFrom(DataFile("content"));
  struct Case {
    const char* published;
    const char* body;  // nothing: not published at all
    bool asked;
  };
  for (const Table& t : Tables()) {
    Ship(t, "V_1.0");
    for (const Case& c :
         {Case{"V_2.1", "<html>503</html>", true}, Case{"V_2.2", R"({"rewardStructure":[],"GroupData":[]})", true},
          Case{"V_2.3",
               R"({"rewardStructure":[{"rewardID":"X","rewardType":"Tokens"}],)"
               R"("GroupData":[{"rewardGroup":"X","rewardId":3}]})",
               true},
          Case{"V_2.4", nullptr, true}, Case{"../V_2.5", nullptr, false}, Case{"v1", nullptr, false}}) {
      SCOPED_TRACE(std::string(t.label) + " " + c.published);
      if (c.body) Publish(t, c.published, c.body);
      Hold(t, "V_1.1", "Held");
      NameVersions(c.published);
      log().Clear();
      t.download();
      ASSERT_TRUE(StepUntil([&] { return log().Contains("the table held stays") && http_->inFlightCount() == 0; }, 3000,
                            1.0f / 60.0f, std::chrono::microseconds(200)));
      Step(3);
      EXPECT_EQ(Fetched(), c.asked);
      EXPECT_EQ(t.held.GetString(), "V_1.1");
      EXPECT_TRUE(t.holds(*service, "Held"));
      EXPECT_EQ(Utilities::BasicUtilities::ReadTextFile(t.name, true), t.text("Held"));
    }
  }
}

// The content server serves the authored tables under their remote paths,
// and what it serves reads as the tables the app ships.
TEST_F(RewardTableDownloadTest, TheAuthoredTablesAreServedUnderTheirRemotePaths) {
  ServeFrom(engine::Paths::assetsPath() + "/content");
  for (const Table& t : Tables()) {
    SCOPED_TRACE(t.label);
    Ship(t, "V_1.0");
    t.held.SetString("V_1.0");  // held but not on the device: fetched
    NameVersions("V_1.0");
    RunDownload(t);
    EXPECT_TRUE(Fetched());
    EXPECT_EQ(Utilities::BasicUtilities::ReadTextFile(t.name, true),
              ReadFile(engine::Paths::assetsPath() + "/resources/" + t.name + ".txt"));
  }
  EXPECT_TRUE(service->rewardTable().contains("IAP_Coins_1"));
  EXPECT_TRUE(service->groupTable().contains("IAP_Combo_1"));
}

}  // namespace

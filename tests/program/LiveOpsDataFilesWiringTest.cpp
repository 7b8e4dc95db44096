// The live-ops data files in the running program, fetched from a local
// content server: the refill-cost table the dispatcher's download step asks
// for through the registry reaches the special items' prices, the XP
// rebalancing document the session's server-time answer asks for reaches the
// product catalogue, and the product id sheet answers the store's price read.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "core/crypto/CipherSettings.h"
#include "core/remoteconfig/DataDependencies.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "platform/backend/ContentServer.h"
#include "program/ProgramInProcess.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/liveops/refills/SpecialItemRefill.h"
#include "services/session/SessionHandler.h"
#include "support/TempFolder.h"

namespace liveopsdatafileswiring {
namespace {

using Corvane::Framework::Cryptography::CipherSettings;
using Corvane::Tarvello::Dependepncy::DataDependencies;

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Variant(int beverageXp) {
  return R"({"productXp":{"mainBeverageXP":)" + std::to_string(beverageXp) +
         R"(},"ingredientXp":{"ingredientXP":[]},"PlayerXP":{"target":"50,100","player_initial_target":"20",
         "variable":"30","xp_coinreward":"50,200","xp_gemreward":"3,4"}})";
}

class LiveOpsDataFilesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  LiveOpsDataFilesWiringTest() : ProgramInProcessTest("liveops-files", "LiveOpsFilesPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    CipherSettings::SetForTests({"LiveOpsFilesPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv",
                                 "LiveOps-Server-Key-0123456789abc", "LiveOps-Vector-1"});
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    const std::filesystem::path sheets = std::filesystem::path(content_.path()) / "Game+Config+Sheets";
    Write(sheets / "SpecialItemRefillCost/V_2.0/SpecialItemRefillCostData.txt",
          R"({"SpecialItemsRefillCost":[{"Location":19,"Item":"Caramel Popcorn Brownie","Default":21,"Upgrade1":22,
              "Upgrade2":23},{"Location":20,"Item":"Cheesecake Bars","Default":31,"Upgrade1":32,"Upgrade2":33}]})");
    // The session asks for the default record's version 2; the run's variant is b.
    Write(sheets / "XpRebalancing/V2/XpRebalancingData.txt",
          R"({"variant_a":)" + Variant(11) + R"(,"variant_b":)" + Variant(22) + R"(,"variant_c":)" + Variant(33) + "}");
    server_ = std::make_unique<platform::ContentServer>(content_.path());
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    server_.reset();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    CipherSettings::ResetForTests();
    SpecialItemLimits::ResetForTests();
    Products::ResetForTests();
    Ingredients::ResetForTests();
    UpgradeManager::playerXP.reset();
  }
  // The content server answers on real time: each frame leaves it a moment.
  bool StepUntil(const std::function<bool()>& done) {
    return ProgramInProcessTest::StepUntil(done, 3000, 1.0f / 30.0f);
  }

  testing_support::TempFolder content_{"liveops-files-content"};
  std::unique_ptr<platform::ContentServer> server_;
};

TEST_F(LiveOpsDataFilesWiringTest, FetchedDataFilesReachTheCataloguesTheyChange) {
  ASSERT_TRUE(ReachTheMenus());

  // The dispatcher's calls, through the registry's properties.
  auto remote = DataDependencies::SpecialItemFirebaseDataHandler();
  auto downloader = DataDependencies::SpecialItemRefillDataDownloader();
  auto table = DataDependencies::SpecialItemRefillCostDataHandler();
  ASSERT_TRUE(remote && downloader && table);
  remote->ReceiveRemoteData(R"({"killSwitch":false,"useUpdatedValues":true,"version":"V_2.0"})");
  // A first start copies the packaged table out (its version is above the
  // unsaved one); the next check fetches the wanted version.
  downloader->DownloadRefillCostRewardData();
  EXPECT_EQ(liveops::refills::SpecialItemRefillCostDataHandler::SpecialItemRefillDataVersion(), "V_1.0");
  downloader->DownloadRefillCostRewardData();
  ASSERT_TRUE(StepUntil(
      [] { return liveops::refills::SpecialItemRefillCostDataHandler::SpecialItemRefillDataVersion() == "V_2.0"; }));
  // The fetched table is read at the next start, as the session's load does.
  contracts::Get<contracts::RemoteConfig>().LoadSpecialItemRefillCostData();
  table->SetupSpecialItemRefillCostData();
  EXPECT_EQ(SpecialItems::RefillPrice(19, 0), std::optional<int>(21));
  EXPECT_EQ(SpecialItems::RefillPrice(20, 2), std::optional<int>(33));

  // The session's server-time answer, online or not, starts the rebalancing.
  ASSERT_TRUE(StepUntil([] { return Products::mainBeverageXP == 22; })) << Products::mainBeverageXP;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data_.path()) / "XpRebalancingData.txt"));

  // The store's revenue read answers from the packaged product id sheet.
  EXPECT_FLOAT_EQ(contracts::Get<contracts::RemoteConfig>().GetDefaultValueForSkuId("com.corvane.tarvello.gems_pack_2"),
                  4.99f);
}

}  // namespace
}  // namespace liveopsdatafileswiring

// The reward tables in the running program: the session registers the two
// downloaders in the registry the live-ops data pass starts, and a table the
// published version names, fetched from a content server, is what the
// program's reward model answers from that moment on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/remoteconfig/DataDependencies.h"
#include "platform/backend/ContentServer.h"
#include "program/ProgramInProcess.h"
#include "services/rewards/RewardTableDownloads.h"
#include "support/TempFolder.h"

namespace rewardtableswiring {
namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;

// Fetches reward tables over HTTP from a local content server. The set-up writes two tables into a
// temporary folder, serves it and points the content base address there. The test hands the record
// handler a version record, starts both downloads and steps frames until both versions are held.
// It then checks what the reward model answers, before and after the fetch.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the whole table is on disk before
  // the server can serve it.
  std::ofstream(path, std::ios::binary) << text;
}

class RewardTablesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  RewardTablesWiringTest() : ProgramInProcessTest("reward-tables", "RewardTablesPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    // An HTTP client that honours these variables would send requests for the local server to a
    // proxy instead.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    const std::filesystem::path rewards = std::filesystem::path(content_.path()) / "Game+Config+Sheets/Rewards";
    // The V_1.5 folder must match the version in the record the test hands over.
    Write(rewards / "RewardData/V_1.5/RewardData.txt",
          R"({"rewardStructure":[{"rewardID":"Fresh","rewardType":"Gems","rewardQuantity":4,"rewardIcon":"Gems_2"},
              {"rewardID":"Fresh_Coins","rewardType":"Coins","rewardQuantity":40}]})");
    // The group's comma-separated rewardId names rows of the table above, and their order is the
    // order the test expects back.
    Write(rewards / "RewardsGroupData/V_1.5/RewardGroupData.txt",
          R"({"GroupData":[{"rewardGroup":"Fresh_Pack","rewardId":"Fresh,Fresh_Coins","rewardIcon":"CoinsNGems_1"}]})");
    server_ = std::make_unique<platform::ContentServer>(content_.path());
    // Port 0 lets the system pick a free port, so the base address can be read only after the
    // start.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    // The program is torn down first, so the server outlives whatever still fetches from it.
    server_.reset();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }

  // Declared before the server, so the folder is destroyed after it.
  testing_support::TempFolder content_{"reward-tables-content"};
  std::unique_ptr<platform::ContentServer> server_;
};

TEST_F(RewardTablesWiringTest, APublishedTableReachesTheRewardModel) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Rewards& model = contracts::Get<contracts::Rewards>();
  // Without this check, the empty answer expected at the end would not prove a replacement.
  ASSERT_FALSE(model.GetRewardData("IAP_Combo_1").empty()) << "the shipped tables are read at start";

  // The dispatcher's calls, through the registry's properties.
  auto record = DataDependencies::RewardFirebaseDataHandler();
  auto rewardsDownload = DataDependencies::RewardDataDownloadHandler();
  auto groupsDownload = DataDependencies::RewardGroupDataDownloader();
  ASSERT_TRUE(record && rewardsDownload && groupsDownload);
  EXPECT_TRUE(std::dynamic_pointer_cast<rewards::RewardDataDownloadHandler>(rewardsDownload));
  EXPECT_TRUE(std::dynamic_pointer_cast<rewards::RewardGroupDataDownloader>(groupsDownload));
  // The record comes before the downloads, since it names the versions they are to fetch.
  record->ReceiveRemoteData(R"({"rewardDataVersion":"V_1.5","rewardGroupDataVersion":"V_1.5"})");
  rewardsDownload->DownloadData();
  groupsDownload->DownloadData();
  // The two downloads may finish in either order, so both versions are awaited.
  ASSERT_TRUE(StepUntil(
      [] { return rewards::HeldRewardDataVersion() == "V_1.5" && rewards::HeldRewardGroupDataVersion() == "V_1.5"; },
      3000, 1.0f / 30.0f));

  std::vector<std::string> ids;
  // Asking for a group's name gives its member rewards: Fresh_Pack yields Fresh, then Fresh_Coins.
  for (const contracts::RewardsData& r : model.GetRewardData("Fresh_Pack")) ids.push_back(r.rewardID);
  EXPECT_EQ(ids, (std::vector<std::string>{"Fresh", "Fresh_Coins"}));
  // The icon text splits into type and number: "Gems_2" becomes Gems and 2.
  EXPECT_EQ(model.GetRewardIconData("Fresh"), (contracts::RewardIconData{contracts::RewardIconType::Gems, 2}));
  // A group answers with its own icon, CoinsNGems_1, not with that of its first member.
  EXPECT_EQ(model.GetRewardIconData("Fresh_Pack"),
            (contracts::RewardIconData{contracts::RewardIconType::CoinsNGems, 1}));
  EXPECT_TRUE(model.GetRewardData("IAP_Combo_1").empty()) << "the fetched table replaces the shipped one";
}

}  // namespace
}  // namespace rewardtableswiring

// The reward table's versioned download: the wanted version of the remote
// record is fetched from its address and read from the next start; a
// packaged table newer than the held copy replaces it without a fetch; a
// fetched text that is not a reward table never takes the copy's place.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "progression/dailyreward/DailyRewardsConfig.h"
#include "support/HttpEngineTest.h"

namespace {

using dailyreward::DailyRewardsDataHandler;
using dailyreward::DailyRewardsDependency;

// The same name is used to write and to read the held copy, with true selecting the persistent
// folder in both calls.
constexpr const char* kName = "DailyReward/DailyRewardData";
// The held table has two rows and the fetched one three, while the packaged one has seven, so a
// row count alone tells which table was read.
constexpr const char* kHeld = R"({"Daily reward":[{"Coins":11},{"Coins":12}]})";
constexpr const char* kNewer = R"({"Daily reward":[{"Coins":21},{"Coins":22},{"Coins":23}]})";

class DailyRewardTableDownloadTest : public testing_support::HttpEngineTest {
 protected:
  DailyRewardTableDownloadTest() : HttpEngineTest("dailyreward-table") {}
  // These statics belong to the process, not to the engine, so a base address or wanted version
  // left by one test would reach the next.
  void ResetStatics() override {
    Utilities::DownloadHandler::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // The base address is set before the services are installed, and it has to match the one in
    // Url(), or the fake would hold a reply for an address never asked for.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
    dailyreward::InstallDailyRewardForRun(engine());
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()->InitVersioning();
  }
  // Steps frames of 1/60 s with a short real pause between them, since a fetch needs more than
  // simulated time to finish. The callers assert the result, so a condition that never comes true
  // fails the test instead of hanging it.
  bool Frames(const std::function<bool()>& done) {
    return StepUntil(done, 2000, 1.0f / 60.0f, std::chrono::microseconds(100));
  }
  // The version is a folder in the address, so a reply added for V_1.2 cannot answer a request for
  // another version.
  static std::string Url(const std::string& version) {
    return "https://cdn.example/Game+Config+Sheets/DailyReward/RewardData/" + version + "/DailyRewardData.txt";
  }
  // The next start: a new object reads the table in the persistent folder.
  size_t RowsReadAtNextStart() {
    // Installing again replaces the current service, and Current() is asked for only afterwards;
    // the earlier object could still hold rows from before the download.
    dailyreward::InstallDailyRewardForRun(engine());
    auto* service = dailyreward::DailyRewardService::Current();
    service->ParseDailyRewardData(Utilities::BasicUtilities::ReadTextFile(kName, true));
    return service->claimAmount().size();
  }
};

TEST_F(DailyRewardTableDownloadTest, ANewerWantedVersionIsFetchedAndReadFromTheNextStart) {
  Utilities::BasicUtilities::WriteFile(kName, kHeld, true);
  DailyRewardsDataHandler::set_DailyRewardsDataVersion("V_1.0");
  // The wanted version has to arrive before DownloadData(), which compares it with the held V_1.0.
  DailyRewardsDependency::DailyRewardsFirebaseDataHandler()->ReceiveRemoteData(R"({"dailyRewardDataVersion":"V_1.2"})");
  fake->AddReply(Url("V_1.2"), {.status = 200, .body = kNewer});
  // The data pass reaches the download through the run's object.
  contracts::Get<contracts::DailyReward>().DownloadData();
  ASSERT_TRUE(Frames([&] { return log().Contains("Reward data => New"); }));
  // The log line shows that the fetch path was chosen; the extra frames let the answer be stored,
  // and would also bring out a second request.
  Step(5);
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, Url("V_1.2"));
  EXPECT_EQ(DailyRewardsDataHandler::DailyRewardsDataVersion(), "V_1.2");
  EXPECT_EQ(RowsReadAtNextStart(), 3u);
}

TEST_F(DailyRewardTableDownloadTest, AFetchedTextThatIsNoRewardTableLeavesTheCopyAndItsVersion) {
  // All three bodies come with status 200, so the content itself has to be checked. They fail in
  // different ways: not JSON, a table without rows, and a row whose Coins is not a number.
  for (const char* body :
       {"<html>Service Unavailable</html>", R"({"Daily reward":[]})", R"({"Daily reward":[{"Coins":"many"}]})"}) {
    SCOPED_TRACE(body);
    // The log line awaited below was also written in the previous round and would end the wait too
    // early.
    log().Clear();
    Utilities::BasicUtilities::WriteFile(kName, kHeld, true);
    DailyRewardsDataHandler::set_DailyRewardsDataVersion("V_1.0");
    DailyRewardsDependency::DailyRewardsFirebaseDataHandler()->ReceiveRemoteData(
        R"({"dailyRewardDataVersion":"V_1.3"})");
    fake->AddReply(Url("V_1.3"), {.status = 200, .body = body});
    // Requests add up over the three rounds, so a new one is recognised by the count rising above
    // this value.
    const size_t before = fake->requests().size();
    DailyRewardsDependency::DailyRewardsDataDownloader()->DownloadData();
    ASSERT_TRUE(Frames([&] { return log().Contains("Reward data => New") && fake->requests().size() > before; }));
    Step(10);
    EXPECT_EQ(Utilities::BasicUtilities::ReadTextFile(kName, true), kHeld);
    // The version must stay at V_1.0 with the copy. If it moved to V_1.3 alone, the next start
    // would take the old table for the wanted one and not fetch again.
    EXPECT_EQ(DailyRewardsDataHandler::DailyRewardsDataVersion(), "V_1.0");
  }
}

TEST_F(DailyRewardTableDownloadTest, ANewerPackagedTableReplacesTheCopyWithoutAFetch) {
  Utilities::BasicUtilities::WriteFile(kName, kHeld, true);
  DailyRewardsDataHandler::set_DailyRewardsDataVersion("V_1.0");
  // The packaged version, V_2.0, is above both the held and the wanted V_1.0, so the packaged
  // table is taken although the remote record asks for nothing newer.
  Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()
      ->AssetVersioning.ProductionDailyRewardDataVersion = "V_2.0";
  DailyRewardsDependency::DailyRewardsFirebaseDataHandler()->ReceiveRemoteData(R"({"dailyRewardDataVersion":"V_1.0"})");
  DailyRewardsDependency::DailyRewardsDataDownloader()->DownloadData();
  Step(3);
  EXPECT_TRUE(log().Contains("Reward data => Local"));
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_EQ(DailyRewardsDataHandler::DailyRewardsDataVersion(), "V_2.0");
  EXPECT_EQ(RowsReadAtNextStart(), 7u) << "the packaged table is the copy now";
}

TEST_F(DailyRewardTableDownloadTest, TheWantedVersionHeldInPlaceIsKept) {
  Utilities::BasicUtilities::WriteFile(kName, kHeld, true);
  DailyRewardsDataHandler::set_DailyRewardsDataVersion("V_1.0");
  DailyRewardsDependency::DailyRewardsFirebaseDataHandler()->ReceiveRemoteData(R"({"dailyRewardDataVersion":"V_1.0"})");
  DailyRewardsDependency::DailyRewardsDataDownloader()->DownloadData();
  Step(3);
  // "Old" marks the third outcome, beside "New" for a fetch and "Local" for the packaged table:
  // held and wanted are both V_1.0, so the two held rows remain.
  EXPECT_TRUE(log().Contains("Reward data => Old"));
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_EQ(RowsReadAtNextStart(), 2u);
}

}  // namespace

// The festival's two data files downloaded against the local back end's
// content server, at the versions its remote record names: the shipped file
// is installed while it is newer than the one held, a named version is
// fetched once and not again while it is held, a fetched text that is not the
// file or a version that is none leaves the copy and its version, a copy the
// festival could not use is repaired and opens the festival, and the authored
// files are served under their remote paths.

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
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalDownloads.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalProgress.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "support/HttpEngineTest.h"

namespace events::festival {
namespace {

namespace fs = std::filesystem;
using Corvane::Tarvello::DataVersioning::DataVersionDependency;

// What differs between the two files.
struct File {
  const char* label;
  const char* name;          // the packaged resource and the device's copy
  const char* remoteFolder;  // under Game+Config+Sheets/RuvaneFestival/
  const char* logLabel;
  const SavedKey& held;
  std::string AssetVersioning::*shipped;
  const char* versionField;  // the remote record's member naming the version
  std::function<void()> download;
  std::function<std::optional<std::string>()> fault;
};

class FestivalDownloadTest : public testing_support::HttpEngineTest {
 protected:
  FestivalDownloadTest() : HttpEngineTest("festival-downloads") {}
  void ResetStatics() override {
    Utilities::DownloadHandler::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    FestivalRewardData::ResetForTests();
    FestivalLevelFile::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  void AfterEngineStops() override { server_.reset(); }

  void SetUp() override {
    HttpEngineTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    DataVersionDependency::Initialize();
    DataVersionDependency::DataVersionHandler()->InitVersioning();
    RvfFirebaseDataHandler::Register();
    RegisterFestivalDownloaders();
  }

  void ServeFrom(const std::string& contentRoot) {
    fs::create_directories(contentRoot);
    server_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = contentRoot, .dataFolder = DataFile("backend"), .modules = platform::backend::Modules({})});
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  fs::path Remote(const File& f, const std::string& version) {
    fs::path folder = fs::path(DataFile("content")) / "Game+Config+Sheets/RuvaneFestival" / f.remoteFolder / version;
    return folder / (std::string(f.name) + ".txt");
  }
  void Publish(const File& f, const std::string& version, const std::string& body) {
    fs::create_directories(Remote(f, version).parent_path());
    WriteFile(Remote(f, version).string(), body);
  }
  // The remote record names `version` for both files.
  static void NameVersion(const std::string& version) {
    auto handler =
        std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
    ASSERT_NE(handler, nullptr);
    handler->ReceiveRemoteData(R"({"rewardDataVersion":")" + version + R"(","caribbeanDataVersion":")" + version +
                               R"("})");
  }
  void Ship(const File& f, const std::string& version) {
    DataVersionDependency::DataVersionHandler()->AssetVersioning.*f.shipped = version;
  }
  // The device holds `text` as version `held`.
  static void Hold(const File& f, const std::string& held, const std::string& text) {
    Utilities::BasicUtilities::WriteFile(f.name, text, true);
    f.held.SetString(held);
  }
  std::string Copy(const File& f) { return Utilities::BasicUtilities::ReadTextFile(f.name, true); }
  // One run's data pass for the file, to its answer.
  void RunDownload(const File& f) {
    log().Clear();
    f.download();
    ASSERT_TRUE(
        StepUntil([&] { return log().Contains(std::string(f.logLabel) + "  > ") && http_->inFlightCount() == 0; }, 3000,
                  1.0f / 60.0f, std::chrono::microseconds(200)));
    Step(3);
  }
  bool Fetched(const File& f) { return log().Contains(std::string(f.logLabel) + "  > New"); }

  static std::string Packaged(const File& f) {
    return ReadFile(engine::Paths::assetsPath() + "/resources/" + f.name + ".txt");
  }
  // The packaged file with one text changed, so a test can tell the copies apart.
  static std::string Variant(const File& f, int n) {
    std::string text = Packaged(f);
    const std::string from = std::string(f.name) == "RvfRewardData" ? "\"value\": 100" : "\"TIME\": 75";
    const std::string to = std::string(f.name) == "RvfRewardData" ? "\"value\": " : "\"TIME\": ";
    text.replace(text.find(from), from.size(), to + std::to_string(200 + n));
    return text;
  }

  std::vector<File> Files() {
    return {
        {"reward table", "RvfRewardData", "RvfRewardData", "Rvf reward data", kRewardDataVersionKey,
         &AssetVersioning::ProductionRvfRewardDataVersion, "rewardDataVersion",
         [] { ::DependencyResolver::Resolve<::RvfDataDownloader>()->DownloadRewardData(); },
         [] { return FestivalRewardData::Fault(); }},
        {"level file", "RVFCityLevelData", "RvfLevelData/CaribbeanLevelData", "Rvf level data",
         kCaribbeanLevelDataVersionKey, &AssetVersioning::ProductionRvfCaribbeanLevelDataVersion,
         "caribbeanDataVersion",
         [] { ::DependencyResolver::Resolve<::RvfLevelDataDownloadHandler>()->DownloadLevelData(); },
         [] { return FestivalLevelFile::Check(); }},
    };
  }

  std::unique_ptr<platform::backend::Backend> server_;
};

TEST_F(FestivalDownloadTest, TheRecordsVersionIsFetchedOnceAndNotAgainWhileItIsHeld) {
  ServeFrom(DataFile("content"));
  for (const File& f : Files()) {
    SCOPED_TRACE(f.label);
    EXPECT_FALSE(f.held.Has()) << "a new device holds no version";
    Ship(f, "V_1.0");
    Publish(f, "V_1.2", Variant(f, 2));
    NameVersion("V_1.2");

    // The first run installs the shipped file over the held "V_0.1".
    RunDownload(f);
    EXPECT_TRUE(log().Contains(std::string(f.logLabel) + "  > Local"));
    EXPECT_EQ(f.held.GetString(), "V_1.0");
    EXPECT_EQ(Copy(f), Packaged(f));

    RunDownload(f);
    EXPECT_TRUE(Fetched(f));
    EXPECT_EQ(f.held.GetString(), "V_1.2");
    EXPECT_EQ(Copy(f), Variant(f, 2));

    RunDownload(f);
    EXPECT_TRUE(log().Contains(std::string(f.logLabel) + "  > Old"));
    EXPECT_FALSE(Fetched(f)) << "the version held is not fetched again";
    EXPECT_EQ(Copy(f), Variant(f, 2));

    // A shipped file newer than the one held wins over the record's version.
    Ship(f, "V_1.3");
    RunDownload(f);
    EXPECT_FALSE(Fetched(f));
    EXPECT_EQ(f.held.GetString(), "V_1.3");
    EXPECT_EQ(Copy(f), Packaged(f));
  }
}

// A broken file on the server, or a named version that is none, must not cost
// the player the copy held.
TEST_F(FestivalDownloadTest, ABrokenDownloadKeepsTheCopyHeldAndItsVersion) {
  ServeFrom(DataFile("content"));
  struct Case {
    const char* version;
    const char* body;  // nothing: not published
    bool asked;
  };
  for (const File& f : Files()) {
    Ship(f, "V_1.0");
    for (const Case& c :
         {Case{"V_2.1", "<html>503</html>", true}, Case{"V_2.2", R"({"phaseRewards":[],"Level1":[{"SIZE":0}]})", true},
          Case{"V_2.3", nullptr, true}, Case{"../V_2.4", nullptr, false}, Case{"v1", nullptr, false},
          Case{"V_2.x", nullptr, false}}) {
      SCOPED_TRACE(std::string(f.label) + " " + c.version);
      if (c.body) Publish(f, c.version, c.body);
      Hold(f, "V_1.1", Variant(f, 1));
      NameVersion(c.version);
      log().Clear();
      f.download();
      ASSERT_TRUE(StepUntil([&] { return log().Contains("the copy held stays") && http_->inFlightCount() == 0; }, 3000,
                            1.0f / 60.0f, std::chrono::microseconds(200)));
      Step(3);
      EXPECT_EQ(Fetched(f), c.asked);
      EXPECT_EQ(f.held.GetString(), "V_1.1");
      EXPECT_EQ(Copy(f), Variant(f, 1));
      EXPECT_FALSE(fs::exists(Utilities::BasicUtilities::PersistentPath(std::string(f.name) + ".download")));
    }
  }
}

// A damaged copy at the version the record names would never be fetched
// again: the festival's finding that it cannot be used counts it as not held.
TEST_F(FestivalDownloadTest, ACopyTheFestivalCannotUseIsRepairedAndOpensTheFestival) {
  ServeFrom(DataFile("content"));
  for (const File& f : Files()) {
    SCOPED_TRACE(f.label);
    Ship(f, "V_1.0");
    NameVersion("V_1.0");
    Hold(f, "V_1.0", "{\"damaged\":");
    FestivalRewardData::Load();
    ASSERT_TRUE(f.fault()) << "the damaged copy is found";
    ASSERT_TRUE(FestivalDataFault());

    RunDownload(f);
    EXPECT_TRUE(log().Contains(std::string(f.logLabel) + "  > Local"));
    EXPECT_EQ(Copy(f), Packaged(f));
    EXPECT_FALSE(f.fault());
    EXPECT_FALSE(FestivalDataFault()) << "the repaired copy opens the festival in this run";
  }
}

// The content server serves the authored files under their remote paths, and
// what it serves is what the app ships.
TEST_F(FestivalDownloadTest, TheAuthoredFilesAreServedUnderTheirRemotePaths) {
  ServeFrom(engine::Paths::assetsPath() + "/content");
  for (const File& f : Files()) {
    SCOPED_TRACE(f.label);
    Ship(f, "V_1.0");
    f.held.SetString("V_1.0");  // held, but not on the device: fetched
    NameVersion("V_1.0");
    RunDownload(f);
    EXPECT_TRUE(Fetched(f));
    EXPECT_EQ(Copy(f), Packaged(f));
    EXPECT_FALSE(f.fault());
  }
}

}  // namespace
}  // namespace events::festival

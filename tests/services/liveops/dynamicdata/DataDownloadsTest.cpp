// The four versioned data files the dispatch pass checks after all keys were
// applied, through the objects it reaches them by: each fetches the version
// its remote record names from that version's folder, and its held version
// moves only once the file is in place.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/net/FakeHttpTransport.h"
#include "services/liveops/carnival/CarnivalDownloads.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"
#include "services/liveops/dynamicdata/DynamicData.h"
#include "support/HttpEngineTest.h"

namespace {

using Corvane::Tarvello::DataVersioning::VersionedDataFile;
using liveops::carnival::CarnivalDependency;
using liveops::dynamicdata::DynamicDataDependency;

// Ends in a slash because the folder paths below start without one. An address is this base, the
// folder's path, the version and the file name, for example ".../ConfigData/" + "V_1.3" +
// "/CarnivalConfig.txt".
constexpr const char* kBase = "https://cdn.example/";

// Everything the downloads keep in static state: the download queue, the file utilities, the base
// address and the registry. A new static used on this path needs its reset here, or one test's
// leftovers reach the next.
void ResetStatics() {
  Utilities::DownloadHandler::ResetForTests();
  Utilities::BasicUtilities::ResetForTests();
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  ::DependencyResolver::ResetForTests();
}

// Drives the real downloaders against a fake transport. Set-up follows the order a session uses,
// so the downloaders are reached through the same registry entries as in the game.
class DataDownloadsTest : public testing_support::HttpEngineTest {
 protected:
  DataDownloadsTest() : HttpEngineTest("data-downloads") {}
  // The leading :: is needed: inside the class the plain name means this member, which would then
  // call itself without end.
  void ResetStatics() override { ::ResetStatics(); }
  void AfterWorkersStop() override { ::ResetStatics(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // Comes after the base set-up because ResetStatics also clears AwsConstants, and a base
    // address set any earlier could be lost.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kBase);
    // The session's set-up: the registry, the built-in versions, then ours.
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::Initialize();
    // Versioning is started before the downloads are registered, so the built-in versions are
    // there when a download compares against them.
    Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()->InitVersioning();
    liveops::dynamicdata::InitializeDataDownloads();
  }
  // Returns nothing about whether the condition was met, so callers check the state they waited
  // for once more afterwards.
  void Until(const std::function<bool()>& done) { StepUntil(done, 600, 1.0f / 60.0f, std::chrono::microseconds(100)); }

  // One row for each data file. The local copy is found by name, the version held for it by
  // heldKey, and path and fileName enclose the version in the remote address.
  struct File {
    const char* label;
    const char* name;
    const char* heldKey;
    const char* path;  // the folder's path before the version
    const char* fileName;
    // A function and not a stored downloader, so the registry is asked only when the row is run.
    std::function<void()> download;
  };
  // The order matters: the first test below pairs these rows by position with its list of
  // versions.
  std::vector<File> Files() const {
    return {
        {"carnival configuration", "Carnival/CarnivalConfig", "CarnivalDataVersion",
         "Game+Config+Sheets/Carnival/ConfigData/", "/CarnivalConfig.txt",
         [] { Corvane::Tarvello::Dependepncy::DataDependencies::CarnivalDataDownloader()->DownloadData(); }},
        {"carnival levels", "Carnival/ChallengeModeData", "CarnivalLevelDataVersion",
         "Game+Config+Sheets/Carnival/LevelData/", "/ChallengeModeData.txt",
         [] { Corvane::Tarvello::Dependepncy::DataDependencies::CarnivalLevelDataDownloader()->DownloadData(); }},
        {"level data", "LevelData/CityLevelData", "LevelDataVersion", "Game+Config+Sheets/DynamicData/LevelData/",
         "/CityLevelData.txt", [] { DynamicDataDependency::DynamicLevelDataDownloader()->DownloadData(); }},
        {"product data", "ProductData/ServerData", "ProductDataVersion", "Game+Config+Sheets/DynamicData/ProductData/",
         "/ServerData.txt", [] { DynamicDataDependency::DynamicProductDataDownloader()->DownloadData(); }},
    };
  }
};

// All four versions are named first and the files then fetched one at a time. Each version is
// different, so a downloader that read another file's member would ask for an address without a
// reply and its held version would not become the wanted one.
TEST_F(DataDownloadsTest, EachFileFetchesTheVersionItsRecordNames) {
  CarnivalDependency::CarnivalFirebaseDataHandler()->ReceiveRemoteData(
      R"({"carnivalDataVersion":"V_1.3","carnivalLevelDataVersion":"V_1.4"})");
  DynamicDataDependency::FirebaseHandler()->ReceiveRemoteData(
      R"({"levelDataVersion":"V_1.5","productDataVersion":"V_1.6"})");
  // In the order of Files(); a new row there needs its version at the same place here.
  const char* wanted[] = {"V_1.3", "V_1.4", "V_1.5", "V_1.6"};
  int i = 0;
  for (const File& f : Files()) {
    SCOPED_TRACE(f.label);
    const std::string url = std::string(kBase) + f.path + wanted[i] + f.fileName;
    // The version is written into the body, for example {"from":"V_1.3"}, so the text read back
    // also shows which reply was stored.
    const std::string body = std::string(R"({"from":")") + wanted[i] + "\"}";
    fake->AddReply(url, {.status = 200, .body = body});
    f.download();
    // Waiting on the held version is enough for the file check below, since that version moves
    // only after the file is written.
    Until([&] { return VersionedDataFile::HeldVersion(f.heldKey) == wanted[i]; });
    EXPECT_EQ(VersionedDataFile::HeldVersion(f.heldKey), wanted[i]);
    EXPECT_EQ(Utilities::BasicUtilities::ReadTextFile(f.name, true), body);
    ++i;
  }
  // One request for each file, so no download was repeated and none started another.
  EXPECT_EQ(fake->requests().size(), 4u);
}

// Each file starts with a local copy and version V_2.0 while the record names V_2.1, so a fetch is
// due. A failed status and a good status with a body that is not JSON must both leave the copy and
// the version alone.
TEST_F(DataDownloadsTest, AnErrorReplyOrGarbageKeepsTheCopyAndTheHeldVersion) {
  CarnivalDependency::CarnivalFirebaseDataHandler()->ReceiveRemoteData(
      R"({"carnivalDataVersion":"V_2.1","carnivalLevelDataVersion":"V_2.1"})");
  DynamicDataDependency::FirebaseHandler()->ReceiveRemoteData(
      R"({"levelDataVersion":"V_2.1","productDataVersion":"V_2.1"})");
  // Flips after each row: the carnival configuration and the level data get the 503, the carnival
  // levels and the product data get the HTML page with status 200.
  bool garbage = false;
  for (const File& f : Files()) {
    SCOPED_TRACE(f.label);
    Utilities::BasicUtilities::WriteFile(f.name, std::string(R"({"kept":true})"), true);
    VersionedDataFile::SetHeldVersion(f.heldKey, "V_2.0");
    const std::string url = std::string(kBase) + f.path + "V_2.1" + f.fileName;
    if (garbage)
      fake->AddReply(url, {.status = 200, .body = "<html>captive portal</html>"});
    else
      fake->AddReply(url, {.status = 503, .body = R"({"error":"try later"})"});
    garbage = !garbage;
    // An idle, empty queue is also what one sees before the download has begun. Counting requests
    // first makes the wait below end only after the transport was really asked.
    const size_t before = fake->requests().size();
    f.download();
    Until([&] {
      return fake->requests().size() > before && !Utilities::DownloadHandler::IsDownloading() &&
             Utilities::DownloadHandler::downloadStack.empty();
    });
    // Further steps after the queue has drained, so that a write or version change made late would
    // still be caught by the checks.
    Step(20);
    EXPECT_EQ(VersionedDataFile::HeldVersion(f.heldKey), "V_2.0");
    EXPECT_EQ(Utilities::BasicUtilities::ReadTextFile(f.name, true), R"({"kept":true})");
  }
}

}  // namespace

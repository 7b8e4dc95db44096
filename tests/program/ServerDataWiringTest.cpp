// The server data documents in the running program: the loading scene's
// game-data step reaches the live-ops configuration, which hands the
// document to its owners; a damaged downloaded copy is passed over for the
// packaged one; and the session's set-up wires the data downloads, whose
// error replies and garbage keep the copies the device holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProgramInProcess.h"
#include "app/splash/SplashGameData.h"
#include "content/paths/AwsUrl.h"
#include "content/versions/VersionedDataFile.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiDriver.h"
#include "program/Scenes.h"
#include "services/liveops/dynamicdata/DynamicData.h"
#include "state/global/Global.h"

namespace {

using Corvane::Tarvello::DataVersioning::VersionedDataFile;
using liveops::dynamicdata::DynamicDataDependency;
using Utilities::BasicUtilities;

constexpr const char* kGameData = "ProductData/ServerData";

class ServerDataWiringTest : public programtest::ProgramInProcessTest {
 protected:
  ServerDataWiringTest() : ProgramInProcessTest("server-data-wiring", "ServerDataWiring#1") {}
  void SetUp() override {
    SplashGameDataProgress::ResetForTests();
    ProgramInProcessTest::SetUp();
  }
  static std::string Packaged() { return engine::Resources::LoadText(kGameData).value_or(""); }
  // From the first scene until the loading scene has read the game data;
  // false if a minute of game time does not get there.
  bool ReachTheGameDataStep() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    for (float t = 0; t < 60; t += kFrame) {
      if (!Global::gameData.empty()) return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return false;
  }
  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(ServerDataWiringTest, TheLoadingScenesGameDataStepHandsTheDocumentOut) {
  ASSERT_TRUE(ReachTheGameDataStep());
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ")
      << "the loading scene did not reach the game data document's owners";
  EXPECT_FLOAT_EQ(SplashGameDataProgress::progressCounter, 0.1f);
  EXPECT_EQ(Global::gameData, Packaged());
}

TEST_F(ServerDataWiringTest, ADamagedDownloadedCopyIsPassedOverForThePackagedOne) {
  BasicUtilities::WriteFile(kGameData, std::string("<html>Sign in to the network</html>"), true);
  ASSERT_TRUE(ReachTheGameDataStep());
  EXPECT_EQ(Global::gameData, Packaged());
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
}

TEST_F(ServerDataWiringTest, AnErrorReplyOrGarbageKeepsTheDownloadedCopies) {
  ASSERT_TRUE(ReachTheGameDataStep());
  auto record = DynamicDataDependency::FirebaseHandler();
  auto downloader = DynamicDataDependency::DynamicProductDataDownloader();
  ASSERT_TRUE(record && downloader) << "the session's set-up wired no dynamic data downloads";
  engine::HttpService* http = engine::HttpService::Find();
  ASSERT_TRUE(http);
  engine::FakeHttpTransport& fake = http->UseFakeTransport();

  const std::string kept = Packaged();
  struct Case {
    const char* label;
    const char* version;
    int status;
    const char* body;
  };
  for (const Case& c :
       {Case{"an error reply", "V_2.1", 503, R"({"error":"try later"})"},
        Case{"a web page", "V_2.2", 200, "<html>captive portal</html>"}, Case{"an empty body", "V_2.3", 200, ""}}) {
    SCOPED_TRACE(c.label);
    BasicUtilities::WriteFile(kGameData, kept, true);
    VersionedDataFile::SetHeldVersion("ProductDataVersion", "V_2.0");
    record->ReceiveRemoteData(std::string(R"({"productDataVersion":")") + c.version + "\"}");
    const std::string url = Corvane::Tarvello::AWS::ProductDataURL().GetURL(c.version);
    fake.AddReply(url, {.status = c.status, .body = c.body});
    // Other downloads of the start (the XP rebalancing document) may share the queue.
    const auto asked = [&] {
      for (const engine::HttpTransferRequest& request : fake.requests())
        if (request.url == url) return true;
      return false;
    };
    downloader->DownloadData();
    for (int i = 0; i < 200 && (!asked() || Utilities::DownloadHandler::IsDownloading()); ++i)
      engine_.Step(1.0f / 30.0f);
    ASSERT_TRUE(asked()) << "the game data was not fetched";
    EXPECT_EQ(VersionedDataFile::HeldVersion("ProductDataVersion"), "V_2.0");
    EXPECT_EQ(BasicUtilities::ReadTextFile(kGameData, true), kept);
  }
}

}  // namespace

// The server-controlled store files in the running program: the back end
// publishes their version with the time service's reply, the program's
// handler starts with the built-in files, and the city map's entry downloads
// the published version, stores it whole and saves its version.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "program/ProgramWithBackend.h"
#include "services/session/SessionHandler.h"
#include "services/store/serverfiles/ServerIAPHandler.h"
#include "state/global/Global.h"

namespace {

namespace fs = std::filesystem;
using ::store::serverfiles::ServerIAPHandler;

class StoreFilesWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StoreFilesWiringTest() : ProgramWithBackendTest("store-files-wiring", "StoreFilesWiringPassword#1") {
    // The authored store files, served by the test's back end.
    fs::copy(engine::Paths::assetsPath() + "/content/StoreFiles", data_.path() + "/StoreFiles",
             fs::copy_options::recursive);
  }
  void BeforeTheProgramStarts() override {
    // The content and the time service are the test's back end.
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    // The session's first server time of the run, as in a new process.
    SessionHandler::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
};

TEST_F(StoreFilesWiringTest, TheCityMapDownloadsThePublishedVersionAndTheRunUsesIt) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  // The menus, on the wall clock: the back end's answers come on real time.
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(StepUntil(
      [] {
        const StateID at = programtest::Screen();
        if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
          return true;
        for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
          if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
            engine::ui::UiDriver::Tap(name);
        return false;
      },
      3000, 1.0f / 30.0f, true))
      << "at screen " << static_cast<int>(programtest::Screen());
  contracts::Store& store = contracts::Get<contracts::Store>();
  ASSERT_TRUE(StepUntil([&] { return store.HandlerExists() && store.serverControlFileLiveVersion() == "1.0.1"; }, 3000,
                        1.0f / 30.0f, true))
      << "live version " << store.serverControlFileLiveVersion();
  ASSERT_TRUE(StepUntil([&] { return store.serverControlFileLocalVersion() == "1.0.1"; }, 3000, 1.0f / 30.0f, true))
      << "the published version was not stored; saved " << store.serverControlFileLocalVersion();

  const std::string folder = engine::Paths::persistentDataPath();
  for (std::string_view file :
       {ServerIAPHandler::kConfigurationLocal, ServerIAPHandler::kLocalisationLocal, ServerIAPHandler::kBundleLocal})
    EXPECT_TRUE(engine::File::Exists(folder + std::string(file))) << file;
  ServerIAPHandler* handler = ServerIAPHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !handler->isProcessRunning(); }, 600, 1.0f / 30.0f, true));
  // A new player's group, with the store's catalogue products.
  const auto pack = handler->PurchasedProductFor("com.corvane.tarvello.coin_pack_1");
  ASSERT_TRUE(pack) << handler->serverControlJSONData();
  EXPECT_EQ(pack->RewardCoins, "1000");
  EXPECT_NE(handler->SpriteNamed("Bg"), nullptr);
  EXPECT_NE(handler->serverControlLocalizedJSON().find("Quick Top-up"), std::string::npos);
}

}  // namespace

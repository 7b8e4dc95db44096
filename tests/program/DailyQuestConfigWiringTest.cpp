// The daily-quest configuration in the running program against the local
// back end: the quests module reads the packaged copy into the data folder,
// and the time service's "DailyQuestVersion_v3" makes the run download the
// version the back end serves, kept for the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "content/paths/AwsConstants.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramWithBackend.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "state/global/Global.h"

namespace {

using namespace programtest;

using dailyquests::DailyQuestServerHandler;
using programtest::Screen;

class DailyQuestConfigWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  DailyQuestConfigWiringTest() : ProgramWithBackendTest("dailyquest-config-wiring", "DailyQuestConfigPassword#1") {}
  void BeforeTheProgramStarts() override {
    // The back end serves the content folder, the daily-quest configuration
    // of the published version among it, and is the run's content address.
    const std::filesystem::path content = std::filesystem::path(engine::Paths::assetsPath()) / "content";
    for (const auto& entry : std::filesystem::directory_iterator(content))
      std::filesystem::copy(entry.path(), std::filesystem::path(data_.path()) / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());
  }
  // As ReachTheMenus, with a moment of the wall clock after each frame for
  // the back end's answers.
  bool ReachTheMenusOnRealTime() {
    constexpr float kFrame = 1.0f / 30.0f;
    engine::SceneManager::LoadScene(program::kFirstScene);
    for (float t = 0; t < 120; t += kFrame) {
      const StateID at = programtest::Screen();
      if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
        return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
};

TEST_F(DailyQuestConfigWiringTest, TheRunReadsThePackagedConfigurationAndDownloadsThePublishedVersionOnce) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenusOnRealTime());
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  ASSERT_NE(handler, nullptr) << "the quests module installs the configuration";
  EXPECT_EQ(handler->lis_dailyQuestDatas.size(), 11u);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data_.path()) / "dailyQuestServerDataV3.txt"));

  ASSERT_TRUE(StepUntil([] {
    return DailyQuestServerHandler::str_DailyQuestLocalVersionNumber() == platform::backend::kDailyQuestConfigVersion;
  })) << "the time service's version starts the download";
  EXPECT_TRUE(handler->isDownloadCompleted);
  EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestDownloadLink(),
            server_->baseUrl() + "Game+Config+Sheets/DailyQuest/V_" + platform::backend::kDailyQuestConfigVersion +
                "/DailyQuestServerData.txt");
  EXPECT_EQ(engine::File::TryReadAllText(std::string(data_.path()) + "/dailyQuestServerDataV3.txt"),
            engine::Resources::LoadText("DailyQuestServerData"));
}

}  // namespace

// The main menu as a returning player reaches it through the start-up scenes,
// and with a level-up waiting, in English and in Arabic: each frame is written
// as a PNG into the test's temporary folder (or $TARVELLO_SCREENSHOT_DIR, kept
// for a person to look at).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StartupFlowSupport.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class MainMenuSceneShotTest : public StartupFlowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    UseFonts();
    ChooseLanguage(GetParam());
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder_);
  }

  engine::Image Shoot(const std::string& name) {
    Step(1, kFrame);
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  std::string folder_;
};

TEST_P(MainMenuSceneShotTest, MainMenuAndItsLevelUpScreen) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(4);
  Global::set_isWelcomingOnBoardingDone(true);

  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  Shoot("mainmenu_scene");

  // A level reached elsewhere waits in the saved flag; the animation that
  // hands it over asks the main menu for its screen.
  Global::set_isPlayerLevelUp(true);
  ASSERT_TRUE(contracts::Served<contracts::MainMenu>()) << "the main menu serves itself";
  contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
  Step(2, kFrame);
  EXPECT_TRUE(Shown(menu->playerLevelUpScreen.get()) || Shown(menu->newCityUnlockLevelUpScreen.get()))
      << "no level-up screen shows";
  Shoot("mainmenu_level_up");
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuSceneShotTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace startup_flow

// The main menu scene's small screens as the running game reaches them: the
// Zuze introduction that the popup queue opens over the city map once, and
// the party-bus converter screen behind the city map's converter button, with
// headless screenshots of both (in the test's folder, or
// $TARVELLO_SCREENSHOT_DIR).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/announcement/ZuzePopupUi.h"
#include "app/shells/SlotMachineState.h"
#include "contracts/Contract.h"
#include "contracts/ZuzePopup.h"
#include "engine/render/Screenshot.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

using Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies;

class AppScreensFlowTest : public StartupFlowTest {
 protected:
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    PlayerExperience::ResetForTests();
    ZuzePopupUiManager::ResetForTests();
  }

  // A returning player who finished the welcome on a map of their own.
  CitySelectionState* ToTheMap() {
    Global::set_isWelcomingOnBoardingDone(true);
    UseFonts();
    MenuSystem* host = OpenMainMenuAsGuest();
    if (!host) return nullptr;
    TapOn("PlayButton");
    if (!RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"))
      return nullptr;
    Step(2, kFrame);
    return CitySelectionState::instance();
  }
  static engine::GameObject* Zuze() {
    ZuzePopupUiManager* holder = ZuzePopupUiManager::Me();
    return holder && holder->SarapopupObj ? holder->SarapopupObj->gameObject() : nullptr;
  }
  // Shown and not scaled away (the host hides it so, to keep its scripts running).
  static bool MenuHudShown() {
    MainMenuState* menu = MainMenuState::instance();
    engine::GameObject* hud = menu ? menu->menuHUD.get() : nullptr;
    return Shown(hud) && hud->transform()->localScale().x > 0.0f;
  }
  // The screen in landscape and on a tall phone, as a person would look at it.
  void Shoot(const std::string& name) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::Screenshot::Capture(folder + "/" + name + ".png"));
    engine::Screen::SetSize(600, 800);
    Step(1, kFrame);
    EXPECT_TRUE(engine::Screenshot::Capture(folder + "/" + name + "_600x800.png"));
    engine::Screen::SetSize(1280, 720);
    Step(1, kFrame);
  }
};

TEST_F(AppScreensFlowTest, TheZuzeIntroductionOpensOnceOverTheMapAndItsOkShowsTheMapAgain) {
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(Zuze(), nullptr) << "the scene holds the view and its holder";
  ASSERT_TRUE(RunUntil([] { return Shown(Zuze()); }, 10, "the queue's turn of the Zuze introduction"));
  EXPECT_FALSE(MenuHudShown()) << "the popup stands in for the menu HUD";
  EXPECT_TRUE(PopUpManager::Instance()->isAnyPopupActive) << "the queue waits while it is open";
  EXPECT_TRUE(ZuzePopupDependencies::ZuzePopupManager()->ZuzePopupProgress().hasShownPopup)
      << "marked as it opens, so a kill while it is open never shows it again";
  Shoot("citymap_zuze_popup");

  TapOn("ZuzePopup/Panel/OkButton");
  EXPECT_FALSE(Shown(Zuze()));
  EXPECT_TRUE(MenuHudShown());
  EXPECT_FALSE(PopUpManager::Instance()->isAnyPopupActive);
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::CitySelectionState);

  // The next entry of the map does not queue it again.
  contracts::Get<contracts::ZuzePopup>().CheckAndEnableZuzePopup();
  EXPECT_FALSE(PopUpManager::IsZuzePopupEnableForUser());
  Step(30, kFrame);
  EXPECT_FALSE(Shown(Zuze()));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(AppScreensFlowTest, APlayerWhoMetTheFirstLevelsCoffeeStepNeverGetsTheZuzeIntroduction) {
  // The first level's tutorial marks new players; the session service builds the manager.
  Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::Initialize();
  ZuzePopupDependencies::ZuzePopupManager()->SetNewUser();
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  Step(300, kFrame);
  EXPECT_FALSE(Shown(Zuze()));
  EXPECT_FALSE(PopUpManager::IsZuzePopupEnableForUser());
  EXPECT_TRUE(MenuHudShown());
}

TEST_F(AppScreensFlowTest, TheConverterButtonOpensThePartyBusScreenWithItsHudAndTheBackKeyLeavesIt) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(Global::unlockCasinoExperienceLevel);
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  Global::set_IsPartyBusOnBoardingDone(true);
  CitySelectionState* map = ToTheMap();
  ASSERT_NE(map, nullptr);
  // Past the map's own popups.
  if (RunUntil([] { return Shown(Zuze()); }, 10, "the Zuze introduction")) TapOn("ZuzePopup/Panel/OkButton");
  ASSERT_TRUE(Shown(map->cruiseRoyalePlayButton.get()));

  TapOn("PartyBusPlay");
  MenuSystem* host = MenuSystem::instance();
  ASSERT_EQ(host->currentStateID, StateID::SlotMachineState);
  auto* bus = engine::FindObjectOfType<SlotMachineState>(true);
  ASSERT_NE(bus, nullptr);
  EXPECT_TRUE(Shown(bus->slotMachineUI.get()));
  EXPECT_TRUE(Shown(bus->hUD.get()));
  EXPECT_TRUE(Shown(bus->backButton.get()));
  EXPECT_FALSE(MenuHudShown()) << "the screen's own HUD stands in for the menu's";
  EXPECT_EQ(bus->coinText->text(), "1250");
  EXPECT_EQ(bus->gemText->text(), "35");
  EXPECT_EQ(bus->hUDPlayerXpLevel->text(), std::to_string(Global::unlockCasinoExperienceLevel));
  Shoot("party_bus_screen");

  // The treasury writes the screen's own labels while it is current.
  GameManagerWallet::set_TC(900);
  MainMenuState::instance()->UpdateTreasury();
  EXPECT_EQ(bus->coinText->text(), "900");

  TapOn("BackButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "back on the map"));
  EXPECT_FALSE(Shown(bus->slotMachineUI.get()));
  EXPECT_FALSE(Shown(bus->hUD.get()));
  EXPECT_TRUE(MenuHudShown());

  // And the back key takes the same way.
  TapOn("PartyBusPlay");
  ASSERT_EQ(host->currentStateID, StateID::SlotMachineState);
  PressBack();
  EXPECT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "back on the map"));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow

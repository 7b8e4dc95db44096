// The host's shared widgets: the menu-HUD switch, the HUD swaps of a level,
// the starter-pack countdown, the offer button, the connection-lost popup and
// the cloud-data choice popup.

#include <gtest/gtest.h>

#include <stdexcept>

#include "MenuSystemTestSupport.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/wallet/GameManagerWallet.h"

using namespace menusystem_test;
using S = StateID;

namespace {

// Base fixture for the tests below. It takes one step before the test body, so the host's own
// start is already over and a test sees just the effects of the calls it makes itself.
class HudTest : public MenuSystemTest {
 protected:
  void SetUp() override {
    MenuSystemTest::SetUp();
    Step(1, 0.25f);  // the host starts; game time is then a binary-exact 0.25 s
  }
  engine::ui::Text* Label(const std::string& name) { return Object(name)->AddComponent<engine::ui::Text>(); }
  engine::ui::Image* Picture(const std::string& name) { return Object(name)->AddComponent<engine::ui::Image>(); }
};

// Hiding squeezes the HUD's scale to (0, 0.01, 0) and leaves the object active, so the active flag
// cannot tell whether the menu HUD is visible; the scale can. Showing it again puts the scale back
// to one on all axes.
TEST_F(HudTest, MenuHudIsScaledAwayNotDeactivated) {
  // Provide hands back the pointer to the fake, so the test can go on changing what the host will
  // find through the contract.
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  levelMap->hud = Object("LevelMapHUD");
  host->EnableMainMenuHud(false);
  EXPECT_TRUE(levelMap->hud->activeSelf());
  EXPECT_EQ(levelMap->hud->transform()->localScale(), engine::Vector3(0, 0.01f, 0));
  host->EnableMainMenuHud(true);
  EXPECT_EQ(levelMap->hud->transform()->localScale(), engine::Vector3(1, 1, 1));

  // In the main-menu scene it is the city map's HUD.
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  // The step after the load lets the scene change happen before anything is built in it. From
  // there on the test works with menuHost, added in the new scene, and no longer with the
  // fixture's host.
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  auto cityMap = Provide<contracts::CityMapLive>(std::make_shared<FakeCityMap>());
  cityMap->journal = &journal;
  cityMap->hud = Object("CityMapHUD");
  // A fresh object at scale one stands in for the level map. A call that reached the wrong map
  // would change its scale and fail the last check.
  levelMap->hud = Object("OtherHUD");
  auto* menuHost = Object("MenuSystem")->AddComponent<MenuSystem>();
  menuHost->EnableMainMenuHud(false);
  EXPECT_EQ(cityMap->hud->transform()->localScale(), engine::Vector3(0, 0.01f, 0));
  EXPECT_EQ(levelMap->hud->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// Two ways to have no usable HUD: no map is provided, and a map that throws. In the second case
// the exception must end inside the host and leave an error log made of the method name and the
// exception's text.
TEST_F(HudTest, MenuHudSwitchNeverFailsOutward) {
  host->EnableMainMenuHud(false);  // no map at all
  struct Broken : FakeLevelMap {
    engine::GameObject* menuHUD() override { throw std::runtime_error("map not ready"); }
  };
  Provide<contracts::LevelMapStatics>(std::make_shared<Broken>());
  // The capture has to exist before the call, or the error would be logged with nobody listening.
  engine::LogCapture log;
  EXPECT_NO_THROW(host->EnableMainMenuHud(true));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EnableMainMenuHud map not ready"));
}

// Each swap turns one HUD and its parent off and the other HUD and its parent on. With one HUD
// missing the swap must do nothing at all, since hiding the menu HUD with no replacement would
// leave the player without either.
TEST_F(HudTest, HudSwapsNeedBothHuds) {
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  // Both HUDs hang under a parent of their own because the swap switches the parents too. A HUD
  // that is active under an inactive parent still does not show, which is why the checks for a
  // visible HUD use activeInHierarchy.
  auto* menuRoot = Object("MenuRoot");
  levelMap->hud = Object("MenuHUD", menuRoot);
  auto level = Provide<contracts::LevelScreen>(std::make_shared<FakeInGame>());

  host->DisplayInGameHUDAndDisableMenuHUD();  // no in-level HUD: nothing moves
  EXPECT_TRUE(levelMap->hud->activeSelf());

  auto* gameRoot = Object("GameRoot");
  level->hud = Object("InGameHUD", gameRoot);
  host->DisplayInGameHUDAndDisableMenuHUD();
  EXPECT_FALSE(levelMap->hud->activeSelf());
  EXPECT_FALSE(menuRoot->activeSelf());
  EXPECT_TRUE(level->hud->activeInHierarchy());

  // The way back has to reactivate MenuRoot as well as the HUD, since the first swap turned both
  // off.
  host->DisplayMenuHUDAndDisableInGameHUD();
  EXPECT_TRUE(levelMap->hud->activeInHierarchy());
  EXPECT_FALSE(level->hud->activeSelf());
  EXPECT_FALSE(gameRoot->activeSelf());
}

// The running routine count tells whether a countdown began. The screen decides first: the city
// map starts it even during a tutorial, the level map refuses during one, and the store refuses
// without one.
TEST_F(HudTest, StarterPackCountdownSitsByLanguageAndRunsOnlyWhereAllowed) {
  Screens({S::CitySelectionState, S::LevelSelectionState, S::StoreMenuState});
  auto* timer = Label("Timer");
  auto* label = Label("TimerLabel");
  // Three different start values show two things: x stays 1 while the countdown is refused, and y
  // and z keep 2 and 3 when it is placed.
  timer->transform()->set_localPosition({1, 2, 3});
  host->starterPackTimer = timer;
  host->starterPackTimerText = label;
  auto tutorial = Provide<contracts::Tutorial>(std::make_shared<FakeTutorial>());
  tutorial->playing = true;
  // The baseline is taken before the first attempt, so a single started countdown reads as idle +
  // 1.
  const size_t idle = engine().runningRoutineCount();

  host->changeState(S::LevelSelectionState, false);
  host->EnableStarterPack();  // the level map during a tutorial: nothing
  EXPECT_EQ(engine().runningRoutineCount(), idle);
  EXPECT_FLOAT_EQ(timer->transform()->localPosition().x, 1.0f);

  host->changeState(S::StoreMenuState, false);
  tutorial->playing = false;
  host->EnableStarterPack();  // not a map
  EXPECT_EQ(engine().runningRoutineCount(), idle);

  host->changeState(S::CitySelectionState, false);
  tutorial->playing = true;  // the city map runs it even during a tutorial
  host->EnableStarterPack();
  EXPECT_EQ(engine().runningRoutineCount(), idle + 1);
  EXPECT_EQ(timer->transform()->localPosition(), engine::Vector3(54.3f, 2, 3));
  EXPECT_FLOAT_EQ(label->transform()->localPosition().x, -42.7f);

  // The first countdown is stopped before the language changes, because the positions are set when
  // the countdown is enabled. In Arabic the two texts trade sides: the timer goes from 54.3 to
  // -42.7 and the label from -42.7 to 43.
  host->DisableStarterPack();
  Global::set_oldLanguageSelected("Arabic");
  host->EnableStarterPack();
  EXPECT_FLOAT_EQ(timer->transform()->localPosition().x, -42.7f);
  EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 43.0f);
}

// The window ends three days after the configured start, here 4 May 08:30. From 2 May 10:00 that
// leaves 1 day, 22 hours and 30 minutes; a minute later it is 29 minutes.
TEST_F(HudTest, StarterPackCountdownShowsTheRestOfTheThreeDayWindow) {
  Screens({S::CitySelectionState});
  host->changeState(S::CitySelectionState, false);
  auto* timer = Label("Timer");
  host->starterPackTimer = timer;
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  sessionLink->now = engine::DateTime(2025, 5, 2, 10, 0, 0);
  // The start time is read month first, so 05/01 is 1 May. Read as 5 January, the window would be
  // long over and the expected texts could not come out.
  struct Config : contracts::RemoteConfig {
    std::optional<std::string> NewStarterPackStartTime() override { return "05/01/2025 08:30:00"; }
  };
  Provide<contracts::RemoteConfig>(std::make_shared<Config>());

  host->EnableStarterPack();
  // No step has run since enabling, so the first text is written at once and not at the first
  // refresh.
  EXPECT_EQ(timer->text(), "1d:22h:30m");
  sessionLink->now = engine::DateTime(2025, 5, 2, 10, 1, 0);
  // The session clock and game time are separate: the new time shows only when the countdown
  // refreshes, which happens within these 1.5 seconds of game time.
  Step(3, 0.5f);
  EXPECT_EQ(timer->text(), "1d:22h:29m");

  // Past the window the parts turn negative.
  sessionLink->now = engine::DateTime(2025, 5, 4, 8, 31, 0);
  Step(3, 0.5f);
  EXPECT_EQ(timer->text(), "0d:0h:-1m");

  host->DisableStarterPack();
  // The clock goes back inside the window, where a running countdown would write 1d:22h:30m again.
  // The old text staying put proves that disabling stopped it.
  sessionLink->now = engine::DateTime(2025, 5, 2, 10, 0, 0);
  Step(3, 0.5f);
  EXPECT_EQ(timer->text(), "0d:0h:-1m");
}

// Disabling the starter pack also brings the city map's canvas back, but just when the city map
// has its all-levels-completed popup. Without that popup the map gets no call.
TEST_F(HudTest, HidingTheStarterPackRestoresTheCityMapUnderTheAllLevelsPopup) {
  struct MapScreens : FakeCityMap {
    std::vector<std::string> calls;
    // Both flags go into one text, so "show canvas" stands for enableState and onlyCanvas both
    // true.
    void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) override {
      calls.push_back(std::string(enableState ? "show" : "hide") + (onlyCanvas ? " canvas" : " all"));
    }
  };
  auto cityMap = Provide<contracts::CityMapLive>(std::make_shared<MapScreens>());
  cityMap->journal = &journal;
  host->DisableStarterPack();
  EXPECT_TRUE(cityMap->calls.empty());
  cityMap->allLevelsCompleted = Object("AllLevels");
  host->DisableStarterPack();
  EXPECT_EQ(cityMap->calls, (std::vector<std::string>{"show canvas"}));
}

// The city map and the level map are each asked for their own offer button; the store has none, so
// its turn adds nothing but the screen change.
TEST_F(HudTest, OfferButtonOfTheCurrentMap) {
  Screens({S::CitySelectionState, S::LevelSelectionState, S::StoreMenuState});
  auto cityMap = Provide<contracts::CityMapLive>(std::make_shared<FakeCityMap>());
  cityMap->journal = &journal;
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  for (S screen : {S::CitySelectionState, S::LevelSelectionState, S::StoreMenuState}) {
    host->changeState(screen, false);
    host->CheckOfferButton();
  }
  // The journal is shared by the screens and both maps, so this also checks the order: the offer
  // call falls between entering a screen and leaving it. The first entry has no exit before it, as
  // no screen was current yet.
  EXPECT_EQ(journal, (Journal{"enter 2", "city EnableOfferButton", "exit 2", "enter 3", "level EnableOfferButton",
                              "exit 3", "enter 8"}));
}

// The countdown drops by one per second from 3, and retry is allowed after three seconds. The text
// stops at 00:01 and never reads 00:00; the change of button marks the end.
TEST_F(HudTest, ConnectionLostPopupCountsDownToRetry) {
  auto* popup = Object("ConnectionLost");
  // The popup starts hidden and the loading screen visible, so both checks after showing the popup
  // need a real change.
  popup->SetActive(false);
  auto* loading = Object("Loading");
  auto* text = Label("RetryText");
  auto* gray = Object("RetryGray");
  auto* green = Object("RetryGreen");
  host->connectionLostPopUp = popup;
  host->loadingScreen = loading;
  host->connectionLostRetryText = text;
  host->obj_RetryGray = gray;
  host->obj_RetryGreen = green;

  host->showConnectionLostPopUP();
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  // A step table of the countdown: after each half second, the text and which button shows.
  const struct {
    const char* text;
    bool retryAllowed;
  } steps[] = {{"00:03", false}, {"00:02", false}, {"00:02", false},
               {"00:01", false}, {"00:01", false}, {"00:01", true}};
  EXPECT_EQ(text->text(), "00:03");
  EXPECT_TRUE(gray->activeSelf());
  EXPECT_FALSE(green->activeSelf());
  for (const auto& s : steps) {
    SCOPED_TRACE(s.text);
    // Half-second steps catch the text between changes: 3 at 0.5 s, 2 at 1 and 1.5 s, 1 at 2 and
    // 2.5 s, and the green button at 3 s.
    Step(1, 0.5f);
    EXPECT_EQ(text->text(), s.text);
    // The two buttons must stay opposites, or the player would see both or neither.
    EXPECT_EQ(green->activeSelf(), s.retryAllowed);
    EXPECT_EQ(gray->activeSelf(), !s.retryAllowed);
  }

  // Shown again while a countdown runs, it starts over at 3.
  host->showConnectionLostPopUP();
  Step(3, 0.5f);
  // This comes 1.5 seconds into the earlier countdown. One second later the new countdown reads
  // 00:02, while the earlier one, had it gone on, would have written 00:01 by then.
  host->showConnectionLostPopUP();
  EXPECT_EQ(text->text(), "00:03");
  Step(2, 0.5f);
  EXPECT_EQ(text->text(), "00:02");
  EXPECT_FALSE(green->activeSelf());

  // Closing stops it.
  host->closeConnectionLostPopUp();
  EXPECT_FALSE(popup->activeSelf());
  // Four seconds is longer than a full countdown, so one still running would have changed the text
  // and turned the button green.
  Step(8, 0.5f);
  EXPECT_EQ(text->text(), "00:02");
  EXPECT_FALSE(green->activeSelf());
}

// Retry closes the popup and clears the server time-out flag whether or not a social manager is
// there. With one provided it also confirms the logout again.
TEST_F(HudTest, RetryRepeatsTheLogoutConfirmation) {
  struct Facebook : contracts::Social {
    int logouts = 0;
    bool IsSdkInitialized() override { return true; }
    void ActivateApp() override {}
    void InitSdk() override {}
    void CheckFacebookLikedPopup() override {}
    void OnClickConfirmFBLogout() override { ++logouts; }
  };
  auto* popup = Object("ConnectionLost");
  host->connectionLostPopUp = popup;
  host->showConnectionLostPopUP();
  Global::isPBServerTimedOut = true;
  host->retryConnectionLostPopUp();  // without the social manager: just closes
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(Global::isPBServerTimedOut);

  // Provided only now, so that the first retry above ran without it. The time-out flag is not set
  // again, so the logout confirmation does not depend on it.
  auto facebook = Provide<contracts::Social>(std::make_shared<Facebook>());
  host->showConnectionLostPopUP();
  host->retryConnectionLostPopUp();
  EXPECT_EQ(facebook->logouts, 1);
}

// The choice popup laid out with both panels, radio marks and confirm buttons.
class CloudChoiceTest : public HudTest {
 protected:
  // Builds the widgets that the choice popup writes to and a recorder for cloud writes. Tests that
  // loop over cases call this again after TearDown to begin with a fresh host.
  void SetUp() override {
    HudTest::SetUp();
    for (ResetData* panel : {&host->cloudData, &host->mobileData}) {
      // The side goes into the widget names, so the two panels do not share objects.
      const std::string side = panel == &host->cloudData ? "cloud" : "device";
      panel->xp = Label(side + "Xp");
      panel->coins = Label(side + "Coins");
      panel->gems = Label(side + "Gems");
      panel->xpProgressBar = Picture(side + "XpBar");
      panel->coinsProgressBar = Picture(side + "CoinsBar");
      panel->gemsProgressBar = Picture(side + "GemsBar");
      panel->parentBg = Picture(side + "Bg");
      panel->xpImage = Picture(side + "XpIcon");
      panel->coinsImage = Picture(side + "CoinIcon");
      panel->gemsImage = Picture(side + "GemIcon");
    }
    for (const char* colour : {"grey", "blue"}) {
      auto& pictures = std::string(colour) == "grey" ? host->cloudPopUpGreyImages : host->cloudPopUpBlueImages;
      // The order matters: the host picks pictures by position, 0 for the background, 1 for the
      // experience icon, 2 for coins and 3 for gems, and the tests compare against those
      // positions.
      for (const char* part : {"Bg", "Xp", "Coin", "Gem"})
        pictures.push_back(engine::Sprites::Get(std::string(colour) + part));
    }
    host->greyProgressBar = engine::Sprites::Get("greyBar");
    host->greenProgressBar = engine::Sprites::Get("greenBar");
    // In the radio marks, index 0 is the cloud and 1 the device. In the confirm buttons below,
    // index 0 is the one shown while nothing is chosen and 1 the one shown after a choice.
    host->resetSyncRadioButton = {Object("RadioCloud"), Object("RadioDevice")};
    host->resetSyncConfirmButton = {Object("ConfirmOff"), Object("ConfirmOn")};
    popupRoot = Object("ResetSyncRoot");
    // The popup has a parent because applying a choice must hide both.
    host->resetSyncPopUp = Object("ResetSync", popupRoot);
    host->cloudConfirmationPopUp = Object("CloudConfirm");
    host->cloudConfirmationPopUp->SetActive(false);
    host->cloudConfirmationPopUpText = Label("CloudConfirmText");
    // Left alignment is set explicitly so that the Arabic test can see it change.
    host->cloudConfirmationPopUpText->set_alignment(engine::ui::TextAnchor::MiddleLeft);
    cloudSave = Provide<contracts::CloudSave>(std::make_shared<CloudSave>());
    // Applying the cloud's data loads this scene, so it has to be registered first.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
  }

  // Counts the writes and keeps the last data written. The nested name hides the contract's inside
  // this class, so the contract must be written with its namespace.
  struct CloudSave : contracts::CloudSave {
    int writes = 0;
    PBGameData written;
    engine::GameObject* resetSyncPopUp() override { return nullptr; }
    void WriteCloudPBGameDataToLocal(const PBGameData& data) override {
      ++writes;
      written = data;
    }
  };

  // The device: level 5 with 30 XP, 100 coins, 0 gems.
  void DeviceProgress() {
    PlayerExperience::set_PL(5);
    PlayerExperience::set_PX(30);
    GameManagerWallet::set_TC(100);
    GameManagerWallet::set_TG(0);
  }
  static PBGameData Cloud(int level, int xp, int coins, int gems) {
    PBGameData d;
    d.playerLevel = level;
    d.playerExperience = xp;
    // Fixed at 90, unlike the values in the device's table, so the text shows which side a target
    // came from.
    d.playerExperienceTarget = 90;
    d.coins = coins;
    d.gems = gems;
    return d;
  }

  engine::GameObject* popupRoot = nullptr;
  std::shared_ptr<CloudSave> cloudSave;
};

// A bar does not show a ratio. The richer side is full, the poorer side half, equal sides are half
// each, and a side with nothing is empty. Coins of 100 against 100 therefore give 0.5 and not 1.
TEST_F(CloudChoiceTest, FillingComparesBothSides) {
  struct Upgrades : contracts::UpgradeCatalogue {
    contracts::PlayerXP table;
    const contracts::PlayerXP* playerXP() override { return &table; }
  };
  auto upgrades = Provide<contracts::UpgradeCatalogue>(std::make_shared<Upgrades>());
  // Level 5 takes the fifth entry, 80. Filling the popup also stores that target in
  // PlayerExperience, which the test reads back.
  upgrades->table.target = {10, 20, 40, 60, 80};
  DeviceProgress();

  // The level outweighs the points within it: the cloud at level 6 with 5 XP is ahead of the
  // device at level 5 with 30.
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(6, 5, 50, 7));
  EXPECT_EQ(host->mobileData.xp->text(), "5 (30/80)");
  EXPECT_EQ(PlayerExperience::Target(), 80);
  EXPECT_EQ(host->cloudData.xp->text(), "6 (5/90)");
  EXPECT_EQ(host->mobileData.coins->text(), "100");
  EXPECT_EQ(host->cloudData.gems->text(), "7");
  EXPECT_TRUE(host->isCloudXPGreater);
  EXPECT_FALSE(host->isCloudXPSame);
  EXPECT_FLOAT_EQ(host->mobileData.xpProgressBar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(host->cloudData.xpProgressBar->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(host->mobileData.coinsProgressBar->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(host->cloudData.coinsProgressBar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(host->mobileData.gemsProgressBar->fillAmount(), 0.0f);  // no gems: empty
  EXPECT_FLOAT_EQ(host->cloudData.gemsProgressBar->fillAmount(), 1.0f);
  // Filling marks no side as chosen, so both panels are grey and the inactive confirm button
  // shows.
  for (ResetData* panel : {&host->cloudData, &host->mobileData}) {
    EXPECT_EQ(panel->parentBg->sprite(), host->cloudPopUpGreyImages[0]);
    EXPECT_EQ(panel->gemsImage->sprite(), host->cloudPopUpGreyImages[3]);
    EXPECT_EQ(panel->xpProgressBar->sprite(), host->greyProgressBar);
  }
  EXPECT_TRUE(host->resetSyncConfirmButton[0]->activeSelf());
  EXPECT_FALSE(host->resetSyncConfirmButton[1]->activeSelf());

  // A level beyond the table takes its last entry; the same progress fills both halves.
  PlayerExperience::set_PL(9);
  PlayerExperience::set_PX(5);
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(9, 5, 100, 0));
  EXPECT_EQ(PlayerExperience::Target(), 80);
  EXPECT_TRUE(host->isCloudXPSame);
  EXPECT_FLOAT_EQ(host->mobileData.xpProgressBar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(host->cloudData.xpProgressBar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(host->cloudData.coinsProgressBar->fillAmount(), 0.5f);

  // The device ahead.
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(0, 0, 0, 0));
  EXPECT_FALSE(host->isCloudXPGreater);
  EXPECT_FALSE(host->isCloudXPSame);
  EXPECT_FLOAT_EQ(host->mobileData.xpProgressBar->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(host->cloudData.xpProgressBar->fillAmount(), 0.0f);  // cloud level 0: empty
}

// Option 1 is the cloud and option 2 the device. The chosen panel turns blue with green bars, its
// radio mark shows, and the usable confirm button replaces the inactive one.
TEST_F(CloudChoiceTest, ChoosingASideHighlightsIt) {
  DeviceProgress();
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(6, 5, 50, 7));
  host->OnClickSelectSyncOption(2);
  EXPECT_EQ(host->syncOptionChosen, 2);
  EXPECT_EQ(host->mobileData.parentBg->sprite(), host->cloudPopUpBlueImages[0]);
  EXPECT_EQ(host->mobileData.coinsProgressBar->sprite(), host->greenProgressBar);
  EXPECT_EQ(host->cloudData.parentBg->sprite(), host->cloudPopUpGreyImages[0]);
  EXPECT_FALSE(host->resetSyncRadioButton[0]->activeSelf());
  EXPECT_TRUE(host->resetSyncRadioButton[1]->activeSelf());
  EXPECT_FALSE(host->resetSyncConfirmButton[0]->activeSelf());
  EXPECT_TRUE(host->resetSyncConfirmButton[1]->activeSelf());

  // Choosing the other side must also turn the first one back to grey, or both would look chosen.
  host->OnClickSelectSyncOption(1);
  EXPECT_EQ(host->cloudData.xpImage->sprite(), host->cloudPopUpBlueImages[1]);
  EXPECT_EQ(host->mobileData.xpImage->sprite(), host->cloudPopUpGreyImages[1]);
  EXPECT_TRUE(host->resetSyncRadioButton[0]->activeSelf());
  EXPECT_FALSE(host->resetSyncRadioButton[1]->activeSelf());
}

// Keeping the device would give up the cloud's better progress, so confirming opens a second
// question. Until it is answered nothing is applied: the apply flag stays off, the popup stays
// open and nothing is written.
TEST_F(CloudChoiceTest, KeepingTheDeviceBehindTheCloudAsksFirst) {
  DeviceProgress();
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(6, 5, 50, 7));  // the cloud ahead in experience
  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  EXPECT_TRUE(host->cloudConfirmationPopUp->activeSelf());
  EXPECT_EQ(host->cloudConfirmationPopUpText->text(), Localization::GetWithArabicFix("areYouSurePopupText1"));
  EXPECT_FALSE(host->OnClickApplyCalled);
  EXPECT_TRUE(host->resetSyncPopUp->activeSelf());
  EXPECT_EQ(cloudSave->writes, 0);
}

// The better side is taken without a question. The cloud data is written to the device once, the
// popup and its parent close, and the main menu is loaded.
TEST_F(CloudChoiceTest, TakingTheCloudThatIsAheadAppliesAtOnce) {
  DeviceProgress();
  // Four cities, all locked. The list of keys to push still gets 0 to 3 after the -1, so a locked
  // city is not left out.
  Global::citiesUnlocked = GlobalFilled(4, false);
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(6, 5, 50, 7));
  host->OnClickSelectSyncOption(1);
  host->OnClickConfirm();
  EXPECT_FALSE(host->cloudConfirmationPopUp->activeSelf());
  EXPECT_TRUE(host->OnClickApplyCalled);
  EXPECT_TRUE(Global::isDataFetchedFromCloud);
  // The default of 1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isResetDone", 1), 0);
  EXPECT_FALSE(host->resetSyncPopUp->activeSelf());
  EXPECT_FALSE(popupRoot->activeSelf());
  EXPECT_EQ(cloudSave->writes, 1);
  EXPECT_EQ(cloudSave->written.playerLevel, 6);
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 0, 1, 2, 3}));
  // The scene change takes effect in the next step, not inside the confirm call.
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
}

// The device is ahead by level, 5 against 2, so the cloud's 500 coins against 100 raise no
// question: coins count only when experience is equal. Nothing is written to the device, and the
// quests are told to write theirs.
TEST_F(CloudChoiceTest, KeepingTheDeviceThatIsAheadPushesItToTheCloud) {
  struct DailyQuests : contracts::Quests {
    bool writeToPB = false;
    void set_isWriteToPB(bool value) override { writeToPB = value; }
  };
  auto dailyQuests = Provide<contracts::Quests>(std::make_shared<DailyQuests>());
  DeviceProgress();
  auto* loading = Object("Loading");
  host->loadingScreen = loading;
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(2, 0, 500, 0));
  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  EXPECT_TRUE(host->OnClickApplyCalled);
  EXPECT_TRUE(dailyQuests->writeToPB);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_EQ(cloudSave->writes, 0);
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud.front(), -1);
}

// With equal experience gems decide, and coins decide only when gems are equal too. The question
// comes up when the choice is the poorer side.
TEST_F(CloudChoiceTest, SameExperienceAsksAboutCoinsOrGems) {
  struct Case {
    const char* name;
    int cloudCoins, cloudGems;
    int choice;
    const char* key;
    bool asks;
  };
  // The device: 100 coins and 0 gems at the cloud's level and experience.
  const Case cases[] = {
      {"same gems, cloud richer in coins, keep the device", 300, 0, 2, "areYouSurePopupCoinGreaterText", true},
      {"same gems, cloud poorer in coins, keep the device", 50, 0, 2, "areYouSurePopupCoinGreaterText", false},
      {"cloud richer in gems, take the cloud", 50, 9, 1, "areYouSurePopupGemGreaterText", false},
      {"cloud richer in gems, keep the device", 50, 9, 2, "areYouSurePopupGemGreaterText", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pairs with the set-up that ran before the test body; the set-up of the last case is paired
    // with the framework's own TearDown. A fresh host keeps an earlier case's open question or
    // apply flag out of the next one.
    TearDown();
    SetUp();
    DeviceProgress();
    // Level 5 with 30 XP equals the device. The targets may differ without making the experience
    // count as different.
    host->SetCloudSyncPopUpUIInCitySelection(Cloud(5, 30, c.cloudCoins, c.cloudGems));
    host->OnClickSelectSyncOption(c.choice);
    host->OnClickConfirm();
    // The text is checked in all cases because it is filled in even when the question is not
    // shown.
    EXPECT_EQ(host->cloudConfirmationPopUpText->text(), Localization::GetWithArabicFix(c.key));
    EXPECT_EQ(host->cloudConfirmationPopUp->activeSelf(), c.asks);
    // Asking and applying exclude each other: a confirm does one or the other.
    EXPECT_EQ(host->OnClickApplyCalled, !c.asks);
  }
}

TEST_F(CloudChoiceTest, ConfirmationTextTurnsRightToLeftInArabic) {
  Global::set_oldLanguageSelected("Arabic");
  Localization::set_language("Arabic");
  DeviceProgress();
  host->SetCloudSyncPopUpUIInCitySelection(Cloud(6, 5, 50, 7));
  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  EXPECT_EQ(host->cloudConfirmationPopUpText->alignment(), engine::ui::TextAnchor::MiddleRight);
}

// Starts from a marked choice and a set apply flag, so the checks need a real reset. Afterwards
// neither radio mark shows, a state that choosing a side never leaves behind.
TEST_F(CloudChoiceTest, ResetLeavesNoChoiceMarked) {
  host->OnClickSelectSyncOption(1);
  host->OnClickApplyCalled = true;
  host->ResetCloudDataSyncButton();
  EXPECT_FALSE(host->OnClickApplyCalled);
  EXPECT_FALSE(host->resetSyncRadioButton[0]->activeSelf());
  EXPECT_FALSE(host->resetSyncRadioButton[1]->activeSelf());
  EXPECT_TRUE(host->resetSyncConfirmButton[0]->activeSelf());
  EXPECT_FALSE(host->resetSyncConfirmButton[1]->activeSelf());
}

}  // namespace

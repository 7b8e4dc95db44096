#include <gtest/gtest.h>

#include "ConflictTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace conflict_test {
namespace {

PBGameData Cloud(int level, int xp, int coins, int gems) {
  PBGameData d;
  d.playerLevel = level;
  d.playerExperience = xp;
  d.playerExperienceTarget = 90;
  d.coins = coins;
  d.gems = gems;
  return d;
}

void Device(int level, int xp, int coins, int gems) {
  PlayerExperience::set_PL(level);
  PlayerExperience::set_PX(xp);
  GameManagerWallet::set_TC(coins);
  GameManagerWallet::set_TG(gems);
}

class ConflictChoiceTest : public ConflictRun {
 protected:
  void SetUp() override {
    ConflictRun::SetUp();
    Device(5, 30, 300, 20);
  }

  engine::ui::Text* Label(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
  }
  engine::ui::Image* Picture(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::ui::Image>();
  }
  engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  }

  // The map's screen host with its cloud-data choice popup, closed.
  MenuSystem* HostWithPopup() {
    MenuSystem* host = HostOn(StateID::CitySelectionState);
    for (ResetData* panel : {&host->cloudData, &host->mobileData}) {
      const std::string side = panel == &host->cloudData ? "cloud" : "device";
      panel->xp = Label(side + "Xp");
      panel->coins = Label(side + "Coins");
      panel->gems = Label(side + "Gems");
      panel->xpProgressBar = Picture(side + "XpBar");
      panel->coinsProgressBar = Picture(side + "CoinsBar");
      panel->gemsProgressBar = Picture(side + "GemsBar");
    }
    host->resetSyncRadioButton = {Object("RadioCloud"), Object("RadioDevice")};
    host->resetSyncConfirmButton = {Object("ConfirmOff"), Object("ConfirmOn")};
    popupParent = Object("ResetSyncParent");
    host->resetSyncPopUp = Object("ResetSync", popupParent);
    popupParent->SetActive(false);
    host->cloudConfirmationPopUp = Object("CloudConfirm");
    host->cloudConfirmationPopUp->SetActive(false);
    host->cloudConfirmationPopUpText = Label("CloudConfirmText");
    return host;
  }
  bool ChoiceShown(MenuSystem* host) { return host->resetSyncPopUp->activeInHierarchy(); }
  int Events(contracts::AnalyticsEventName name) {
    return static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(), name));
  }

  GoogleCloudSave module;
  engine::GameObject* popupParent = nullptr;
};

// Level, then experience, then coins, then gems decide; a higher level wins
// whatever the wallet, and only a full match has no higher side.
TEST_F(ConflictChoiceTest, TheComparisonGoesLevelExperienceCoinsGems) {
  struct Case {
    const char* what;
    PBGameData cloud;
    HigherData expected;
  };
  const Case cases[] = {
      {"all equal", Cloud(5, 30, 300, 20), HigherData::noHigherData},
      {"cloud level higher, fewer coins", Cloud(6, 0, 10, 0), HigherData::cloudXP},
      {"cloud level lower, more coins", Cloud(4, 99, 9999, 999), HigherData::deviceXP},
      {"same level, cloud more experience", Cloud(5, 31, 0, 0), HigherData::cloudXP},
      {"same level, cloud less experience", Cloud(5, 29, 9999, 999), HigherData::deviceXP},
      {"same experience, cloud more coins", Cloud(5, 30, 500, 0), HigherData::cloudGC},
      {"same experience, cloud fewer coins", Cloud(5, 30, 100, 999), HigherData::deviceGC},
      {"same coins, cloud more gems", Cloud(5, 30, 300, 21), HigherData::cloudGC},
      {"same coins, cloud fewer gems", Cloud(5, 30, 300, 19), HigherData::deviceGC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(module.ReturnHigherData(c.cloud), c.expected);
  }
}

// The copies differ in what the player owns: the player chooses where the
// copy the comparison keeps has fewer coins or gems than the one it drops
// (the offline device's 704 coins and 7 gems against the other's 628 and 5
// used to go without a word). The device here: level 5, 30 XP, 300 coins, 20 gems.
TEST_F(ConflictChoiceTest, ThePlayerChoosesWhereACopyWouldDropCoinsOrGems) {
  struct Case {
    const char* what;
    PBGameData cloud;
    bool different, asks;
  };
  const Case cases[] = {
      {"all equal", Cloud(5, 30, 300, 20), false, false},
      {"the cloud ahead with more of both", Cloud(6, 0, 400, 25), true, false},
      {"the cloud ahead with fewer coins", Cloud(6, 0, 299, 25), true, true},
      {"the cloud ahead with fewer gems", Cloud(5, 31, 400, 19), true, true},
      {"the device ahead with more of both", Cloud(4, 99, 100, 10), true, false},
      {"the device ahead, the cloud with more coins", Cloud(5, 29, 301, 0), true, true},
      {"the device ahead, the cloud with more gems", Cloud(3, 0, 0, 21), true, true},
      {"the same experience, other coins", Cloud(5, 30, 100, 20), true, true},
      {"the same experience, other gems", Cloud(5, 30, 300, 21), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GoogleCloudSave::IsLocalDataDifferent(c.cloud), c.different);
    EXPECT_EQ(GoogleCloudSave::AsksBeforeKeepingOneCopy(module.ReturnHigherData(c.cloud), c.cloud), c.asks);
  }
}

// The player properties count both copies' history (sessions, offers,
// purchases once each), take the earlier-installed copy's first launch and the
// later party times, and once decided the streets opened and the days played.
TEST_F(ConflictChoiceTest, ThePlayerPropertiesCountBothCopies) {
  Global::set_SessionCount(7);
  Global::set_totalOffersCompleted(2);
  Global::set_FirstLaunchDate("12/01/2026 08:00:00");
  Global::set_LastPartyStartTime("12/20/2026 10:00:00");
  Global::latestLevelUnlocked[0] = 4;
  for (size_t i = 0; i < Global::citiesUnlocked.size(); ++i) Global::citiesUnlocked[i] = i < 3;
  PBGameData cloud = Cloud(5, 30, 300, 20);
  cloud.sessionCount = 5;
  cloud.totalOffersCompleted = 1;
  cloud.firstLaunchDate = "12/10/2026 08:00:00";
  cloud.lastPartyStartTime = "12/25/2026 10:00:00";
  cloud.latestLevelUnlockedPerCity = std::vector<int>{9};
  cloud.iapData.purchaseDataList = {{std::string("12/11/2026 09:00:00"), 1.99f},
                                    {std::string("12/12/2026 09:00:00"), 4.99f}};
  module.SetProperties(cloud);
  auto& p = analytics->properties;
  EXPECT_EQ(std::get<int>(p.at("SetPlayerTotalSessions")), 12);
  EXPECT_EQ(std::get<int32_t>(p.at("SetTotalOffersCompleted")), 3);
  EXPECT_EQ(std::get<int32_t>(p.at("SetTotalOfferwallRecived")), 2) << "the live count alone";
  EXPECT_EQ(std::get<int>(p.at("SetPlayerTotalConversions")), 2);
  EXPECT_FLOAT_EQ(std::get<float>(p.at("SetPlayerTotalRevenue")), 6.98f);
  EXPECT_EQ(std::get<std::string>(p.at("SetPlayerFirstLaunchDate")), "12/10/2026 08:00:00");
  EXPECT_EQ(std::get<int>(p.at("SetPlayerMaxAge")), 20) << "12/10 to the server's 12/30";
  EXPECT_EQ(std::get<std::string>(p.at("SetLastPartyStartTime")), "12/25/2026 10:00:00");
  EXPECT_EQ(std::get<std::string>(p.at("SetLastPurchaseTime")), "12/12/2026 09:00:00");
  EXPECT_EQ(std::get<int32_t>(p.at("SetStatPastaLevel")), 8);

  module.SetPropertiesAfterConflictDone();
  EXPECT_EQ(std::get<int32_t>(p.at("SetPlayerTotalLocationsOpened")), 3);
  EXPECT_EQ(std::get<int32_t>(p.at("SetHighestLocation")), 3);
  EXPECT_EQ(std::get<int>(p.at("Settotalcallenderdays")), 29) << "12/01 to the server's 12/30";
  EXPECT_FLOAT_EQ(std::get<float>(p.at("SetPlayerSessionFrequency")), 7.0f / 29.0f);
}

// Cloud 500 coins against the device's 300 (same experience and gems): the
// cloud's coin bar is full, the device's half. Keeping the device's copy
// asks once more with the coin message; keeping the cloud's applies at once.
TEST_F(ConflictChoiceTest, TheChoiceOpensWithBothPanelsAndKeepingTheDeviceAsksFirst) {
  MenuSystem* host = HostWithPopup();
  module.SetResetSyncPopUpForPB(Cloud(5, 30, 500, 20));
  ASSERT_TRUE(ChoiceShown(host));
  EXPECT_EQ(module.resetSyncPopUp(), host->resetSyncPopUp.get());
  EXPECT_EQ(host->cloudData.coins->text(), "500");
  EXPECT_EQ(host->mobileData.coins->text(), "300");
  EXPECT_FLOAT_EQ(host->cloudData.coinsProgressBar->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(host->mobileData.coinsProgressBar->fillAmount(), 0.5f);

  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  EXPECT_TRUE(host->cloudConfirmationPopUp->activeSelf());
  EXPECT_EQ(host->cloudConfirmationPopUpText->text(), Localization::GetWithArabicFix("areYouSurePopupCoinGreaterText"));
  EXPECT_TRUE(GoogleCloudSave::conflictDataOptionChosen.empty()) << "nothing applied before the second answer";

  host->OnClickApply();
  Step(2);
  EXPECT_FALSE(ChoiceShown(host));
  EXPECT_FALSE(host->cloudConfirmationPopUp->activeSelf());
  EXPECT_EQ(GoogleCloudSave::conflictDataOptionChosen, "LocalSave");
  EXPECT_EQ(missions->deviceDataChosen, 1);
  EXPECT_EQ(Events(contracts::AnalyticsEventName::conflict_resolution_gamesave_selected), 1);
  EXPECT_TRUE(loads.empty()) << "keeping this device's copy loads no scene";
  // Every part of the progress goes to the cloud at the next push.
  EXPECT_NE(std::find(Global::listOfKeysToBePushedtoCloud.begin(), Global::listOfKeysToBePushedtoCloud.end(), -1),
            Global::listOfKeysToBePushedtoCloud.end());
}

// Keeping the cloud copy applies at once and asks for the next scene once
// (the game asked twice: once in its own apply and once after it).
TEST_F(ConflictChoiceTest, KeepingTheCloudCopyAsksForTheNextSceneOnce) {
  MenuSystem* host = HostWithPopup();
  module.SetResetSyncPopUpForPB(Cloud(5, 30, 500, 20));
  host->OnClickSelectSyncOption(1);
  host->OnClickConfirm();
  EXPECT_FALSE(host->cloudConfirmationPopUp->activeSelf()) << "the side ahead needs no second answer";
  Step(3);
  EXPECT_EQ(GoogleCloudSave::conflictDataOptionChosen, "CloudSave");
  EXPECT_EQ(loads, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(Events(contracts::AnalyticsEventName::conflict_resolution_gamesave_selected), 1);
}

// Same coins, cloud 5 gems against the device's 9: the cloud asks first, the
// device applies at once; the popup applies only once per opening.
TEST_F(ConflictChoiceTest, FewerCloudGemsAskBeforeKeepingTheCloud) {
  MenuSystem* host = HostWithPopup();
  Device(5, 30, 300, 9);
  module.SetResetSyncPopUpForPB(Cloud(5, 30, 300, 5));
  host->OnClickSelectSyncOption(1);
  host->OnClickConfirm();
  EXPECT_TRUE(host->cloudConfirmationPopUp->activeSelf());
  EXPECT_EQ(host->cloudConfirmationPopUpText->text(), Localization::GetWithArabicFix("areYouSurePopupGemGreaterText"));
  host->OnClickCancel();
  EXPECT_TRUE(ChoiceShown(host)) << "cancel goes back to the choice";
  host->OnClickSelectSyncOption(2);
  host->OnClickConfirm();
  EXPECT_EQ(GoogleCloudSave::conflictDataOptionChosen, "LocalSave");
  EXPECT_FALSE(host->syncChoiceApply) << "the choice is handed over once";
}

// Without a screen host (the loading scene) the choice waits and opens on the
// first scene that has one.
TEST_F(ConflictChoiceTest, WithoutAHostTheChoiceOpensOnTheNextScene) {
  module.SetResetSyncPopUpForPB(Cloud(5, 30, 500, 20));
  ASSERT_TRUE(GoogleCloudSave::pendingChoice.has_value());
  MenuSystem* host = HostWithPopup();
  Step();
  EXPECT_TRUE(ChoiceShown(host));
  EXPECT_FALSE(GoogleCloudSave::pendingChoice.has_value());
  EXPECT_EQ(host->cloudData.coins->text(), "500");
}

}  // namespace
}  // namespace conflict_test

// The kitchen install timers: the payment at the start, the widget's gem
// price and texts, the ad boost (only for an ad played to its end), the
// completion on the upgrade screen and the level map with its delivery
// popup, and a timer that resumes from its saved start after a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using Kind = KitchenTimerKind;

class AdsRecorder : public contracts::Ads {
 public:
  bool IsRewardedAdAvailable(contracts::AdPlacement) override { return true; }
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    placements.push_back(placement);
    onClosed(playsToEnd);
  }
  bool playsToEnd = true;
  std::vector<contracts::AdPlacement> placements;
};

// The widget's texts for a time left.
TEST(UpgradeMenuTimerText, TimeLeftAndGemPrice) {
  struct Case {
    double seconds;
    const char* text;
    int gems;
  };
  for (const Case& c : std::vector<Case>{{59 * 60 + 59, "59m:59s", 60},
                                         {3600 + 5 * 60 + 3, "01h:05m:03s", 66},
                                         {25 * 3600 + 10, "01h:00m:10s", 1501},
                                         {10 * 60 + 30, "10m:30s", 11},
                                         {10 * 60, "10m:00s", 11},
                                         {20, "00m:20s", 1}}) {
    EXPECT_EQ(UpgradeMenuTimer::TimeLeftText(c.seconds), c.text);
    EXPECT_EQ(UpgradeMenuTimer::GemCostFor(c.seconds), c.gems) << c.text;
  }
}

class KitchenTimersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Ads>(ads);
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kStreetSlots, IngredientUpgardePerCity{});
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kStreetSlots, ApplianceUpgradePerCity{});
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kStreetSlots, ProductUpgradePerCity{});
    std::vector<IngredientUpgrade> ingredients(3);
    for (int i = 0; i < 3; ++i) {
      ingredients[i].ingredientName = "Ing" + std::to_string(i);
      ingredients[i].maxUpgradeLevel = 3;
      ingredients[i].upgradeCostCoins = {0, 100, 200, 300};
      ingredients[i].upgradeCostGolds = {0, 2, 4, 6};
      ingredients[i].installTime = {60, 120, 180};  // minutes, by the level upgraded from
      ingredients[i].adboostTime = {30, 30, 30};
    }
    UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade = ingredients;
    std::vector<ApplianceUpgrade> appliances(3);
    appliances[2].upgradeLevel = 1;  // the tutorial appliance is bought
    UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade = appliances;
    Global::cityID = 0;
    host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    Step();
    host->currentStateID = StateID::UpgradeMenuState;
    MakeScreen();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    KitchenUpgradeTimers::ResetForTests();
    UpgradeItemDeliveryPopUp::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    MenuSystem::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  // The screen's object with the timers, one row per ingredient with its
  // widget, a level change that applies the level, and the delivery popup.
  void MakeScreen() {
    timers = engine::GameObject::Create("UpgradeMenuState")->AddComponent<KitchenUpgradeTimers>();
    rows.assign(3, {});
    for (int i = 0; i < 3; ++i) {
      rows[i].name = "Ing" + std::to_string(i);
      rows[i].itemInfoString = {"info0", "info1", "info2"};
      rows[i].itemSprite = {engine::Sprite::Placeholder("Ing_0"), engine::Sprite::Placeholder("Ing_1")};
      auto* widget = engine::GameObject::Create("Timer")->AddComponent<UpgradeMenuTimer>();
      widget->gameObject()->SetActive(false);
      widget->timerText = engine::GameObject::Create("TimerText")->AddComponent<engine::ui::Text>();
      widget->gemCount = engine::GameObject::Create("Gems")->AddComponent<engine::ui::Text>();
      widget->instantUpgradeButton = engine::GameObject::Create("Instant")->AddComponent<engine::ui::Button>();
      widget->adButton = engine::GameObject::Create("Ad")->AddComponent<engine::ui::Button>();
      rows[i].upgradeMenuTimer = widget;
    }
    timers->rowOf = [this](Kind, int id) { return id >= 0 && id < 3 ? &rows[static_cast<size_t>(id)] : nullptr; };
    timers->levelChange = [this](Kind kind, int id, int gems, bool ended) {
      levelChanges.push_back({id, gems});
      GameManagerWallet::set_TG(GameManagerWallet::TG() - (ended ? 0 : gems));
      ++Ingredient(id).upgradeLevel;
      timers->EndTimer(kind, id);
    };
    popup = engine::GameObject::Create("ItemDelivery")->AddComponent<UpgradeItemDeliveryPopUp>();
    timers->upgradeItemDeliveryPopUp = popup;
  }
  static IngredientUpgrade& Ingredient(int id) { return *UpgradeManager::Ingredient(0, id); }
  // Seconds of real time pass in one long frame (the server clock follows
  // real time), then a few short frames.
  void Wait(double seconds) {
    Step(1, static_cast<float>(seconds));
    Step(3, 0.5f);
  }

  std::shared_ptr<AdsRecorder> ads = std::make_shared<AdsRecorder>();
  MenuSystem* host = nullptr;
  KitchenUpgradeTimers* timers = nullptr;
  UpgradeItemDeliveryPopUp* popup = nullptr;
  std::vector<KitchenTimerRow> rows;
  std::vector<std::pair<int, int>> levelChanges;
};

TEST_F(KitchenTimersTest, ABuyPaysTheNextLevelAtOnceAndTheLevelWaitsForTheTimer) {
  GameManagerWallet::set_TC(150);
  GameManagerWallet::set_TG(5);
  timers->StartUpdateTimer(Kind::Ingredient, 0, false);
  timers->StartUpdateTimer(Kind::Ingredient, 0, false);  // a second tap pays nothing
  EXPECT_EQ(GameManagerWallet::TC(), 50);
  EXPECT_EQ(GameManagerWallet::TG(), 3);
  EXPECT_EQ(Ingredient(0).upgradeLevel, 0);
  EXPECT_NE(UpgradeManager::ingredientUpgradeStartime[0], 0) << "the start is saved";
  EXPECT_TRUE(rows[0].upgradeMenuTimer->gameObject()->activeSelf());
  // The current level's 60 minutes, less the fraction of the start second.
  EXPECT_EQ(rows[0].upgradeMenuTimer->timerText->text(), "59m:59s");
  EXPECT_EQ(rows[0].upgradeMenuTimer->gemCount->text(), "60");

  Wait(45 * 60);
  EXPECT_EQ(rows[0].upgradeMenuTimer->timerText->text().substr(0, 3), "14m");
  Wait(15 * 60);
  EXPECT_EQ(Ingredient(0).upgradeLevel, 1) << "applied on the upgrade screen";
  EXPECT_EQ(levelChanges, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], 0);
  EXPECT_TRUE(popup->images.empty()) << "no delivery popup on the upgrade screen";
}

TEST_F(KitchenTimersTest, ABuyShortOfCoinsAndGemsChargesNothingAndStartsNoTimer) {
  GameManagerWallet::set_TC(10);
  GameManagerWallet::set_TG(0);
  timers->StartUpdateTimer(Kind::Ingredient, 1, false);
  EXPECT_EQ(Global::packType, PackType::CoinsPack) << "ingredients tell the coins short";
  EXPECT_EQ(Global::amountNeeded, 90);
  EXPECT_EQ(GameManagerWallet::TC(), 10);
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[1], 0);
  GameManagerWallet::set_TC(1000);
  timers->StartUpdateTimer(Kind::Ingredient, 1, false);
  EXPECT_EQ(Global::packType, PackType::GemsPack);
  EXPECT_EQ(Global::amountNeeded, 2);
}

TEST_F(KitchenTimersTest, TheAdBoostCountsOnlyForAnAdPlayedToItsEnd) {
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(10);
  timers->StartUpdateTimer(Kind::Ingredient, 0, false);
  const int start = UpgradeManager::ingredientUpgradeStartime[0];
  ads->playsToEnd = false;
  rows[0].upgradeMenuTimer->adButton->onClick.Invoke();
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], start) << "no reward without the whole ad";
  ads->playsToEnd = true;
  rows[0].upgradeMenuTimer->adButton->onClick.Invoke();
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], start - 30 * 60);
  EXPECT_EQ(ads->placements.back(), contracts::AdPlacement::Interior_Upgrade_Speedup);
  Wait(20 * 60);  // 10 minutes left, then a second 30-minute boost
  rows[0].upgradeMenuTimer->adButton->onClick.Invoke();
  Wait(1);
  EXPECT_EQ(Ingredient(0).upgradeLevel, 1) << "a boost past the end completes at the next tick";
}

TEST_F(KitchenTimersTest, TheGemButtonFinishesAtTheWidgetsPrice) {
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(100);
  timers->StartUpdateTimer(Kind::Ingredient, 2, false);
  Wait(50 * 60 + 30);  // 9 minutes 30 seconds left
  rows[2].upgradeMenuTimer->instantUpgradeButton->onClick.Invoke();
  EXPECT_EQ(levelChanges, (std::vector<std::pair<int, int>>{{2, 10}}));
  EXPECT_EQ(Ingredient(2).upgradeLevel, 1);
  EXPECT_FALSE(rows[2].upgradeMenuTimer->gameObject()->activeSelf());
}

// On the level map the item is delivered: the popup's cells follow the end
// times and the last effect is the later item's.
TEST_F(KitchenTimersTest, ItemsEndingOnTheLevelMapAreHandedToTheDeliveryPopup) {
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(100);
  auto* templ = engine::GameObject::Create("Cell")->AddComponent<UpgradeTimerItem>();
  templ->image = templ->gameObject()->AddComponent<engine::ui::Image>();
  popup->upgradeTimerItem = templ;
  popup->gridParent = engine::GameObject::Create("Grid")->transform();
  popup->itemDeliveredText = engine::GameObject::Create("Header")->AddComponent<engine::ui::Text>();
  rows[0].upgradeEffect = engine::GameObject::Create("Effect0");
  rows[1].upgradeEffect = engine::GameObject::Create("Effect1");
  timers->StartUpdateTimer(Kind::Ingredient, 1, false);
  Wait(5);
  timers->StartUpdateTimer(Kind::Ingredient, 0, false);
  host->currentStateID = StateID::LevelSelectionState;
  Wait(61 * 60);
  Step(4, 0.5f);
  EXPECT_EQ(Ingredient(0).upgradeLevel, 1);
  EXPECT_EQ(Ingredient(1).upgradeLevel, 1);
  EXPECT_TRUE(UpgradeItemDeliveryPopUp::IsPopupEnabled);
  ASSERT_EQ(popup->delieveredItems.size(), 2u);
  EXPECT_EQ(UpgradeItemDeliveryPopUp::lastUpgradedItemEffect.get(), rows[0].upgradeEffect.get());
  EXPECT_TRUE(PopUpManager::IsItemDeliveryPopupEnabledForUser());

  popup->gameObject()->SetActive(false);  // hidden until the queue's turn shows it
  host->currentStateID = StateID::StoreMenuState;
  EXPECT_TRUE(UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup());
  Step(3, 0.5f);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "not over the store";
  host->currentStateID = StateID::LevelSelectionState;
  popup->OpenPopup();
  Step(3, 0.5f);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(PopUpManager::IsItemDeliveryPopupEnabledForUser());
}

// Regression: the popup's flag outlived its scene and the level map went on
// ignoring the back key.
TEST_F(KitchenTimersTest, TheDeliveryFlagGoesWithThePopupsScene) {
  popup->DelivaryItems();
  EXPECT_TRUE(UpgradeItemDeliveryPopUp::IsPopupEnabled);
  engine::DestroyImmediate(popup->gameObject());
  EXPECT_FALSE(UpgradeItemDeliveryPopUp::IsPopupEnabled);
  EXPECT_FALSE(UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup());
}

// A restart keeps only the saved start: the new screen re-arms it, with the
// remote timer flag on or off, and the countdown goes on from it.
TEST_F(KitchenTimersTest, ASavedTimerResumesAfterARestartWhateverTheTimerFlag) {
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(100);
  timers->StartUpdateTimer(Kind::Ingredient, 0, false);
  Wait(20 * 60);
  engine::DestroyImmediate(timers->gameObject());
  Ingredient(0).startDate = 0;  // the catalogue is read again; the saved table keeps the start
  Global::set_isUpgradeTimerEnabled(false);
  MakeScreen();
  timers->ResumeSavedTimers();
  EXPECT_EQ(rows[0].upgradeMenuTimer->timerText->text().substr(0, 3), "39m") << "20 minutes and a moment passed";
  Wait(40 * 60);
  EXPECT_EQ(Ingredient(0).upgradeLevel, 1);
}

}  // namespace

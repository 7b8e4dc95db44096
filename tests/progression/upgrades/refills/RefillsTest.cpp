// The special items bought with gems: the unlock and its index remaps, the
// refills of every street with their prices, stocks and flags, the refill
// popup, and the gem shortage that must always give a paused level back.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using Step = InGameBoardingIDs;

// One object implements five service contracts, so SetAs can register the same instance under each
// of them and a test reads the side effects of a purchase in one place. It mostly records what it
// is told. Its lists and counters grow for the life of the fixture and nothing here clears them,
// which is why looping tests read back() or compare against a count taken before the call.
class Listeners : public contracts::Analytics,
                  public contracts::Quests,
                  public contracts::Achievements,
                  public contracts::CloudSave,
                  public contracts::StreetKitchen {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    events.push_back(name);
    // The spend's name is held in a static of Global, not in the event, so it is copied while the
    // event is being sent. Read at the end of a test, the static would show one name at most, not
    // the name that went with each spend.
    if (name == contracts::AnalyticsEventName::currency_sunk) sinkNames.push_back(Global::currencySunkNameForSwrve);
  }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sunk);
    sunkItems.push_back(report.name.value_or("<none>"));
  }
  // A name made from the number alone lets a test write the expected sink name itself: street 2
  // gives "street2", as in "special_item.street2.churros.during_gameplay".
  std::string GetCityNameBasedOnID(int cityID) override { return "street" + std::to_string(cityID); }
  // Only the sub type is kept, as a plain number; the quest type and the amount are dropped, so no
  // test here can check them.
  void OnEventForQuest(contracts::e_QUEST_TYPE, contracts::e_QUEST_SUB_TYPE subType, int value, int) override {
    quests.push_back(static_cast<int>(subType));
  }
  void SaveAllDataToCloud() override { ++cloudSaves; }
  // Enabling and disabling share one list, so it shows their order too: {false, true} means the
  // collider was switched off first and given back afterwards.
  void EnableDustBinCollider() override { dustBin.push_back(true); }
  void DisableDustBinCollider() override { dustBin.push_back(false); }
  void EnableDessertTrayCollider() override { ++trayColliders; }
  // Both kitchen buttons are null unless a test sets them, so the code under test also runs
  // against a kitchen that has no refill buttons to hide.
  engine::GameObject* refillSpecialItem() override { return kitchenRefill; }
  engine::GameObject* refillSpecialItem2() override { return kitchenRefill2; }

  std::vector<contracts::AnalyticsEventName> events;
  std::vector<std::string> sinkNames;
  std::vector<std::string> sunkItems;  // the item each spend report names
  std::vector<int> quests;
  std::vector<bool> dustBin;
  // Counts over the whole test, so a looping test has to subtract the value it read before its own
  // refill.
  int trayColliders = 0;
  int cloudSaves = 0;
  engine::GameObject* kitchenRefill = nullptr;
  engine::GameObject* kitchenRefill2 = nullptr;
};

// A tutorial that is present but does nothing by itself: the state the game code asks for sits in
// plain fields which a test sets beforehand, and the lessons shown or hidden are listed in call
// order. Showing a lesson changes neither playing nor current, so a test that needs a lesson in
// progress sets both by hand.
class TutorialRecorder : public contracts::Tutorial {
 public:
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override { shown.push_back(id); }
  void HideInGameOnBoarding(InGameBoardingIDs id) override { hidden.push_back(id); }
  float timeBeforeOnBoarding() override { return heldSince; }
  void set_disableTimer(bool value) override { disableTimer_ = value; }
  bool disableTimer() override { return disableTimer_; }

  bool playing = false;
  bool disableTimer_ = false;
  // Handed out as timeBeforeOnBoarding; the ran-out lesson's test sets it to the engine's current
  // time, as if the lesson had begun holding the level at that moment.
  float heldSince = 0;
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  std::vector<InGameBoardingIDs> shown;
  std::vector<InGameBoardingIDs> hidden;
};

// A product record whose unlock price tells which record was read (10 +
// the record's index) and whose name is its street and index.
ProductUpgrade Product(int street, int index) {
  ProductUpgrade row;
  row.productName = "P" + std::to_string(street) + "_" + std::to_string(index);
  row.productID = index;
  row.maxUpgradeLevel = 3;
  // Entry 0 is the unlock price and differs by one gem from record to record, so record 2 costs 12
  // and record 5 costs 15. A test can therefore work out the record from the gems paid by
  // subtracting 10.
  row.upgradeCostGolds = {10 + index, 50, 60, 70};
  row.upgradeCostCoins = {0, 100, 200, 300};
  return row;
}

// The purchases work on statics (wallet, stocks, product records, pause guard) that outlive a
// test, so the fixture resets them both before and after each one. The recorders are members built
// with the fixture, not in SetUp, so they survive a TearDown and SetUp that a test runs by itself.
class RefillsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    // A new in-memory store for each SetUp: flags that one test saves, such as the refilled-once
    // ones, cannot reach the next through the preferences.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    SetAs<contracts::Analytics>();
    SetAs<contracts::Quests>();
    SetAs<contracts::Achievements>();
    SetAs<contracts::CloudSave>();
    SetAs<contracts::StreetKitchen>();
    engine().SetService<contracts::Tutorial>(tutorial);
    // Every slot starts empty and the loop below fills streets 0 to 20 with six rows each, indices
    // 0 to 5; record 5 is the highest any table here expects. Streets from 21 on keep no product
    // rows, which the refusal cases rely on.
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kStreetSlots, ProductUpgradePerCity{});
    for (int street = 0; street <= 20; ++street) {
      std::vector<ProductUpgrade> rows;
      for (int i = 0; i < 6; ++i) rows.push_back(Product(street, i));
      UpgradeManager::productUpgradePerCity[static_cast<size_t>(street)].productUpgrade = rows;
    }
  }
  // The statics are reset after the engine has come down, so whatever the teardown itself still
  // writes to them is cleared as well.
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
  }
  template <class T>
  void SetAs() {
    // The cast moves to one of the base contracts and shares ownership, so the engine and the
    // fixture hold the same recorder and a test sees what the services were told.
    engine().SetService<T>(std::static_pointer_cast<T>(listeners));
  }
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    SpecialItemLimits::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    InGameState::ResetForTests();
    MenuSystem::ResetForTests();
    LevelPauseGuard::ResetForTests();
    // Several tests stop the clock on purpose; without this a time scale of 0 would carry over and
    // the next test would start paused.
    engine::Time::set_timeScale(1.0f);
  }

  // The level screen with its refill popup, price text, anchor and plus
  // button, and the host showing it (screen state 4).
  void InLevel() {
    auto* host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    Step();  // the host's first frame, which picks its own first screen
    // Has to come after the frame above: the screen the host picks for itself there would
    // overwrite a state set earlier, and the refill code would then not find the level showing.
    host->currentStateID = StateID::InGameState;
    level = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
    level->refillPopup = engine::GameObject::Create("Refill_Popup");
    // Starts hidden, so a test that finds the popup active knows the code under test opened it.
    level->refillPopup->SetActive(false);
    auto* anchor = engine::GameObject::Create("RefillPopupPos");
    // An offset other than zero, so the popup test can tell that the popup was really moved to the
    // anchor: it expects x to be 40.
    anchor->transform()->set_localPosition({40, 50, 0});
    level->refillPopupPos = anchor->transform();
    level->refillButtonGemCostText = engine::GameObject::Create("GemCost")->AddComponent<engine::ui::Text>();
    level->refillSpecialItem2 = engine::GameObject::Create("CheeseCakeRefillButton");
  }
  static int Gems() { return GameManagerWallet::TG(); }
  // Follows the pointer without a check, so it is meant for streets 0 to 20 and indices 0 to 5,
  // the records SetUp creates. It returns a reference because tests change upgradeLevel through
  // it.
  static ProductUpgrade& Record(int street, int index) { return *UpgradeManager::Product(street, index); }

  std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
  std::shared_ptr<TutorialRecorder> tutorial = std::make_shared<TutorialRecorder>();
  // Null until InLevel runs; tests that skip InLevel exercise the purchases without a level
  // screen.
  InGameState* level = nullptr;
};

// ------------------------------------------------------------------ the unlock

// Every street and index the rows pass: which record's price is paid and
// which dessert opens; the price 10 + record tells a wrong record apart.
TEST_F(RefillsTest, TheUnlockPaysTheRecordOfItsStreetAfterTheIndexRemaps) {
  struct Case {
    int street, index, record;
    const char* label;
  };
  // The record differs from the index just where a remap applies: street 1 sends index 5 to record
  // 2, streets 6 and 15 send index 2 to record 0, street 17 sends index 4 to record 0 and street
  // 18 sends index 0 to record 2. The label is the item name the spend report must carry.
  const std::vector<Case> cases = {
      {0, 5, 5, "Loc1_CheeseCake"},       {1, 5, 2, "Loc2_ChocolateTruffle"}, {3, 2, 2, "Loc4_Donut"},
      {6, 2, 0, "Loc7_BBQKeyLimePie"},    {7, 0, 0, "Loc8_DanishPastry"},     {8, 3, 3, "Loc9_Cupcake"},
      {10, 5, 5, "Loc11_FortuneCookies"}, {13, 4, 4, "Loc14_TresLechesCake"}, {15, 2, 0, "Loc16_RamenMochi"},
      {17, 4, 0, "Loc18_TandoorHalwa"},   {18, 0, 2, "Loc19_PapyaCream"},     {19, 3, 3, "Loc19_CPBrownie"},
      {20, 2, 2, "Loc20_CheeseCake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street) + " index " + std::to_string(c.index));
    Global::cityID = c.street;
    // Set anew in each pass, so the gems missing afterwards are the price of this unlock alone.
    GameManagerWallet::set_TG(100);
    SpecialItems::UnlockSpecialItems(c.index);
    // For street 6 with index 2 the record is 0, the price 10 and the balance left 90. Had the
    // index been used as the record, the price would be 12 and the balance 88.
    EXPECT_EQ(Gems(), 100 - (10 + c.record));
    const SpecialItemStreet* tray = SpecialItemStreet::For(c.street);
    EXPECT_TRUE(tray->unlocked());
    // A fresh unlock comes with a starting stock of 3, less than a full tray.
    EXPECT_EQ(tray->count(), 3);
    EXPECT_EQ(listeners->sunkItems.back(), c.label);
    // The name is built from the street and the product name of the record paid for, not of the
    // index passed in: street 6 with index 2 gives "special_item.street6.P6_0.outside_gameplay".
    EXPECT_EQ(listeners->sinkNames.back(), "special_item.street" + std::to_string(c.street) + ".P" +
                                               std::to_string(c.street) + "_" + std::to_string(c.record) +
                                               ".outside_gameplay");
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), static_cast<int>(cases.size()));
}

// A combination no row passes, or an item already unlocked (a second tap),
// is refused before any payment.
TEST_F(RefillsTest, AnUnlockThatSellsNothingChargesNothing) {
  struct Case {
    int street, index;
  };
  GameManagerWallet::set_TG(100);
  // Street 0 sells at indices 4 and 5 only, streets 6 and 2 at index 2 only, and streets 21 and 24
  // at none, so all five calls must leave the wallet at 100.
  for (const Case& c : std::vector<Case>{{0, 3}, {6, 0}, {2, 5}, {21, 2}, {24, 2}}) {
    Global::cityID = c.street;
    SpecialItems::UnlockSpecialItems(c.index);
  }
  Global::cityID = 2;
  SpecialItems::UnlockSpecialItems(2);
  // The same call again, now with the item unlocked; the wallet still holds 88, so it is the
  // unlocked state that refuses it and not a lack of gems.
  SpecialItems::UnlockSpecialItems(2);
  EXPECT_EQ(Gems(), 100 - 12) << "one unlock paid";
  // The single event also proves that the five refused combinations above reported nothing.
  EXPECT_EQ(listeners->events.size(), 1u) << "one currency_sunk";
}

TEST_F(RefillsTest, TheFirstStreetsItemsUnlockWithTheirOwnStockAndLesson) {
  Global::cityID = 0;
  Global::set_SI_1_Count(6);
  Global::set_SI_2_Count(0);
  // The prices of records 4 and 5 on this street, 29 gems in all, so the second unlock is paid
  // with exactly what the first one leaves.
  GameManagerWallet::set_TG(14 + 15);
  SpecialItems::UnlockSpecialItems(4);
  EXPECT_EQ(Global::IsSpecialItem_1_Unlocked(), 1);
  EXPECT_EQ(Global::SI_1_Count(), 6) << "the bruschetta keeps its saved stock";
  // In front of :: the compiler looks up only namespaces and types, so Step here is the alias for
  // the lesson ids from the top of the namespace, while Step(2) elsewhere calls the fixture's
  // method that advances frames.
  EXPECT_EQ(tutorial->shown.back(), Step::youCanServeBruschettaUI);

  // The recorder does not end a lesson by itself, so the first one is closed by hand, and marked
  // as done below, before the second unlock brings its own.
  tutorial->playing = false;
  Global::set_isBruschettaOnBoardingDone(true);
  SpecialItems::UnlockSpecialItems(5);
  // Unlike the first item, which kept its saved 6, the second one goes from 0 to the starting
  // stock of 3.
  EXPECT_EQ(Global::SI_2_Count(), 3);
  EXPECT_EQ(tutorial->shown.back(), Step::onceCheeseCakeMsgUI);
  EXPECT_EQ(Gems(), 0) << "a balance equal to the price is enough";
  // Each unlock reports the same two sub types in the same order, so two unlocks give the pair
  // twice.
  EXPECT_EQ(listeners->quests, (std::vector<int>{12, 14, 12, 14}));
}

TEST_F(RefillsTest, AnUnlockShortOfGemsChangesNothingButTheStoresNeeds) {
  Global::cityID = 9;
  GameManagerWallet::set_TG(12);
  SpecialItems::UnlockSpecialItems(3);
  EXPECT_EQ(Gems(), 12);
  EXPECT_FALSE(SpecialItemStreet::For(9)->unlocked());
  EXPECT_EQ(Global::packType, PackType::GemsPack);
  // Record 3 costs 13 gems and the wallet holds 12, so the store is told that exactly one is
  // missing, not the whole price.
  EXPECT_EQ(Global::amountNeeded, 1);
  // The tag is the product name followed by an underscore; it tells the store which purchase sent
  // the player there.
  EXPECT_EQ(Global::ctaSource, "P9_3_");
  EXPECT_TRUE(listeners->events.empty());
}

// ------------------------------------------------------------------ refills

// Each street's price array at its record's level: the price paid, the tray
// filled to its maximum and the street's refilled-once flag.
TEST_F(RefillsTest, ARefillPaysThePriceOfTheRecordsLevelAndFillsTheTray) {
  struct Case {
    int street, record, level, price, full;
    // Null for a street that is not expected to set a refilled-once flag; the check is skipped
    // there.
    const char* flag;
    bool trayCollider;  // the kitchen's dessert tray is given back its collider
  };
  // The level picks the entry of the street's price array. Street 15 at level 1 is the dearest
  // with 10 gems, and street 18 is the one whose full tray holds 4 instead of 8.
  const std::vector<Case> cases = {
      {0, 5, 3, 3, 8, "refilledOnceSI2", false},
      {1, 2, 1, 3, 8, "refilledOnceChocolateTruffle", false},
      {6, 0, 2, 3, 8, "refilledOnceBBQ_KeyLime", true},
      {9, 3, 2, 3, 8, "refilledOnceCakePop", false},
      {11, 2, 0, 3, 8, "cherryBakewellTarts", false},
      {15, 0, 1, 10, 8, "refilledOnceRamen_Mochi", true},
      {18, 2, 2, 4, 4, nullptr, true},
      {20, 2, 1, 4, 8, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    const int trayCollidersBefore = listeners->trayColliders;
    Global::cityID = c.street;
    Record(c.street, c.record).upgradeLevel = c.level;
    const SpecialItemStreet* tray = SpecialItemStreet::For(c.street);
    // One item left: below the maximum of every street in the table, since a full tray would
    // refuse the refill and cost nothing.
    tray->set_count(1);
    // Covers the highest price in the table, so no case can end as a shortage. On street 15 the
    // refill leaves 10 of the 20 gems and takes the tray from 1 to 8.
    GameManagerWallet::set_TG(20);
    // The quoted price and the price taken are checked separately, so the popup cannot show one
    // amount while the refill charges another.
    EXPECT_EQ(SpecialItems::RefillPrice(c.street), c.price);
    // Takes no argument: the street comes from Global::cityID, which must be set before the call.
    SpecialItems::RefillSpecialItem2();
    EXPECT_EQ(Gems(), 20 - c.price);
    EXPECT_EQ(tray->count(), c.full);
    if (c.flag) {
      EXPECT_TRUE(SpecialItems::RefilledOnce(c.flag));
    }
    EXPECT_EQ(listeners->trayColliders - trayCollidersBefore, c.trayCollider ? 1 : 0);
  }
  EXPECT_FALSE(SpecialItems::RefilledOnce(SpecialItems::kRefilledOnceSI1)) << "no refill sets it";
}

TEST_F(RefillsTest, AnAlmostFullTrayCostsTheSameAndAFullOneNothing) {
  Global::cityID = 2;
  // One short of the full 8, so the single missing item costs the whole 3 gems; the price does not
  // shrink with the number of items added.
  Global::set_ChurrosCount(7);
  GameManagerWallet::set_TG(3);
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Global::ChurrosCount(), 8);
  EXPECT_EQ(Gems(), 0) << "a balance equal to the price refills";
  // The wallet is topped up so that the refusal below can only come from the full tray and not
  // from missing gems.
  GameManagerWallet::set_TG(10);
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Gems(), 10) << "a full tray is not refilled again";
  // The total is still 2 after both calls, so the refused second refill reported nothing.
  EXPECT_EQ(listeners->events.size(), 2u) << "currency_sunk and special_item_purchased, once";
  // A refill's sink name carries the dessert's own name, churros, where an unlock's carries the
  // product name of the record.
  EXPECT_EQ(listeners->sinkNames, (std::vector<std::string>{"special_item.street2.churros.during_gameplay"}));
}

TEST_F(RefillsTest, ALevelWithoutAPriceOrAStreetWithoutADessertIsRefused) {
  Global::cityID = 4;
  Record(4, 2).upgradeLevel = 3;  // the array covers levels 0 to 2
  Global::set_CookiesCount(0);
  // More than any price in these tests, so an unchanged wallet means a refusal for want of a price
  // and not a shortage.
  GameManagerWallet::set_TG(50);
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(Global::CookiesCount(), 0);
  Global::cityID = 24;
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Gems(), 50);
  // An empty result and not 0, so a caller can tell a street without a refill price from one that
  // would refill for nothing.
  EXPECT_EQ(SpecialItems::RefillPrice(24), std::nullopt);
}

// The shipped game data of every street: a dessert's product record never
// rises above a level its street's refill prices cover, or its tray could no
// longer be refilled once upgraded.
TEST(ShippedRefills, EveryDessertLevelOfEveryStreetHasARefillPrice) {
  const std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  // Must stop the test here, since the text is dereferenced on the next line.
  ASSERT_TRUE(text);
  const engine::JsonNode data = engine::JsonNode::Parse(*text);
  for (int street = 0; street < static_cast<int>(UpgradeManager::keyName.size()); ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    const SpecialItemInfo* info = SpecialItemInfo::For(street);
    ASSERT_NE(info, nullptr);
    const std::vector<ProductUpgrade> rows =
        UpgradeCatalogueData::ReadProducts(data, UpgradeManager::keyName[static_cast<size_t>(street)]);
    // Checked before the row is indexed; a record number past the end would read outside the
    // vector.
    ASSERT_LT(static_cast<size_t>(info->productRecord), rows.size()) << "the street has no dessert row";
    const ProductUpgrade& dessert = rows[static_cast<size_t>(info->productRecord)];
    // Levels count from 0, so the highest level must be strictly below the number of prices: a
    // dessert that goes up to level 2 needs at least three of them.
    EXPECT_LT(static_cast<size_t>(dessert.maxUpgradeLevel), info->refillCost->size()) << dessert.productName;
  }
}

TEST_F(RefillsTest, TheRemoteRefillPricesAreTakenOnlyWhenUsable) {
  // Three prices for levels 0 to 2; with the record at level 1 the second one, 4, applies at once.
  EXPECT_TRUE(SpecialItemLimits::SetRefillCosts(9, {2, 4, 6}));
  Record(9, 3).upgradeLevel = 1;
  EXPECT_EQ(SpecialItems::RefillPrice(9), 4);
  // One negative price rejects the whole array. None of it is stored, so the last line still finds
  // 4; storing the other entries would have changed the prices for levels 0 and 2 only.
  EXPECT_FALSE(SpecialItemLimits::SetRefillCosts(9, {1, -2, 3}));
  EXPECT_FALSE(SpecialItemLimits::SetRefillCosts(0, {1, 2, 3}));
  // Streets 0 and 22 accept no remote prices even when the numbers themselves are usable.
  EXPECT_FALSE(SpecialItemLimits::SetRefillCosts(22, {1, 2, 3}));
  EXPECT_EQ(SpecialItems::RefillPrice(9), 4);
}

// On the upgrade screen (no level screen) a refill neither pauses nor fills.
TEST_F(RefillsTest, ARefillOutsideALevelChangesStockAndWalletOnly) {
  Global::cityID = 0;
  Global::set_SI_2_Count(2);
  GameManagerWallet::set_TG(5);
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Global::SI_2_Count(), 8);
  // Street 0 at level 0 charges 1 gem, and the stock goes from 2 to the full 8.
  EXPECT_EQ(Gems(), 4);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The guard arms itself on a shortage in a level; outside one there is no paused level to give
  // back, so it must stay idle.
  EXPECT_FALSE(LevelPauseGuard::Armed());
}

// ------------------------------------------------------------------ the popup and the shortage in a level

TEST_F(RefillsTest, ThePopupShowsTheStreetsPriceAndTakesTheDustBinOutOfTouch) {
  InLevel();
  Global::cityID = 9;
  // The price shown follows the level of the record: 3 gems at level 2, with the price text
  // written as a bare number.
  Record(9, 3).upgradeLevel = 2;
  SpecialItems::EnableRefillPopupForSpecialItem2();
  EXPECT_TRUE(level->refillPopup->activeSelf());
  EXPECT_EQ(level->refillPopup->transform()->localPosition().x, 40.0f);
  EXPECT_EQ(level->refillButtonGemCostText->text(), "3");
  // Only the switching off has been reported so far. The collider stays off for as long as the
  // popup is open.
  EXPECT_EQ(listeners->dustBin, (std::vector<bool>{false}));

  Global::set_CakePopCount(0);
  // Exactly the price shown, with an empty tray, so the refill goes through and its closing of the
  // popup can be observed.
  GameManagerWallet::set_TG(3);
  SpecialItems::RefillSpecialItem2();
  EXPECT_FALSE(level->refillPopup->activeSelf()) << "the refill closes the popup";
  EXPECT_EQ(listeners->dustBin, (std::vector<bool>{false, true}));
}

// Regression: a shortage in a level paused it for good where no store or
// popup came to give it back.
TEST_F(RefillsTest, AShortageInALevelPausesItOnlyUntilNothingHoldsItAnyMore) {
  InLevel();
  Global::cityID = 0;
  Global::set_SI_2_Count(0);
  GameManagerWallet::set_TG(0);
  SpecialItems::RefillSpecialItem2();
  // The level stops as soon as the shortage is found, before any frame runs.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Global::SI_2_Count(), 0);
  // Nothing in this test opens a store or a popup, so within these frames the guard finds no
  // reason to hold the level and lets the clock run again. The frames advance although the time
  // scale is 0.
  Step(2);
  // The host has stayed on the level screen throughout, so the clock was released without a change
  // of screen.
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(LevelPauseGuard::Armed());
}

// While the ran-out-of-cheesecake lesson holds the level, a refill tap ends
// the lesson first, also when the gems then fall short.
TEST_F(RefillsTest, TheRanOutLessonEndsAtTheRefillTapEvenWhenGemsFallShort) {
  InLevel();
  auto* customers = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
  customers->startTime = 2.0f;
  Global::cityID = 0;
  Global::set_SI_2_Count(0);
  GameManagerWallet::set_TG(0);
  tutorial->playing = true;
  // The one lesson step that a refill tap is allowed to end; the last part of the test shows that
  // another step blocks the refill instead.
  tutorial->current = Step::ranOutOfCheeseCakes;
  tutorial->heldSince = engine::Time::time();
  // The lesson's own hold on the level. The tap has to give it back before the shortage takes its
  // own, or the two could not be told apart later.
  engine::Time::set_timeScale(0);

  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(tutorial->hidden, (std::vector<InGameBoardingIDs>{Step::ranOutOfCheeseCakes}));
  EXPECT_FALSE(tutorial->playing);
  // The time scale is 0 both before and after the tap, so this flag and the hidden list are what
  // prove that the lesson ended in between.
  EXPECT_TRUE(Global::isRanOutOfCheeseOnBoardingDone());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the shortage pauses again";
  // With the lesson gone the shortage's pause is the only one left, and the guard releases it
  // after a few frames.
  Step(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Any other lesson step stops a refill silently.
  tutorial->playing = true;
  tutorial->current = Step::youCanServeCheeseCakeUI;
  // Enough gems for a refill, so the unchanged wallet and stock below come from the lesson and not
  // from a shortage.
  GameManagerWallet::set_TG(10);
  SpecialItems::RefillSpecialItem2();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Global::SI_2_Count(), 0);
}

// Every street and every row index 0 to 6: the record whose price the unlock
// pays (-1: refused, nothing paid), as the unlock buttons did before the
// streets' row indices became data of the dessert table.
TEST_F(RefillsTest, EveryStreetsRowIndicesUnlockTheRecordTheyDidBefore) {
  struct Row {
    int street;
    // One entry for each row index from 0 to 6. Index 6 lies beyond the six records SetUp makes,
    // yet streets 17 and 18 still sell at it, because they map every index to one record.
    std::array<int, 7> record;
  };
  const Row rows[] = {
      {0, {-1, -1, -1, -1, 4, 5, -1}},    {1, {-1, -1, 2, -1, -1, 2, -1}},    {2, {-1, -1, 2, -1, -1, -1, -1}},
      {3, {-1, -1, 2, -1, -1, -1, -1}},   {4, {-1, -1, 2, -1, -1, -1, -1}},   {5, {-1, -1, 2, -1, -1, -1, -1}},
      {6, {-1, -1, 0, -1, -1, -1, -1}},   {7, {0, -1, -1, -1, -1, -1, -1}},   {8, {-1, -1, -1, 3, -1, -1, -1}},
      {9, {-1, -1, -1, 3, -1, -1, -1}},   {10, {-1, -1, -1, -1, -1, 5, -1}},  {11, {-1, -1, 2, -1, -1, -1, -1}},
      {12, {-1, -1, 2, -1, -1, -1, -1}},  {13, {-1, -1, -1, -1, 4, -1, -1}},  {14, {-1, -1, 2, -1, -1, -1, -1}},
      {15, {-1, -1, 0, -1, -1, -1, -1}},  {16, {0, -1, -1, -1, -1, -1, -1}},  {17, {0, 0, 0, 0, 0, 0, 0}},
      {18, {2, 2, 2, 2, 2, 2, 2}},        {19, {-1, -1, -1, 3, -1, -1, -1}},  {20, {-1, -1, 2, -1, -1, -1, -1}},
      {21, {-1, -1, -1, -1, -1, -1, -1}}, {22, {-1, -1, -1, -1, -1, -1, -1}}, {23, {-1, -1, -1, -1, -1, -1, -1}},
      {24, {-1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Row& row : rows)
    for (int index = 0; index < static_cast<int>(row.record.size()); ++index) {
      SCOPED_TRACE("street " + std::to_string(row.street) + " index " + std::to_string(index));
      // The fixture is rebuilt for every cell: an unlock stays in the statics, and the second
      // accepted index of a street, such as 5 after 2 on street 1, would otherwise be refused as
      // already unlocked.
      TearDown();
      SetUp();
      Global::cityID = row.street;
      GameManagerWallet::set_TG(100);
      SpecialItems::UnlockSpecialItems(index);
      const int paid = 100 - Gems();
      // The cheapest record costs 10, so a payment of 0 can only mean a refusal. Street 15 with
      // index 2 pays 10, which gives record 0; street 0 with index 5 pays 15, which gives record
      // 5.
      EXPECT_EQ(paid == 0 ? -1 : paid - 10, row.record[static_cast<size_t>(index)]);
    }
}

// The popup over each street's kitchen hides the kitchen's own refill button
// on the churros street and the pizza kitchen's second one on the truffle
// street; every tray ships holding 8 but the papaya cream's 4.
TEST_F(RefillsTest, EachStreetsPopupHidesItsKitchensSpareRefillButtonAndTraysShipFull) {
  InLevel();
  for (int street = 0; street <= 20; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    // New buttons for each street, since one hidden by an earlier pass would stay hidden and spoil
    // the check for the streets after it.
    auto* first = engine::GameObject::Create("RefillButton");
    auto* second = engine::GameObject::Create("RefillButton2");
    listeners->kitchenRefill = first;
    listeners->kitchenRefill2 = second;
    Global::cityID = street;
    SpecialItems::EnableRefillPopupForSpecialItem2();
    // Every other street leaves this button alone; the churros street is number 2, and the truffle
    // street, number 1, hides the second button instead.
    EXPECT_EQ(first->activeSelf(), street != 2) << "the kitchen's refill button";
    EXPECT_EQ(second->activeSelf(), street != 1) << "the kitchen's second refill button";
    // Reads the limit through the street's pointer without changing it, so this is the maximum a
    // refill would fill up to with no remote value applied.
    EXPECT_EQ(*SpecialItemInfo::For(street)->maxCount, street == 18 ? 4 : 8);
  }
}

}  // namespace

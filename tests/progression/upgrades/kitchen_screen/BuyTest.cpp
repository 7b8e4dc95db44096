// Buying a kitchen level: the purchase edge cases as one table (what is
// paid, what is refused and how the store is offered), what a purchase
// reports to analytics and to the other listeners (once each), and that
// the payment and the new level reach the store together.

#include "KitchenScreenTestSupport.h"

namespace kitchentest {
namespace {

using contracts::AnalyticsEventName;

// Adds nothing to the kitchen fixture. Several tables below call TearDown and SetUp themselves to
// give each case a fresh start.
class BuyTest : public KitchenScreenTest {};

// Each case makes one click and then compares the wallet, the level, the experience, the store
// offer and the listeners' counts, so a refusal has to leave all of them as they were, apart from
// the offer.
TEST_F(BuyTest, APurchasePaysOnlyWhatThePlayerHasAndRefusesBadPrices) {
  struct Case {
    const char* what;
    Kind kind;
    int row;
    int coins, gems;            // the wallet
    // Indexed by the level being bought, so {0, -500, 0, 0} prices level 1 at -500, while {0} has
    // no entry for level 1 at all.
    std::vector<int> coinData;  // replaces the item's coin prices when not empty
    bool bought;
    int coinsAfter, gemsAfter;
    bool toStore;  // the store button shows
    PackType pack;
    // The shortfall: a price of 150 less the 100 coins held gives 50.
    int amountNeeded;
    int storePage;
  };
  // The pasta street: ingredient 0 (Pasta) costs 120 coins, appliance 1
  // (Red Sauce Pans) 250 coins; their second levels also cost gems.
  const Case cases[] = {
      {"enough coins", Kind::Ingredient, 0, 1000, 0, {}, true, 880, 0, false, PackType::CoinsPack, 0, 0},
      {"exactly enough", Kind::Appliance, 1, 250, 0, {}, true, 0, 0, false, PackType::CoinsPack, 0, 0},
      {"100 coins for 150", Kind::Product, 0, 100, 0, {}, false, 100, 0, true, PackType::CoinsPack, 50, 0},
      {"a free level", Kind::Ingredient, 0, 0, 0, {0, 0, 0, 0}, true, 0, 0, false, PackType::CoinsPack, 0, 0},
      // A negative price is never paid out to the player.
      {"a negative price", Kind::Ingredient, 0, 10, 0, {0, -500, 0, 0}, false, 10, 0, false, PackType::CoinsPack, 0, 0},
      {"no price for the level", Kind::Ingredient, 0, 10, 0, {0}, false, 10, 0, false, PackType::CoinsPack, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A level or an offer left by one case would change the next. The test framework has already
    // run SetUp once and will run TearDown at the end, so the extra pair keeps the two balanced.
    TearDown();
    SetUp();
    if (!c.coinData.empty()) {
      // Replacement prices are applied to ingredients alone; a case of another kind that fills
      // coinData would need its own branch here.
      if (c.kind == Kind::Ingredient) UpgradeManager::Ingredient(0, c.row)->upgradeCostCoins = c.coinData;
    }
    Wallet(c.coins, c.gems);
    Enter();
    // Read before the click, because the checks below expect this level, or one more after a
    // purchase.
    const int level = Level(c.kind, 0, c.row);
    const int xpBefore = PlayerExperience::PX();
    if (c.kind == Kind::Appliance) screen->OnApplianceBuyClick(c.row);
    if (c.kind == Kind::Ingredient) screen->OnIngredientsBuyClick(c.row);
    if (c.kind == Kind::Product) screen->OnProductsBuyClick(c.row);
    EXPECT_EQ(GameManagerWallet::TC(), c.coinsAfter);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_EQ(Level(c.kind, 0, c.row), level + (c.bought ? 1 : 0));
    // The level slot is checked as well as the level above, so a purchase that raised just one of
    // them fails.
    EXPECT_EQ(*UpgradeManager::KitchenLevelSlot(c.kind, 0, c.row), level + (c.bought ? 1 : 0));
    // One experience point for paying, and the level's reward.
    const int reward = c.kind == Kind::Appliance    ? UpgradeManager::Appliance(0, c.row)->xpRewarded[1]
                       : c.kind == Kind::Ingredient ? UpgradeManager::Ingredient(0, c.row)->xpRewarded[1]
                                                    : UpgradeManager::Product(0, c.row)->xpRewarded[1];
    // The reward is entry 1 because the cases buy level 1. A refused purchase must give 0, without
    // even the point for paying.
    EXPECT_EQ(PlayerExperience::PX() - xpBefore, c.bought ? 1 + reward : 0);
    // A negative or absent price is refused without a store offer; being short of coins is the one
    // refusal here that shows the button.
    EXPECT_EQ(Self(screen->storeOkButton), c.toStore);
    if (c.toStore) {
      // Compared only when the store is offered; in the other cases the pack and amount columns
      // are fillers.
      EXPECT_EQ(Global::packType, c.pack);
      EXPECT_EQ(Global::amountNeeded, c.amountNeeded);
      // Holds for the one case that gets here, product 0, whose name is Coffee. Another case that
      // leads to the store would need its own expected text.
      EXPECT_EQ(Global::ctaSource, "Coffee_");
    }
    EXPECT_EQ(listeners->Event(AnalyticsEventName::currency_sunk), c.bought ? 1 : 0);
    EXPECT_EQ(listeners->cloudSaves, c.bought ? 1 : 0);
    // One purchase sends two quest events, while a refusal sends none.
    EXPECT_EQ(listeners->quests.size(), c.bought ? 2u : 0u);
  }
}

TEST_F(BuyTest, ShortOfGemsOrOfBothTheStoreIsOfferedOnItsPage) {
  struct Case {
    const char* what;
    Kind kind;
    int coins, gems;
    PackType pack;
    // With 0 gems against a price of 2 the amount is 2. A combo offer leaves it at 0, although 10
    // coins against 400 are 390 short.
    int amountNeeded;
  };
  // Level 2 of the pasta (400 coins, 2 gems) and of the red sauce pans (700 coins, 4 gems).
  const Case cases[] = {
      {"gems short by 2", Kind::Ingredient, 1000, 0, PackType::GemsPack, 2},
      {"both short, an ingredient", Kind::Ingredient, 10, 0, PackType::Combo, 0},
      {"both short, an appliance", Kind::Appliance, 10, 0, PackType::Combo, 0},
  };
  // Each case starts from a fresh fixture, so the pack and the amount read below come from its own
  // click.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const int row = c.kind == Kind::Ingredient ? 0 : 1;
    // Starting at level 1 makes the next purchase level 2, the first that costs gems for these two
    // items.
    if (c.kind == Kind::Ingredient) UpgradeManager::Ingredient(0, 0)->upgradeLevel = 1;
    if (c.kind == Kind::Appliance) UpgradeManager::Appliance(0, 1)->upgradeLevel = 1;
    Wallet(c.coins, c.gems);
    Enter();
    if (c.kind == Kind::Ingredient)
      screen->OnIngredientsBuyClick(row);
    else
      screen->OnApplianceBuyClick(row);
    // Nothing is taken in part: with gems short, the 1000 coins stay whole although they would
    // cover the 400.
    EXPECT_EQ(GameManagerWallet::TC(), c.coins);
    EXPECT_EQ(GameManagerWallet::TG(), c.gems);
    EXPECT_EQ(Level(c.kind, 0, row), 1);
    EXPECT_EQ(Global::packType, c.pack);
    EXPECT_EQ(Global::amountNeeded, c.amountNeeded);
    EXPECT_TRUE(Self(screen->storeOkButton));
  }
}

// One purchase is followed through each report it makes, the currency report, the tracked event,
// the Firebase event, the quests, the cloud copy and the achievement checks, and their labels have
// to agree.
TEST_F(BuyTest, APurchaseIsReportedOnceWithItsLabels) {
  struct Case {
    const char* what;
    Kind kind;
    int row;
    int level;  // before
    // Expected twice: in the currency report and as speed_up_type in the tracked event.
    const char* sinkType;
    const char* upgradeName;
    // Appended to "upgrade.pasta" to form the full dotted label.
    const char* dottedEnd;
    const char* event;
    Global::ItemPurchaseType type;
  };
  // Labels count streets from 1, so street 0 is Loc1, and they carry the level reached, not the
  // one before. The same level is written as Lev2 in the upgrade name and as level_02 in the
  // dotted one.
  const Case cases[] = {
      {"the tomato sauce from level 1 to 2", Kind::Ingredient, 1, 1, "Ingredient_Upgrade", "Loc1_Tomato Sauce_Lev2",
       ".ingredient.Tomato Sauce.level_02", "ingredient_upgrade", Global::ItemPurchaseType::Ingredient},
      {"a product counts as an ingredient", Kind::Product, 0, 0, "Ingredient_Upgrade", "Loc1_Coffee_Lev1",
       ".ingredient.Coffee.level_01", "ingredient_upgrade", Global::ItemPurchaseType::Ingredient},
      {"an appliance goes by its row's name", Kind::Appliance, 2, 0, "Equipment_Upgrade", "Loc1_coffeeMachine_Lev1",
       ".equipment.coffeeMachine.level_01", "kitchen_upgrade", Global::ItemPurchaseType::Appliances},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Row(Kind::Appliance, 2).name = "coffeeMachine";
    // The starting level goes into the ingredient's record first and into the level slot two lines
    // down, so both agree before the screen is entered.
    if (c.kind == Kind::Ingredient) UpgradeManager::Ingredient(0, c.row)->upgradeLevel = c.level;
    UpgradeManager::UpdateUpgradeLevelIngredients(0);
    // Products and appliances start at 0 in this table, so for them this only writes the starting
    // level.
    if (int* slot = UpgradeManager::KitchenLevelSlot(c.kind, 0, c.row)) *slot = c.level;
    // Far more than the purchases cost, so no case turns into a store offer.
    Wallet(100000, 100);
    Enter();
    if (c.kind == Kind::Appliance) screen->OnApplianceBuyClick(c.row);
    if (c.kind == Kind::Ingredient) screen->OnIngredientsBuyClick(c.row);
    if (c.kind == Kind::Product) screen->OnProductsBuyClick(c.row);
    // Asserted rather than expected, since the lines below read entry 0.
    ASSERT_EQ(listeners->sunk.size(), 1u);
    EXPECT_EQ(listeners->sunk[0].sinkType, c.sinkType);
    EXPECT_EQ(listeners->sunk[0].upgradeName, c.upgradeName);
    EXPECT_EQ(listeners->sunk[0].dotted, std::string("upgrade.pasta") + c.dottedEnd);
    EXPECT_EQ(listeners->Firebase(AnalyticsEventName::n_item_purchase), 1);
    EXPECT_EQ(Global::itemPurchaseType, c.type);
    // The level reached: the tomato sauce goes from 1 to 2 and reports 2.
    EXPECT_EQ(listeners->sunk[0].level, c.level + 1);
    ASSERT_EQ(listeners->tracked.size(), 1u);
    EXPECT_EQ(listeners->tracked[0].first, c.event);
    // Read with at(), which throws on an absent key, so a label that was not sent fails the test
    // instead of reading as empty.
    const auto& p = listeners->tracked[0].second;
    EXPECT_EQ(p.at("street_id"), "1");
    EXPECT_EQ(p.at("ingredient_level"), std::to_string(c.level + 1));
    EXPECT_EQ(p.at("speed_up_type"), c.sinkType);
    EXPECT_EQ(p.at("currency_1_id"), "coins");
    // Compared with the currency report of the same purchase, so this proves that the two reports
    // agree; the figures themselves are pinned by the tomato test below.
    EXPECT_EQ(p.at("currency_1_amount"), std::to_string(listeners->sunk[0].coins));
    EXPECT_EQ(p.at("speed_up_currency_amount"), std::to_string(listeners->sunk[0].gems));
    EXPECT_EQ(listeners->quests.size(), 2u);
    // The second quest event tells the kind of purchase, and a product is filed under the
    // ingredients' sub type.
    EXPECT_EQ(listeners->quests[1].first,
              static_cast<int>(c.kind == Kind::Appliance ? contracts::e_QUEST_SUB_TYPE::Kitchen_Appliances
                                                         : contracts::e_QUEST_SUB_TYPE::Kitchen_Ingredents));
    EXPECT_EQ(listeners->cloudSaves, 1);
    // Counts calls, not purchases: a single purchase asks for ten checks.
    EXPECT_EQ(listeners->achievementChecks, 10);
  }
}

TEST_F(BuyTest, TheTomatoAtLevel2SinksCoinsOnly) {
  // Buying level 2 reads entry 2 of both lists: 300 coins and 0 gems. The 5 gems belong to level 3
  // and must not show up in the reports.
  UpgradeManager::Ingredient(0, 1)->upgradeCostCoins = {0, 150, 300, 1100};
  UpgradeManager::Ingredient(0, 1)->upgradeCostGolds = {0, 0, 0, 5};
  UpgradeManager::Ingredient(0, 1)->upgradeLevel = 1;
  *UpgradeManager::KitchenLevelSlot(Kind::Ingredient, 0, 1) = 1;
  // Exactly the price, so the purchase goes through without a coin to spare.
  Wallet(300, 0);
  Enter();
  screen->OnIngredientsBuyClick(1);
  // Sunktype is optional; value_or turns an unset one into a plain mismatch.
  EXPECT_EQ(Global::Sunktype.value_or(""), "Coins");
  EXPECT_EQ(Global::item_cost_coin, 300);
  EXPECT_EQ(Global::item_cost_gem, 0);
  EXPECT_EQ(listeners->tracked.at(0).second.at("currency_1_amount"), "300");
  // The gem amount is still sent when nothing was paid in gems, as the text "0".
  EXPECT_EQ(listeners->tracked.at(0).second.at("speed_up_currency_amount"), "0");
}

// Three purchases in a row: the event count must go 0, 1, 1. The third is a product, which shows
// that the kinds share one count of upgrades.
TEST_F(BuyTest, TheSecondUpgradeOfAPlayersLifeIsReportedOnce) {
  Wallet(100000, 100);
  Enter();
  screen->OnIngredientsBuyClick(0);
  EXPECT_EQ(listeners->Event(AnalyticsEventName::ftue_l1_second_upgrade_done), 0);
  screen->OnIngredientsBuyClick(1);
  EXPECT_EQ(listeners->Event(AnalyticsEventName::ftue_l1_second_upgrade_done), 1);
  screen->OnProductsBuyClick(0);
  EXPECT_EQ(listeners->Event(AnalyticsEventName::ftue_l1_second_upgrade_done), 1);
  EXPECT_EQ(Global::NumberOfUpgardesDoneThroughoutTheGame(), 3);
}

TEST_F(BuyTest, AMaxedItemCannotBeBoughtAgain) {
  UpgradeManager::Appliance(0, 0)->upgradeLevel = 2;  // the pasta plates stop at 2
  *UpgradeManager::KitchenLevelSlot(Kind::Appliance, 0, 0) = 2;
  // The wallet could pay for any level, so only the level cap can stop this purchase.
  Wallet(100000, 100);
  Enter();
  screen->OnApplianceBuyClick(0);
  EXPECT_EQ(GameManagerWallet::TC(), 100000);
  EXPECT_EQ(UpgradeManager::Appliance(0, 0)->upgradeLevel, 2);
}

TEST_F(BuyTest, OnThePizzaStreetRow5RaisesProduct2) {
  FixtureStreet(1, 6);
  Wallet(100000, 100);
  Enter(1);
  // Calls the upgrade itself instead of a buy click. Product 5 is checked too, so using the row
  // number directly as the product index would fail.
  screen->UpgradeProduct(5, -1, false);
  EXPECT_EQ(UpgradeManager::Product(1, 2)->upgradeLevel, 1);
  EXPECT_EQ(UpgradeManager::Product(1, 5)->upgradeLevel, 0);
}

TEST_F(BuyTest, APurchaseFliesItsExperienceStarsFromTheRowToTheExperience) {
  struct Case {
    const char* what;
    Kind kind;
    int row;
    bool onScreen;
    bool timerEnded;
    bool flies;
  };
  // In these cases an ingredient's or product's star depends on the kitchen screen being open,
  // even when a timer ended the install. For equipment the place does not matter: the purchase
  // sends the star and the end of the install does not.
  const Case cases[] = {
      {"an ingredient bought on the screen", Kind::Ingredient, 0, true, false, true},
      {"a product bought on the screen", Kind::Product, 0, true, false, true},
      {"an ingredient's install ending on the screen", Kind::Ingredient, 1, true, true, true},
      {"an ingredient's install ending on the level map", Kind::Ingredient, 1, false, true, false},
      {"equipment bought on the screen", Kind::Appliance, 2, true, false, true},
      {"equipment bought elsewhere", Kind::Appliance, 2, false, false, true},
      {"equipment's install ending", Kind::Appliance, 1, true, true, false},
  };
  // Done once, as this loop keeps one fixture for the whole table. Levels raised in one case stay
  // raised in the next, so the order of the cases matters.
  AddFlights();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wallet(100000, 100);
    Enter();
    // Leaves the kitchen after it was entered, so the upgrade below runs with another state
    // current.
    if (!c.onScreen) host->changeState(StateID::LevelSelectionState, false);
    // Brings down any star still flying from the case before or from the entry, so the list read
    // below holds only what this upgrade launched.
    LandAllStars();
    if (c.kind == Kind::Ingredient) screen->UpgradeIngrediant(c.row, 0, c.timerEnded);
    if (c.kind == Kind::Product) screen->UpgradeProduct(c.row, 0, c.timerEnded);
    if (c.kind == Kind::Appliance) screen->UpgradeAppliance(c.row, 0, c.timerEnded);
    const std::vector<Star> stars = StarsInTheAir();
    // Asserted because entry 0 is read next; it also rules out a second star for the same upgrade.
    ASSERT_EQ(stars.size(), c.flies ? 1u : 0u);
    if (!c.flies) continue;
    const engine::Vector3 from = Where(Row(c.kind, c.row).xpObject);
    const engine::Vector3 to = Where(screen->xpHUDTargetPos);
    // Only x and y are compared, with a small tolerance for floating-point positions.
    EXPECT_NEAR(stars[0].from.x, from.x, 0.01f);
    EXPECT_NEAR(stars[0].from.y, from.y, 0.01f);
    EXPECT_NEAR(stars[0].to.x, to.x, 0.01f);
    EXPECT_NEAR(stars[0].to.y, to.y, 0.01f);
  }
}

TEST_F(BuyTest, ThePizzaStreetsCoffeeMachineFromLevel2ChecksItsUpgradeMission) {
  struct Case {
    const char* what;
    int street, row, level;  // the level before the purchase
    bool checked;
  };
  // The mission check needs street 1, appliance 3 and a reached level of 2 or more. The last three
  // cases each break one of these conditions.
  const Case cases[] = {
      {"street 1, appliance 3 reaching level 2", 1, 3, 1, true},
      {"reaching level 3", 1, 3, 2, true},
      {"reaching level 1", 1, 3, 0, false},
      {"another appliance", 1, 2, 1, false},
      {"another street", 2, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set up again for each case, so the appliance starts from c.level and not from where the
    // previous purchase left it.
    FixtureStreet(c.street, 5, ItemSpec{.name = "", .level = c.level});
    // The fixture is not restarted in this loop, so the missions and the cost noted by the case
    // before are cleared by hand.
    listeners->pizzaMissions.clear();
    Global::upgradeCostForMission = 0;
    Wallet(100000, 100);
    Enter(c.street);
    screen->OnApplianceBuyClick(c.row);
    // Makes sure the purchase went through first; otherwise an empty mission list would prove
    // nothing in the unchecked cases.
    ASSERT_EQ(Level(Kind::Appliance, c.street, c.row), c.level + 1);
    if (c.checked) {
      ASSERT_EQ(listeners->pizzaMissions.size(), 1u);
      EXPECT_EQ(listeners->pizzaMissions[0].first, UpgradeMenuState::kPizzaUpgradeMission);
      // The amount is the same for both checked cases, whether level 2 or level 3 was reached.
      EXPECT_EQ(listeners->pizzaMissions[0].second, 4000);
    } else {
      EXPECT_TRUE(listeners->pizzaMissions.empty());
    }
  }
}

TEST_F(BuyTest, TheNewLevelIsSavedAndReadBackAfterARestart) {
  Wallet(1000, 0);
  Enter();
  screen->OnApplianceBuyClick(2);
  // The key is built by UpgradeManager itself, so the test does not depend on how it is spelled.
  const std::string key = UpgradeManager::LevelKey(Kind::Appliance, 0, 2);
  ASSERT_TRUE(store->Get(key).has_value());
  // A new run reads it.
  UpgradeManager::applianceUpgradeLevel.assign(UpgradeManager::kStreetZeroAppliances, 0);
  // The levels in memory were just set to 0, so the 1 expected below can only have come from the
  // store.
  UpgradeManager::LoadUpgradeLevel();
  EXPECT_EQ(*UpgradeManager::KitchenLevelSlot(Kind::Appliance, 0, 2), 1);
}

// A store that counts its commits, so a test can tell what one commit holds.
class CommitCountingStore final : public engine::PreferenceStore {
 public:
  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner.Get(key); }
  // Notes how many commits came before the write. Two writes with the same number had no commit
  // between them, so the next commit carries both.
  void Set(std::string_view key, engine::PreferenceValue value) override {
    inner.Set(key, std::move(value));
    writes.push_back({std::string(key), commits});
  }
  bool Has(std::string_view key) override { return inner.Has(key); }
  void Delete(std::string_view key) override { inner.Delete(key); }
  void DeleteAll() override { inner.DeleteAll(); }
  // Save and Commit each add one, so a flush by either route separates the writes before it from
  // those after.
  void Save() override { ++commits; }
  std::vector<std::string> Keys() override { return inner.Keys(); }
  void Commit() override { ++commits; }
  // The commit count when key was last written; -1 when it was not.
  int WrittenAt(const std::string& key) const {
    // The writes are kept in order, so the last match wins. For a key written at 0 and again at 2
    // the answer is 2.
    int at = -1;
    for (const auto& [k, c] : writes)
      if (k == key) at = c;
    return at;
  }
  engine::MemoryPreferenceStore inner;
  // Deleting a key does not remove its entries here; this is a log of writes, not the store's
  // content.
  std::vector<std::pair<std::string, int>> writes;
  int commits = 0;
};

TEST_F(BuyTest, ThePaymentAndTheNewLevelAreCommittedTogether) {
  auto counting = std::make_shared<CommitCountingStore>();
  // Swapped in before the wallet is filled and the screen entered, so their writes pass through
  // the counter too.
  engine().SetService<engine::PreferenceStore>(counting);
  engine::PlayerPrefs::ResetForTests();
  Wallet(1000, 0);
  Enter();
  // Every listener that might save runs after the purchase here; one that
  // commits must not split the two.
  struct CommittingCloud : contracts::CloudSave {
    // Saves at once when asked for a cloud copy. If that happened between the payment and the new
    // level, their commit numbers would differ.
    void SaveAllDataToCloud() override { engine::PlayerPrefs::Save(); }
  };
  engine().SetService<contracts::CloudSave>(std::make_shared<CommittingCloud>());
  // Taken after the setup, so a last write numbered below this was left from the setup and does
  // not belong to the purchase.
  const int before = counting->commits;
  screen->OnApplianceBuyClick(2);
  // 1000 less the price of 250: the purchase really happened, so both writes looked up below
  // should exist.
  ASSERT_EQ(GameManagerWallet::TC(), 750);
  const int levelAt = counting->WrittenAt(UpgradeManager::LevelKey(Kind::Appliance, 0, 2));
  ASSERT_GE(levelAt, before);
  std::string coinsKey;
  // Finds the store key of the coins through their catalogue name. With no matching entry,
  // WrittenAt would find no write and return -1, which the check below refuses.
  for (const GlobalCatalogueEntry& entry : Global::Catalogue())
    if (entry.name == "TC") coinsKey = std::string(entry.key);
  const int walletAt = counting->WrittenAt(coinsKey);
  ASSERT_GE(walletAt, before) << coinsKey;
  // For example, 3 and 3 means both went out with the fourth commit; 3 and 4 would mean that one
  // was stored without the other for a while.
  EXPECT_EQ(walletAt, levelAt) << "the wallet's write and the level's went to the store in one commit";
}

}  // namespace
}  // namespace kitchentest

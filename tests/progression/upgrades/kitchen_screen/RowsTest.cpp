// The rows of both tabs rebuilt against the wallet: the next price with its
// badges and their places, the affordable mark and highlight, the tab
// badges and the level map's "!", the top levels, the maxed rows, the level
// marks, the rows the street's automatic cooker keeps out of the count, and
// the special item's unlock and refill prices.

#include <utility>

#include "KitchenScreenTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace kitchentest {
namespace {

// Each test sets up catalogue levels, flags and a wallet, has the hidden screen refresh itself,
// then reads the static counts in UpgradeMenuState and the row objects for the marks, prices and
// positions left behind. The screen, the wallet and Global outlive a single refresh, so a table of
// cases run on one screen also checks the move from one state to the next. Indicators 0 and 1 are
// the tabs' badges; the one appended here comes after them and stands for both tabs together.
class RowsTest : public KitchenScreenTest {
 protected:
  // The base SetUp must run first, because the badge is appended to the screen it prepares.
  void SetUp() override {
    KitchenScreenTest::SetUp();
    // A badge outside the screen, as the level map's upgrade button has.
    outside = engine::GameObject::Create("UpgradeIndicator");
    engine::GameObject::Create("Text", outside->transform())->AddComponent<engine::ui::Text>();
    outside->SetActive(false);
    screen->availabilityIndicators.emplace_back(outside);
  }
  // The refresh the level map runs while the screen is hidden.
  void RefreshFromMap(int street = 0) {
    // The street goes in first, since neither call takes one as an argument. Tests that build
    // another street must do so before calling this.
    Global::cityID = street;
    screen->CheckLockedItems();
    screen->UpdateUpgradeItems();
  }
  // Points at the badge of the latest SetUp. A test that runs TearDown and SetUp itself gets a new
  // object here, so don't keep a copy across that.
  engine::GameObject* outside = nullptr;
};

TEST_F(RowsTest, TheWalletDecidesWhatIsMarkedAndCounted) {
  struct Case {
    const char* what;
    int coins, gems;
    int equipment, ingredients;  // the tabs' counts
  };
  // Next prices on the pasta street: appliances 300, 250, 250 coins (rows 0
  // to 2, the others locked), ingredients 120 and 150 (rows 0 and 1), the
  // coffee 150.
  const Case cases[] = {
      {"an empty wallet", 0, 0, 0, 0},
      {"enough for the pasta only", 120, 0, 0, 1},
      {"enough for the coffee too", 150, 0, 0, 3},
      {"enough for two machines", 250, 0, 2, 3},
      {"enough for everything unlocked", 300, 0, 3, 3},
  };
  // Each row is held against the whole wallet on its own and nothing is set aside for the others.
  // With 150 coins the pasta (120), the second ingredient (150) and the coffee (150) all count,
  // giving 3, although together they cost 420.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wallet(c.coins, c.gems);
    RefreshFromMap();
    EXPECT_EQ(UpgradeMenuState::availableKitchenItems, c.equipment);
    EXPECT_EQ(UpgradeMenuState::availableIngredients, c.ingredients);
    EXPECT_EQ(Bang(screen->availabilityIndicators[0]), c.equipment > 0);
    EXPECT_EQ(Bang(screen->availabilityIndicators[1]), c.ingredients > 0);
    // The outside badge follows the sum of both tabs: at 120 coins it is lit by the pasta alone
    // while the equipment tab's badge stays dark.
    EXPECT_EQ(Bang(engine::Ref<engine::GameObject>(outside)), c.equipment + c.ingredients > 0);
    // Row 2 costs 250, so its own mark comes on one case before the equipment count reaches 3,
    // which needs the 300 for row 0.
    const bool machine = c.coins >= 250;
    EXPECT_EQ(Self(Row(Kind::Appliance, 2).highLight), machine);
    EXPECT_EQ(engine::ShownSelf(Child(Row(Kind::Appliance, 2).itemInfo, 1)), machine);
    // A locked row is never counted, however rich the player.
    EXPECT_TRUE(Locked(Row(Kind::Appliance, 3)));
    EXPECT_FALSE(Self(Row(Kind::Appliance, 3).highLight));
  }
}

TEST_F(RowsTest, ThePriceBadgesShowTheNextLevelAndStandSideBySideOrCentred) {
  // The next price sits at index level + 1 of the cost lists. Row 0 at level 1 therefore reads
  // index 2, and row 1, still at level 0, reads index 1: 0 coins and 3 gems.
  UpgradeManager::Ingredient(0, 0)->upgradeLevel = 1;                      // next: 400 coins and 2 gems
  UpgradeManager::Ingredient(0, 1)->upgradeCostCoins = {0, 0, 450, 1100};  // next: gems only (0 coins, 0 gems)
  UpgradeManager::Ingredient(0, 1)->upgradeCostGolds = {0, 3, 2, 5};
  Wallet(1000, 10);
  RefreshFromMap();
  const UpgradeDetailsRow& both = Row(Kind::Ingredient, 0);
  EXPECT_EQ(both.coinForUpgrade->text(), "400");
  EXPECT_EQ(both.goldForUpgrade->text(), "2");
  // With both prices showing, the badges take fixed places left and right of the middle; a price
  // that stands alone, as in the two rows below, moves to 0.
  EXPECT_FLOAT_EQ(BadgeX(both.coinForUpgrade), -35.0f);
  EXPECT_FLOAT_EQ(BadgeX(both.goldForUpgrade), 43.2f);
  EXPECT_EQ(both.xpText->text(), "+20");
  const UpgradeDetailsRow& gemsOnly = Row(Kind::Ingredient, 1);
  EXPECT_FALSE(Shown(gemsOnly.coinForUpgrade)) << "a zero price hides its badge";
  EXPECT_EQ(gemsOnly.goldForUpgrade->text(), "3");
  EXPECT_FLOAT_EQ(BadgeX(gemsOnly.goldForUpgrade), 0.0f);
  const UpgradeDetailsRow& coffee = Row(Kind::Product, 0);  // 150 coins, no gems
  EXPECT_FLOAT_EQ(BadgeX(coffee.coinForUpgrade), 0.0f);
  EXPECT_FALSE(Shown(coffee.goldForUpgrade));

  // Each price carries its currency's picture just before its figures (the
  // button read "400 2", coins or gems unsaid).
  for (const auto& [price, sprite] :
       {std::pair{both.coinForUpgrade, "Icon_Coin"}, std::pair{both.goldForUpgrade, "Icon_Gem"}}) {
    SCOPED_TRACE(sprite);
    engine::Transform* mark = price->transform()->Find("Currency");
    ASSERT_NE(mark, nullptr);
    auto* picture = mark->GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite()->name(), sprite);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    // Hung off the label's left edge, ahead of its figures, and shown or
    // hidden with them.
    auto* rect = engine::ui::RectTransform::Of(mark->gameObject());
    // An anchor of 0 measures x from the label's left edge, so a position plus width below zero
    // keeps the whole picture to the left of the figures.
    EXPECT_EQ(rect->anchorMin().x, 0.0f);
    EXPECT_LT(rect->anchoredPosition().x + rect->sizeDelta().x, 0.0f) << "the picture stands before the figures";
  }
}

TEST_F(RowsTest, RowsReachTheirTopLevelsAndShowOneMarkPerLevel) {
  // An ingredient tops out at its own maximum; products and equipment at 3
  // (2 for the pasta plates and the special item's row reaches 3 on street 0).
  UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade->at(0) =
      MakeRecord<IngredientUpgrade>({"Pasta", 4, 5, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}});
  // The data allows level 5 and the row is at 3, so a maxed row here can only come from the fixed
  // top for products, not from maxUpgradeLevel.
  UpgradeManager::Product(0, 0)->maxUpgradeLevel = 5;
  UpgradeManager::Product(0, 0)->upgradeLevel = 3;
  // Both machines get the same level on purpose: 2 is the top for row 0, while row 1 still has
  // level 3 to buy.
  UpgradeManager::Appliance(0, 0)->upgradeLevel = 2;
  UpgradeManager::Appliance(0, 1)->upgradeLevel = 2;
  Wallet(100000, 100);
  RefreshFromMap();
  const UpgradeDetailsRow& pasta = Row(Kind::Ingredient, 0);
  EXPECT_FALSE(Self(pasta.upgradeMaxedOut)) << "level 4 of 5 still has a next price";
  EXPECT_EQ(pasta.coinForUpgrade->text(), "5");
  // A slot is the mark's parent object, shown for every level the item can reach, and the mark
  // inside it is lit for every level already bought. At level 4 of 5 that makes 5 slots and 4 lit
  // marks.
  int slots = 0, lit = 0;
  for (const auto& mark : pasta.upgradeLevelIndicator) {
    slots += engine::ShownSelf(mark->parentObject());
    lit += engine::ShownSelf(mark.get());
  }
  EXPECT_EQ(slots, 5);
  EXPECT_EQ(lit, 4);
  EXPECT_TRUE(Self(Row(Kind::Product, 0).upgradeMaxedOut)) << "a product is maxed at 3 whatever its data says";
  EXPECT_FALSE(Self(Row(Kind::Product, 0).itemInfo));
  EXPECT_TRUE(Self(Row(Kind::Appliance, 0).upgradeMaxedOut)) << "the pasta plates stop at 2";
  EXPECT_FALSE(Self(Row(Kind::Appliance, 1).upgradeMaxedOut));
  // One digit per row, so a failure shows at once which row changed. Rows 0 and 4 stop at 2.
  std::string tops;
  for (int i = 0; i < 7; ++i) tops += std::to_string(UpgradeMenuState::TopLevel(Kind::Appliance, 0, i));
  EXPECT_EQ(tops, "2333233");
  EXPECT_EQ(UpgradeMenuState::TopLevel(Kind::Product, 0, 5), 3) << "the cheesecake";
  EXPECT_EQ(UpgradeMenuState::TopLevel(Kind::Product, 1, 2), 2) << "the chocolate truffle";
  EXPECT_EQ(UpgradeMenuState::TopLevel(Kind::Appliance, 18, 6), 2);
}

TEST_F(RowsTest, SomeStreetsEquipmentIsMarkedButNotCounted) {
  struct Case {
    const char* what;
    int street;
    // A plain function pointer is enough because the lambdas capture nothing and only write to
    // Global.
    void (*set)();
    int counted;
  };
  // The cooker flags set by the second case stay on for the streets after it, which expect 0
  // either way. On the pasta street only rows 0 to 2 are unlocked, so leaving out rows 1 and 5
  // takes just one off the count: 3 becomes 2.
  const Case cases[] = {
      {"the pasta street, cooker off", 0, [] {}, 3},
      {"the pasta street, cooker on: rows 1 and 5 do not count", 0,
       [] {
         Global::set_isAutoCookerUnlockedForPasta(true);
         Global::set_isAutoCookerPurchased(true);
         Global::set_isAutoCookerEnabledForPasta(true);
       },
       2},
      {"the tandoor street never counts equipment", 17, [] {}, 0},
      {"nor does the popcorn street", 19, [] {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Street 0 comes with the base fixture; other streets need their catalogue filled before the
    // refresh reads it.
    if (c.street != 0) FixtureStreet(c.street, 5);
    c.set();
    Wallet(100000, 100);
    RefreshFromMap(c.street);
    EXPECT_EQ(UpgradeMenuState::availableKitchenItems, c.counted);
    EXPECT_TRUE(Self(Row(Kind::Appliance, 1).highLight)) << "still marked";
    EXPECT_EQ(Bang(screen->availabilityIndicators[0]), c.counted > 0);
  }
}

// The auto-cooker's icon on the level map's upgrade button says its offer
// can be taken now: open, not bought, and the gems there (15 on the pasta
// street, 40 on the taco street). It follows the wallet both ways and never
// shows a street other than the one the map is on.
TEST_F(RowsTest, TheAutoCookerIconShowsWhileItsOfferIsOpenAndTheGemsCoverIt) {
  for (int street : UpgradeMenuState::AutoCookerNotifyIconStreets()) {
    // The accessor hands back the address of the screen's own field, so the test can put an icon
    // into it. It is null for a street without an icon, hence the check before the write.
    engine::Ref<engine::GameObject>* field = screen->AutoCookerNotifyIcon(street);
    ASSERT_NE(field, nullptr) << "street " << street;
    *field = engine::GameObject::Create("AutoCookerNotifyIcon" + std::to_string(street));
    (*field)->SetActive(false);
  }
  EXPECT_EQ(screen->AutoCookerNotifyIcon(9), nullptr) << "the ice-cream street's machine has no icon";
  auto shown = [&](int street) { return Self(*screen->AutoCookerNotifyIcon(street)); };

  struct Case {
    const char* what;
    int street;
    bool unlocked, bought;
    int gems;
    bool icon;
  };
  // Order matters: the icon lit at 15 gems has to go out at 14 and come back at 40, and the pasta
  // street's icon must be dark once the map moves to the taco street.
  const Case cases[] = {
      {"pasta: offered, 15 gems", 0, true, false, 15, true},
      {"pasta: offered, the gems spent below 15", 0, true, false, 14, false},
      {"pasta: offered again with the gems back", 0, true, false, 40, true},
      {"pasta: bought", 0, true, true, 40, false},
      {"pasta: the offer withdrawn", 0, false, false, 40, false},
      {"taco: offered, 39 gems", 16, true, false, 39, false},
      {"taco: offered, 40 gems", 16, true, false, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.street == 0) {
      Global::set_isAutoCookerUnlockedForPasta(c.unlocked);
      Global::set_isAutoCookerPurchased(c.bought);
    } else {
      FixtureStreet(c.street, 5);
      Global::set_isAutoCookerUnlockedForTaco(c.unlocked);
      Global::set_isAutoCookerPurchasedForTaco(c.bought);
    }
    // No coins, so no coin-priced machine is affordable and the equipment count can rise above 0
    // only through the cooker's offer.
    Wallet(0, c.gems);
    RefreshFromMap(c.street);
    EXPECT_EQ(shown(c.street), c.icon);
    EXPECT_EQ(UpgradeMenuState::availableKitchenItems > 0, c.icon) << "it counts as something to buy";
    for (int other : UpgradeMenuState::AutoCookerNotifyIconStreets())
      EXPECT_TRUE(other == c.street || !shown(other)) << "street " << other;
  }
}

TEST_F(RowsTest, TheIceCreamStreetsSoldOutCakePopOffersItsRefillButton) {
  struct Case {
    const char* what;
    int street;
    int stock, unlocked;
    bool shown;
  };
  // One after another on the one screen: what one street shows, the next finds.
  const Case cases[] = {
      {"unlocked, some left", 9, 2, 1, false},
      {"unlocked, sold out", 9, 0, 1, true},
      {"restocked: once shown it stays until the street changes", 9, 3, 1, true},
      {"another street", 8, 0, 1, false},
      {"sold out but never unlocked", 9, 0, 0, false},
  };
  FixtureStreet(8, 5);
  FixtureStreet(9, 5, ItemSpec{.name = "", .level = 1});
  engine::Transform* found = Product(3).itemTransform->transform()->Find("Refill Button");
  ASSERT_NE(found, nullptr) << "the cake pop's row has no refill button";
  engine::GameObject* button = found->gameObject();
  // The button's state carries over between cases. Restocking to 3 leaves it shown, the visit to
  // street 8 hides it, and the last case then finds it hidden and keeps it so, because the cake
  // pop is not unlocked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::set_CakePopCount(c.stock);
    Global::set_CakePopUnlock(c.unlocked);
    Wallet(0, 100);
    RefreshFromMap(c.street);
    EXPECT_EQ(engine::ShownSelf(button), c.shown);
    if (c.street != 9) continue;
    const engine::Vector2 text =
        engine::ui::RectTransform::Of(Product(3).itemInfoText->gameObject()->parentObject())->anchoredPosition();
    EXPECT_EQ(text.x, -55.0f);
    // The text block sits 25 units higher while the button is shown, so this also checks that it
    // comes back down when the button goes.
    EXPECT_EQ(text.y, c.shown ? 55.0f : 30.0f);
    EXPECT_EQ(Product(3).gemForRefill->text(), std::to_string(*UpgradeMenuState::RefillPrice(9, 1)));
  }
  // Its tap refills the cake pop.
  Global::cityID = 9;
  Global::set_CakePopCount(0);
  Global::set_CakePopUnlock(1);
  Wallet(0, 100);
  // The last case left the button hidden, so it is shown by hand before the tap.
  button->SetActive(true);
  button->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_GT(Global::CakePopCount(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 100 - *UpgradeMenuState::RefillPrice(9, 1));
}

TEST_F(RowsTest, WhileTheScreenShowsTheBadgesOutsideItKeepTheirState) {
  Wallet(100000, 100);
  Enter();
  // Cleared by hand so that whatever entering the screen did to the badge doesn't matter. The
  // check with the full wallet is the telling one, since an empty wallet would leave the badge
  // dark anyway.
  outside->SetActive(false);
  Wallet(0, 0);
  screen->UpdateUpgradeItems();
  EXPECT_FALSE(engine::ShownSelf(outside));
  Wallet(100000, 100);
  screen->UpdateUpgradeItems();
  EXPECT_FALSE(engine::ShownSelf(outside)) << "the level map refreshes it when it is entered";
  // Leaving the screen is the only thing that changes here: the same wallet and the same refresh
  // now light the badge.
  screen->OnClickNextButton();
  screen->UpdateUpgradeItems();
  EXPECT_TRUE(Bang(engine::Ref<engine::GameObject>(outside)));
}

TEST_F(RowsTest, TheFestivalTruckRefreshesNothing) {
  Wallet(100000, 100);
  RefreshFromMap(0);
  // The pasta street leaves a count above zero, so a refresh that cleared the count on street 24
  // would be noticed as well as one that recounted.
  const int counted = UpgradeMenuState::availableKitchenItems;
  Global::cityID = 24;
  screen->UpdateUpgradeItems();
  EXPECT_EQ(UpgradeMenuState::availableKitchenItems, counted);
}

TEST_F(RowsTest, TheSpecialItemShowsItsUnlockAndRefillPrices) {
  struct Case {
    const char* what;
    int street;
    int row;
    int stock;
    int gems;
    bool unlocked;
    bool refillBadge;
    bool marked;
  };
  // Pasta street: special item 2 on row 5, refills 1, 1, 2, 3 gems, unlock
  // price the row's first gem cost (set to 9 here).
  const Case cases[] = {
      {"locked, gems for the unlock", 0, 5, 3, 9, false, false, true},
      {"locked, stock left, gems below the unlock", 0, 5, 3, 8, false, false, false},
      {"locked, stock out: the refill price marks it", 0, 5, 0, 1, false, false, true},
      {"unlocked with stock: no refill badge", 0, 5, 2, 100, true, false, false},
      {"unlocked, stock out: the refill badge", 0, 5, 0, 100, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a fresh screen and catalogue, so no badge or mark carries over. The price
    // and stock below must be set after this, as SetUp would replace them.
    TearDown();
    SetUp();
    // Index 0 is the unlock price: 9 gems mark the locked row and 8 do not. With the stock at 0
    // the first refill price of 1 is enough to mark it, though the label still reads 9.
    UpgradeManager::Product(0, 5)->upgradeCostGolds = {9, 0, 4, 8};
    Global::set_SI_2_Count(c.stock);
    Global::set_IsSpecialItem_2_Unlocked(c.unlocked ? 1 : 0);
    Wallet(0, c.gems);
    RefreshFromMap();
    UpgradeDetailsForProduct& row = Product(c.row);
    EXPECT_EQ(Locked(row), !c.unlocked);
    if (!c.unlocked) {
      EXPECT_EQ(row.gemForUnlock->text(), "9");
      engine::GameObject* unlockMark =
          row.unlockLevelText->transform()->GetChild(row.unlockLevelText->transform()->childCount() - 1)->gameObject();
      EXPECT_EQ(engine::ShownSelf(unlockMark), c.marked);
      // With no coins in the wallet, the special item is the one thing that can light this tab's
      // badge, so the badge must agree with the row's mark.
      EXPECT_EQ(Bang(screen->availabilityIndicators[1]), c.marked);
    }
    engine::GameObject* badge = row.gemForRefill->gameObject()->parentObject();
    EXPECT_EQ(engine::ShownSelf(badge), c.refillBadge);
    if (c.refillBadge) {
      EXPECT_EQ(row.gemForRefill->text(), "1");
      const auto* texts = engine::ui::RectTransform::Of(row.itemInfoText->gameObject()->parentObject());
      EXPECT_FLOAT_EQ(texts->anchoredPosition().x, -42.0f);
      EXPECT_FLOAT_EQ(texts->anchoredPosition().y, 55.0f);
    }
  }
}

}  // namespace
}  // namespace kitchentest

namespace kitchentest {
namespace {

// Reuses the fixture only; googletest does not run the parent's tests again under this name.
class StreetMarksTest : public RowsTest {};

TEST_F(StreetMarksTest, UpgradedRowsLoseTheirNewMarkWhereTheStreetSaysSo) {
  struct Case {
    const char* what;
    int street;
    Kind kind;
    int row;
    bool markAfter;  // the never-upgraded mark once the row is at level 1
  };
  const Case cases[] = {
      {"the breakfast street's sixth machine", 7, Kind::Appliance, 5, false},
      {"but not its first", 7, Kind::Appliance, 0, true},
      {"the fish and chips' second ingredient", 11, Kind::Ingredient, 1, false},
      {"the tapas' fifth product", 13, Kind::Product, 4, false},
      {"the taco street's second product", 16, Kind::Product, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemSpec spec;
    spec.level = 1;
    FixtureStreet(c.street, 12, spec);
    Global::cityID = c.street;
    // Every never-upgraded mark is forced on before the refresh. A hidden mark afterwards was
    // taken away by the refresh, and an expected true means the refresh left it alone, not that it
    // turned it on.
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product})
      for (int i = 0; i < 12; ++i) engine::SetShown(Child(Row(kind, i).itemInfo, 2), true);
    Wallet(0, 0);
    screen->UpdateUpgradeItems();
    EXPECT_EQ(engine::ShownSelf(Child(Row(c.kind, c.row).itemInfo, 2)), c.markAfter);
  }
}

TEST_F(StreetMarksTest, TheIceCreamScoopsGrowWithTheirLevel) {
  FixtureStreet(9, 8);
  const int levels[] = {0, 1, 2, 3};
  const float scales[] = {0.7f, 0.8f, 0.9f, 1.0f};
  Global::cityID = 9;
  // The scale grows by 0.1 a level, from 0.7 unbought to full size at level 3. Only the level
  // changes between refreshes, so each one must set the scale anew.
  for (int k = 0; k < 4; ++k) {
    UpgradeManager::Ingredient(9, 3)->upgradeLevel = levels[k];
    screen->UpdateUpgradeItems();
    EXPECT_FLOAT_EQ(Row(Kind::Ingredient, 3).itemImage->transform()->localScale().x, scales[k]) << levels[k];
  }
}

TEST_F(StreetMarksTest, TheWaffleStreetsCupcakeIsMarkedUnlessBoughtEarlyForGems) {
  FixtureStreet(8, 4);
  Global::cityID = 8;
  // Level 20 is needed and the street has reached 5, so the row is still locked by level. That
  // stays true for both refreshes, which leaves the gem unlock flag as the only reason for the
  // mark to go.
  UpgradeManager::Product(8, 3)->unlockLevel = 20;
  Global::latestLevelUnlocked[8] = 5;
  screen->UpdateUpgradeItems();
  EXPECT_TRUE(engine::ShownSelf(Child(Row(Kind::Product, 3).itemInfo, 1)));
  Global::set_CupCakeUnlocked(1);
  screen->UpdateUpgradeItems();
  EXPECT_FALSE(engine::ShownSelf(Child(Row(Kind::Product, 3).itemInfo, 1))) << "unlocked for gems before level 20";
}

}  // namespace
}  // namespace kitchentest

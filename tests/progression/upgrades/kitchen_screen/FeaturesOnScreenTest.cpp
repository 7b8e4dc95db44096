// The features the kitchen upgrade screen's object carries, as the scene
// builder wires them: the install timers behind the buy buttons (started
// with the timer flag on, resumed from a saved start whatever the flag,
// ended by every level change), the delivery popup that brings the
// delivered row into view, the special row's unlock and refill buttons with
// the one refill price table, and the auto-cooker's card.

#include "KitchenScreenTestSupport.h"
#include "core/net/LLServerDateTime.h"
#include "engine/ui/Selectable.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "progression/upgrades/refills/SpecialItems.h"

namespace kitchentest {
namespace {

class FeaturesOnScreenTest : public KitchenScreenTest {
 protected:
  void SetUp() override {
    // The server clock starts afresh with this test's engine.
    LLUtilities::ServerDateTime::ResetForTests();
    KitchenUpgradeTimers::ResetForTests();
    UpgradeItemDeliveryPopUp::ResetForTests();
    KitchenScreenTest::SetUp();
    // Ingredient 0 (Pasta) and appliance 1 install in 60 minutes from level 0.
    UpgradeManager::Ingredient(0, 0)->installTime = {60, 120, 180};
    UpgradeManager::Ingredient(0, 0)->adboostTime = {30, 30, 30};
    UpgradeManager::Appliance(0, 1)->installTime = {60, 120, 180};
    // The tutorial appliance is bought: no free first install.
    UpgradeManager::Appliance(0, 2)->upgradeLevel = 1;
    Step();  // the host chooses its first state
  }
  void TearDown() override {
    KitchenScreenTest::TearDown();
    KitchenUpgradeTimers::ResetForTests();
    UpgradeItemDeliveryPopUp::ResetForTests();
    AutoCookerOffers::ResetForTests();
    SpecialItemLimits::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  KitchenUpgradeTimers* Timers() { return hostObject->GetComponent<KitchenUpgradeTimers>(); }
  UpgradeMenuTimer* Widget(Kind kind, int i) { return Row(kind, i).upgradeMenuTimer.get(); }
  // Seconds of real time in one long frame (the server clock follows it),
  // then a few short frames.
  void Wait(double seconds) {
    Step(1, static_cast<float>(seconds));
    Step(3, 0.5f);
  }
};

TEST_F(FeaturesOnScreenTest, WithTheTimerFlagABuyPaysAtOnceAndTheLevelComesWhenTheTimerEnds) {
  Global::set_isUpgradeTimerEnabled(true);
  Wallet(1000, 0);
  Enter();
  ASSERT_NE(Timers(), nullptr) << "the screen's object carries no install timers";
  screen->OnIngredientsBuyClick(0);
  EXPECT_EQ(GameManagerWallet::TC(), 880);
  EXPECT_EQ(Level(Kind::Ingredient, 0, 0), 0) << "the level waits for the timer";
  EXPECT_NE(UpgradeManager::ingredientUpgradeStartime[0], 0);
  ASSERT_NE(Widget(Kind::Ingredient, 0), nullptr);
  EXPECT_TRUE(Widget(Kind::Ingredient, 0)->gameObject()->activeSelf());
  EXPECT_FALSE(Widget(Kind::Ingredient, 0)->timerText->text().empty());
  screen->OnIngredientsBuyClick(0);  // a second tap on the running row
  EXPECT_EQ(GameManagerWallet::TC(), 880);

  Wait(60 * 60 + 1);
  EXPECT_EQ(Level(Kind::Ingredient, 0, 0), 1);
  EXPECT_EQ(*UpgradeManager::KitchenLevelSlot(Kind::Ingredient, 0, 0), 1);
  EXPECT_EQ(GameManagerWallet::TC(), 880) << "the end pays nothing more";
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], 0) << "the level change ended the timer";
  EXPECT_FALSE(Widget(Kind::Ingredient, 0)->gameObject()->activeSelf());
  EXPECT_TRUE(Timers()->running[0].empty());
}

TEST_F(FeaturesOnScreenTest, ASavedTimerResumesWithTheRowsEvenWithTheFlagOffAndGemsFinishIt) {
  // Bought before a restart, 50.5 minutes ago; the flag has been flipped off since.
  UpgradeManager::ingredientUpgradeStartime[0] = KitchenUpgradeTimers::NowEpoch() - 50 * 60 - 30;
  Global::set_isUpgradeTimerEnabled(false);
  Wallet(0, 100);
  Enter();
  UpgradeMenuTimer* widget = Widget(Kind::Ingredient, 0);
  EXPECT_TRUE(widget->gameObject()->activeSelf()) << "the paid install was stranded";
  EXPECT_EQ(widget->timerText->text().substr(0, 3), "09m");
  EXPECT_EQ(widget->gemCount->text(), "10");
  widget->instantUpgradeButton->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 90);
  EXPECT_EQ(GameManagerWallet::TC(), 0) << "gems alone finish it";
  EXPECT_EQ(Level(Kind::Ingredient, 0, 0), 1);
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], 0);
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  Wait(20 * 60);
  EXPECT_EQ(Level(Kind::Ingredient, 0, 0), 1) << "the old alarm must not level it again";
}

TEST_F(FeaturesOnScreenTest, ABuyAtOnceAfterTheFlagFlipsEndsTheRunningTimer) {
  Global::set_isUpgradeTimerEnabled(true);
  Wallet(10000, 100);
  Enter();
  screen->OnApplianceBuyClick(1);
  ASSERT_EQ(Timers()->running[2].size(), 1u);
  Global::set_isUpgradeTimerEnabled(false);
  screen->OnApplianceBuyClick(1);  // now bought at once: level 1 applied, its timer ends
  EXPECT_EQ(Level(Kind::Appliance, 0, 1), 1);
  EXPECT_TRUE(Timers()->running[2].empty());
  EXPECT_EQ(UpgradeManager::applianceUpgradeStartime[1], 0);
  Wait(61 * 60);
  EXPECT_EQ(Level(Kind::Appliance, 0, 1), 1) << "the stale timer applied a second level";
}

TEST_F(FeaturesOnScreenTest, AnInstantProductIsBoughtAtOnceWithTheFlagOn) {
  Global::set_isUpgradeTimerEnabled(true);
  screen->instantUpgradableIds = {0};
  UpgradeManager::Product(0, 0)->installTime = {60, 60, 60};
  Wallet(1000, 0);
  Enter();
  screen->OnProductsBuyClick(0);
  EXPECT_EQ(Level(Kind::Product, 0, 0), 1);
  EXPECT_TRUE(Timers()->running[1].empty());
}

TEST_F(FeaturesOnScreenTest, AnItemDeliveredOnTheLevelMapOpensItsTabWithTheRowInView) {
  Global::set_isUpgradeTimerEnabled(true);
  Wallet(1000, 0);
  Enter();
  screen->OnClickUpgradeType(1);
  screen->OnIngredientsBuyClick(0);
  host->changeState(StateID::LevelSelectionState, true);
  ASSERT_NE(UpgradeItemDeliveryPopUp::instance(), nullptr) << "the builder made no delivery popup";
  Wait(60 * 60 + 1);
  Step(4, 0.5f);
  EXPECT_EQ(Level(Kind::Ingredient, 0, 0), 1);
  UpgradeItemDeliveryPopUp* popup = UpgradeItemDeliveryPopUp::instance();
  ASSERT_EQ(popup->delieveredItems.size(), 1u);
  EXPECT_EQ(UpgradeItemDeliveryPopUp::lastUpgradedItemEffect.get(), Row(Kind::Ingredient, 0).upgradeEffect.get());
  EXPECT_TRUE(UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup());
  Step(3, 0.5f);
  EXPECT_TRUE(popup->gameObject()->activeSelf());

  // The ingredients grid sits away from its start, as a scroll leaves it.
  screen->ingredientsGrid->transform()->set_localPosition({-900, 0, 0});
  popup->ClosePopup();
  Step(2, 0.1f);
  EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1) << "the delivered ingredient's tab";
  EXPECT_TRUE(Shown(screen->upgradeCategory[1]));
  EXPECT_EQ(UpgradeItemDeliveryPopUp::lastUpgradedItemEffect.get(), nullptr);
  EXPECT_EQ(screen->toBeFocused.get(), nullptr);
  // Row 0 is the grid's first shown child: the grid is back at its start
  // (give or take the scroll view's own clamping, well under half a card).
  EXPECT_NEAR(screen->ingredientsGrid->transform()->localPosition().x, screen->ingredientsGridPos.x, 105.0f);
  EXPECT_TRUE(Timers()->updatedItems[0].empty());
  Step(3, 0.1f);
  EXPECT_TRUE(Self(Row(Kind::Ingredient, 0).upgradeEffect)) << "the delivered row plays its effect";
}

TEST_F(FeaturesOnScreenTest, TheSpecialRowsButtonsUnlockAndRefillAtTheOneTablesPrice) {
  // The cheesecake (row 5): unlock for its first gem cost, refill prices from
  // the special items' table, here replaced as live data would.
  UpgradeManager::Product(0, 5)->upgradeCostGolds = {9, 0, 4, 8};
  ASSERT_TRUE(SpecialItemLimits::SetRefillCosts(0, {6, 7, 8, 9}));
  Global::latestLevelUnlocked[0] = 1;  // below the row's unlock level: the lock and the early unlock show
  Global::set_IsSpecialItem_2_Unlocked(0);
  Global::set_isCheeseCakeOnBoardingDone(true);  // no lesson after the unlock
  Global::set_SI_2_Count(0);
  Wallet(0, 30);
  Enter();
  screen->OnClickUpgradeType(1);
  UpgradeDetailsForProduct& row = Product(5);
  auto* unlock = row.gemForUnlock->gameObject()->parentObject()->GetComponent<engine::ui::Button>();
  ASSERT_NE(unlock, nullptr) << "the special row has no unlock button";
  unlock->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 21);
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked(), 1);
  EXPECT_EQ(Global::SI_2_Count(), SpecialItemLimits::defaultSI2);

  Global::latestLevelUnlocked[0] = 20;
  Global::set_SI_2_Count(0);
  screen->CheckLockedItems();
  screen->UpdateUpgradeItems();
  auto* refill = row.gemForRefill->gameObject()->parentObject()->GetComponent<engine::ui::Button>();
  ASSERT_NE(refill, nullptr) << "the special row has no refill button";
  EXPECT_TRUE(refill->gameObject()->activeSelf());
  EXPECT_EQ(row.gemForRefill->text(), "6") << "the badge shows the refills' own price";
  refill->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 15);
  EXPECT_EQ(Global::SI_2_Count(), SpecialItemLimits::maxSI2);
  EXPECT_EQ(UpgradeMenuState::RefillPrice(0, 2), SpecialItems::RefillPrice(0, 2));
  EXPECT_EQ(UpgradeMenuState::RefillPrice(0, 4), std::nullopt) << "no price beyond the table";
}

TEST_F(FeaturesOnScreenTest, TheAutoCookerCardOpensOnEnteringAndSellsForItsGems) {
  const AutoCookerStreet* pasta = AutoCookerStreet::For(0);
  ASSERT_NE(pasta, nullptr);
  // Enough won levels for the pasta street's offer.
  for (int i = 0; i < pasta->levelsNeeded; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  Wallet(0, pasta->price);
  Enter();
  AutoCookerOffers* offers = hostObject->GetComponent<AutoCookerOffers>();
  ASSERT_NE(offers, nullptr) << "the screen's object carries no auto-cooker offers";
  EXPECT_TRUE(pasta->unlocked());
  AutoCookerRow& card = offers->rows[0];
  ASSERT_TRUE(card.autoCookerPanel);
  EXPECT_TRUE(Shown(card.autoCookerPanel)) << "the open offer's card";
  EXPECT_EQ(card.autoCookerPanel->transform()->parent(), screen->appliancesGrid->transform());
  card.autoCookerUnlockButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(pasta->bought());
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_TRUE(Shown(card.autoCookerToggleButton));
}

TEST_F(FeaturesOnScreenTest, WhileTheAutoCookerWorksTheRowsOfItsStationsAreHidden) {
  // The pasta street's machine works the red and the white sauce pans
  // (rows 1 and 5); its offer is open.
  Global::set_isAutoCookerUnlockedForPasta(true);
  Global::set_isAutoCookerPurchasedTimerEnd(false);
  Wallet(0, 15);
  Enter();
  AutoCookerOffers* offers = hostObject->GetComponent<AutoCookerOffers>();
  ASSERT_NE(offers, nullptr);
  auto stations = [&] {
    return std::vector<bool>{Self(Row(Kind::Appliance, 1).itemTransform), Self(Row(Kind::Appliance, 5).itemTransform)};
  };
  const std::vector<bool> shown = {true, true}, hidden = {false, false};
  EXPECT_EQ(stations(), shown) << "offered: the player still works them";
  offers->UnlockAutoCooker();
  EXPECT_EQ(stations(), hidden) << "bought and switched on";
  offers->ToggleAutoCooker();
  EXPECT_EQ(stations(), shown) << "switched off";
  offers->ToggleAutoCooker();
  EXPECT_EQ(stations(), hidden) << "switched on again";
  EXPECT_TRUE(Self(Row(Kind::Appliance, 2).itemTransform)) << "other equipment stays";
  // Leaving and entering again keeps them hidden: the rows' refresh shows
  // every row, and the machine's row display hides its stations after it.
  host->changeState(StateID::LevelSelectionState, false);
  Enter();
  EXPECT_EQ(stations(), hidden);
  EXPECT_EQ(offers->rows[0].autoCookerPanel->transform()->GetSiblingIndex(), 0) << "the machine heads the list";
}

TEST_F(FeaturesOnScreenTest, AStationRowTheStreetHasNoRecordForStaysHidden) {
  // The tex-mex machine works rows 1, 5 and 6; this street's data has 5 items.
  FixtureStreet(2, 5);
  Global::set_isAutoCookerUnlockedForMaxicon(true);
  Global::set_isAutoCookerPurchasedForMaxicon(true);
  Global::set_isAutoCookerEnabledForMaxicon(false);
  Enter(2);
  EXPECT_TRUE(Self(Row(Kind::Appliance, 1).itemTransform)) << "switched off: the player works it";
  EXPECT_FALSE(Self(Row(Kind::Appliance, 5).itemTransform));
  EXPECT_FALSE(Self(Row(Kind::Appliance, 6).itemTransform));
}

TEST_F(FeaturesOnScreenTest, TheAutoCookerFliesTwentyStarsFromTheButtonThePlayerUsed) {
  AddFlights();
  for (bool fromPopup : {false, true}) {
    SCOPED_TRACE(fromPopup ? "bought in the information popup" : "bought on its card");
    TearDown();
    SetUp();
    AddFlights();
    Global::set_isAutoCookerUnlockedForPasta(true);
    Wallet(0, 15);
    Enter();
    AutoCookerOffers* offers = hostObject->GetComponent<AutoCookerOffers>();
    AutoCookerRow& card = offers->rows[0];
    card.autoCookerUnlockInfoPopup->SetActive(fromPopup);
    const int experience = PlayerExperience::PX();
    // Where the button was when it was tapped (the card heads the list after).
    const engine::Vector3 anchor =
        (fromPopup ? card.autoCookerUnlockInfoPopupXPObj.get() : card.autoCookerXPObj.get())->position();
    offers->UnlockAutoCooker();
    EXPECT_EQ(PlayerExperience::PX(), experience + 100);
    const std::vector<Star> stars = StarsInTheAir();
    ASSERT_EQ(stars.size(), 1u) << "one flight (of " << AutoCookerOffers::kExperienceStars << " stars)";
    EXPECT_NEAR(stars[0].from.x, anchor.x, 0.01f);
    EXPECT_NEAR(stars[0].from.y, anchor.y, 0.01f);
    EXPECT_NEAR(stars[0].to.x, Where(screen->xpHUDTargetPos).x, 0.01f);
    EXPECT_NEAR(stars[0].to.y, Where(screen->xpHUDTargetPos).y, 0.01f);
  }
}

TEST_F(FeaturesOnScreenTest, ADeliveredItemsPictureTurnsFromItsOldLevelToItsNewUnderTheEffect) {
  Enter();
  UpgradeDetailsRow& row = Row(Kind::Appliance, 1);
  engine::SpritePtr oldPicture = engine::Sprite::Placeholder("Level1");
  engine::SpritePtr newPicture = engine::Sprite::Placeholder("Level2");
  UpdatedItem item{row.upgradeEffect, oldPicture, newPicture, UpdatedItem::ItemType::Appliance};
  screen->ShowUpgradeEffect(item);
  EXPECT_EQ(row.itemImage->sprite(), oldPicture) << "at once";
  EXPECT_FALSE(Self(row.upgradeEffect));
  Step(1, 0.35f);
  EXPECT_TRUE(Self(row.upgradeEffect)) << "from 0.3 s";
  EXPECT_EQ(row.itemImage->sprite(), oldPicture);
  Step(1, 0.2f);
  EXPECT_EQ(row.itemImage->sprite(), newPicture) << "from 0.5 s";
  Step(1, 2.6f);
  EXPECT_TRUE(Self(row.upgradeEffect)) << "until 3.3 s";
  Step(1, 0.3f);
  EXPECT_FALSE(Self(row.upgradeEffect));

  // An item whose row is on another tab still plays its effect, without a swap.
  UpdatedItem elsewhere{row.upgradeEffect, oldPicture, newPicture, UpdatedItem::ItemType::Ingredient};
  screen->ShowUpgradeEffect(elsewhere);
  EXPECT_EQ(row.itemImage->sprite(), newPicture);
  Step(1, 0.35f);
  EXPECT_TRUE(Self(row.upgradeEffect));
}

}  // namespace
}  // namespace kitchentest

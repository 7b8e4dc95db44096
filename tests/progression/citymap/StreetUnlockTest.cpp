// Buying a street: coins and gems are taken only when both suffice, a short
// wallet goes to the store with what is missing, money-bought streets cost
// nothing, and the location discount halves the price.

#include <gtest/gtest.h>

#include "CityMapTestSupport.h"
#include "engine/text/DateTime.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

// Buys streets through the map's unlock popup and checks the wallet, the unlock in memory and in
// the saved preferences, the analytics reports and the screen that follows. Most tests call
// OpenPopupOf first, because the unlock button takes no street and acts on the one whose popup is
// open. Discounts and the mini store are set up before that call, while a flag meant for a single
// attempt is set between opening the popup and pressing the button. Prices are checked through the
// balance left afterwards.
class UnlockTest : public CityMapTest {
 protected:
  // Level 50 and a finished welcome tutorial are needed for the tap to open the popup with its
  // unlock offer.
  void OpenPopupOf(int street, int coins, int gems) {
    PlayerExperience::set_PL(50);
    Global::set_isWelcomingOnBoardingDone(true);
    // The venue's first tour would take the map on entering.
    Global::set_isCruiseRoyaleOnBoardingDone(true);
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
    BuildAndEnter();
    // The entry's own launch reports are not the unlock's.
    analytics->firebase.clear();
    map->OnSelectCity(street);
    ASSERT_TRUE(Shown(map->cityUnlockInfoObjects.cityLockedPopUp));
    // The tap on the locked street made its own refusal sound, which would otherwise be counted
    // with the unlock's.
    ClearSounds();
  }
  // Reads the stored preference instead of the flag in memory; a key that was never written counts
  // as locked.
  static bool SavedUnlocked(int street) {
    return engine::PlayerPrefs::GetInt(Global::IndexedKey("CUL", street), 0) == 1;
  }
};

struct ShortRow {
  const char* name;
  int coins;
  int gems;
  PackType pack;
  // The shortfall of the one currency that is short: 10000 - 4000 = 6000 coins, or 20 - 5 = 15
  // gems. When both are short it is 0.
  int missing;
  int storeTab;  // the not-enough popup's store tab afterwards
};

class ShortWalletTest : public UnlockTest, public kitchenkit::WithCase<ShortRow> {};

KITCHEN_TEST_P(ShortWalletTest, MissingCurrencyGoesToTheStoreAndUnlocksNothing) {
  const ShortRow& row = GetParam();
  OpenPopupOf(2, row.coins, row.gems);  // 10000 coins and 20 gems
  // A marker that is neither the coin tab 0 nor the gem tab 1, so the row with both short can show
  // that storeID is left alone.
  map->storeID = 7;
  map->OnClickUnlockCityButton();

  EXPECT_FALSE(Global::citiesUnlocked[2]);
  EXPECT_FALSE(SavedUnlocked(2));
  // Neither currency may be taken, even when only the other one is short.
  EXPECT_EQ(GameManagerWallet::TC(), row.coins);
  EXPECT_EQ(GameManagerWallet::TG(), row.gems);
  EXPECT_EQ(Global::packType, row.pack);
  EXPECT_EQ(Global::amountNeeded, row.missing);
  EXPECT_EQ(map->storeID, row.storeTab);
  // Without a mini store the store screen opens over the map on its in-app tab.
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_EQ(storeScreen->backID, StateID::CitySelectionState);
  EXPECT_EQ(store->chosenTabs, std::vector<int>{1});
  EXPECT_TRUE(map->storeOkButton->activeSelf());
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(analytics->vizStreetUnlocks, 1) << "every tap on unlock is reported";
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::currency_sunk), 0);
}

// Each currency is short once by itself and once together with the other, which covers the three
// pack types.
KITCHEN_CASES(Rows, ShortWalletTest,
              kitchenkit::Cases(ShortRow{"CoinsShort", 4000, 50, PackType::CoinsPack, 6000, 0},
                                ShortRow{"GemsShort", 12000, 5, PackType::GemsPack, 15, 1},
                                ShortRow{"BothShort", 4000, 5, PackType::Combo, 0, 7}),
              [](const ::testing::TestParamInfo<ShortRow>& p) { return std::string(p.param.name); });

TEST_F(UnlockTest, MiniStoreTakesTheShortWalletWhenEnabled) {
  // The same short wallet as in the coins row, but now the mini store is shown over the map and no
  // store tab is chosen.
  store->miniStoreEnabled = true;
  OpenPopupOf(2, 4000, 50);
  map->OnClickUnlockCityButton();
  EXPECT_EQ(store->miniStoreShown, 1);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_TRUE(store->chosenTabs.empty());
}

// The wallet holds more than the price, so what remains is exact: 12000 - 10000 = 2000 coins and
// 25 - 20 = 5 gems.
TEST_F(UnlockTest, EnoughCoinsAndGemsBuyTheStreet) {
  OpenPopupOf(2, 12000, 25);
  map->OnClickUnlockCityButton();

  EXPECT_TRUE(Global::citiesUnlocked[2]);
  EXPECT_TRUE(SavedUnlocked(2)) << "an interrupted game keeps the unlock";
  EXPECT_EQ(Global::LatestUnlockedCityID(), 2);
  EXPECT_EQ(GameManagerWallet::TC(), 2000);
  EXPECT_EQ(GameManagerWallet::TG(), 5);
  EXPECT_EQ(Global::totalCoinsSpent(), 10000);
  EXPECT_EQ(Global::totalGemsSpent(), 20);
  EXPECT_EQ(Global::sinkType, "Coins & Gems");
  EXPECT_EQ(Global::currencySunkNameForSwrve, "location_unlock.street2");
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::currency_sunk), 1);
  ASSERT_EQ(analytics->sunk.size(), 1u);
  EXPECT_EQ(analytics->sunk[0].type, "Location Unlock");
  EXPECT_EQ(analytics->sunk[0].name, std::optional<std::string>("TexMex Street"));
  EXPECT_EQ(analytics->sunk[0].level, 0);
  EXPECT_EQ(analytics->sunk[0].coins, 10000);
  EXPECT_EQ(analytics->sunk[0].gems, 20);
  // Exactly one event is expected, which works because OpenPopupOf cleared those sent on entry.
  EXPECT_EQ(analytics->firebase, std::vector<int>{static_cast<int>(CitySelectionState::kItemPurchaseFirebaseEvent)});
  EXPECT_EQ(Global::item_cost_coin, 10000);
  // The popup closes, the button turns, the HUD shows the new balance and the stat screen starts filling.
  EXPECT_FALSE(Shown(map->cityUnlockInfoObjects.cityLockedPopUp));
  EXPECT_TRUE(streets[2].unlocked->activeSelf());
  EXPECT_FALSE(streets[2].locked->activeSelf());
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "2000");
  EXPECT_EQ(Global::cityID, 2);
  EXPECT_TRUE(map->statScreenCoroutine.IsRunning()) << "the street's stat screen waits for its art";
  EXPECT_EQ(Global::cityIDForEnableChallenge(), 2) << "the first unlock picks the first carnival street";
  EXPECT_FALSE(Global::exceptionUnlock);
}

TEST_F(UnlockTest, ASecondTapOnAPaidStreetChargesNothing) {
  // Enough for two purchases, so the second press is not stopped by a short wallet; a double
  // charge would leave 10000 coins and 20 gems.
  OpenPopupOf(2, 30000, 60);
  map->OnClickUnlockCityButton();
  map->OnClickUnlockCityButton();
  EXPECT_EQ(GameManagerWallet::TC(), 20000);
  EXPECT_EQ(GameManagerWallet::TG(), 40);
}

TEST_F(UnlockTest, RealMoneyPurchaseLeavesTheWalletAlone) {
  OpenPopupOf(4, 100, 1);
  // Set after the popup is open and just before the press, since the attempt clears it again.
  Global::purchasedUnlock = true;
  map->OnClickUnlockCityButton();
  EXPECT_TRUE(Global::citiesUnlocked[4]);
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(GameManagerWallet::TG(), 1);
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::currency_sunk), 0);
  EXPECT_EQ(analytics->firebase.size(), 1u) << "the purchase report goes out anyway";
  EXPECT_FALSE(Global::purchasedUnlock) << "the flag lives for one attempt";
}

TEST_F(UnlockTest, StorePurchaseOpensTheStatScreenWithoutCharging) {
  OpenPopupOf(4, 100, 1);
  // Bypasses the unlock button, which is why no tap on unlock is reported below.
  map->IAPPurchaseCityUnlock();
  EXPECT_TRUE(Global::citiesUnlocked[4]);
  EXPECT_TRUE(SavedUnlocked(4));
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  EXPECT_TRUE(map->statScreenCoroutine.IsRunning());
  EXPECT_EQ(analytics->vizStreetUnlocks, 0);
}

TEST_F(UnlockTest, DiscountHalvesStreetSixDroppingTheRemainder) {
  // An odd price makes the rounding visible: 5001 / 2 gives 2500, so 3000 coins leave 500. The 10
  // gems halve to 5.
  Global::unlockCityCoinsRequired[6] = 5001;
  // Starting now keeps the discount running; it is set before the map is entered.
  Global::set_LocationDiscountStartTime(engine::DateTime::Now().ToString());
  OpenPopupOf(6, 3000, 10);  // full price 5001 and 10 gems
  map->OnClickUnlockCityButton();
  EXPECT_TRUE(Global::citiesUnlocked[6]);
  EXPECT_EQ(GameManagerWallet::TC(), 500);
  EXPECT_EQ(GameManagerWallet::TG(), 5);
}

TEST_F(UnlockTest, DiscountWithTooFewCoinsSaysSoAndOffersTheStore) {
  Global::set_LocationDiscountStartTime(engine::DateTime::Now().ToString());
  OpenPopupOf(6, 2000, 1);  // half price 2500 coins and 5 gems
  map->OnClickUnlockCityButton();
  EXPECT_FALSE(Global::citiesUnlocked[6]);
  EXPECT_EQ(Global::packType, PackType::CoinsPack);
  // Measured against the halved price: 2500 - 2000 = 500. Gems are short as well, 1 against 5, but
  // the discounted purchase reports the coins alone instead of a combo.
  EXPECT_EQ(Global::amountNeeded, 500);
  EXPECT_EQ(map->storeID, 0);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(menu->popupText->text(), "Not enough coins!");
  EXPECT_TRUE(map->storeOkButton->activeSelf());

  // Follows the storeID of 0 left by the failed purchase, so the store opens on tab 0.
  map->OnStoreClick();
  EXPECT_EQ(store->storeOpened, 1);
  EXPECT_EQ(store->chosenTabs, std::vector<int>{0});
  EXPECT_TRUE(menu->isNotEnoughCurrencyPitch);
  EXPECT_FALSE(map->storeOkButton->activeSelf());
}

TEST_F(UnlockTest, DiscountCountdownReadsSevenHoursFiftyNineAfterAMinute) {
  PlayerExperience::set_PL(10);
  Global::isDiscountAvailableForCity = true;
  // The timer text has to be attached before the map is entered, so building and entering are
  // separate steps here.
  Build();
  GameObject* timer = Child("DiscountTimerText", map->cityUnlockPopUpDiscountTimerObject.get());
  map->cityUnlockPopUpDiscountTimer = timer->AddComponent<ui::Text>();
  host->changeState(StateID::CitySelectionState, false);
  EXPECT_FALSE(Global::LocationDiscountStartTime().empty());
  EXPECT_TRUE(Global::IsLocationDiscountShown());

  // 240 frames of a quarter second make one minute, which leaves 7 h 59 min of the eight hours.
  engine().StepSeconds(60.0f, 0.25f);
  EXPECT_EQ(map->cityUnlockPopUpDiscountTimer->text(), "0d:7h:59m");
  // Eight more hours in coarse 30 s frames carry the clock past the end of the discount.
  engine().StepSeconds(8 * 3600.0f, 30.0f);
  EXPECT_TRUE(Global::IsLocationDiscountTimerExpired());
  EXPECT_TRUE(Global::LocationDiscountStartTime().empty()) << "the discount never comes back";
}

TEST_F(UnlockTest, EarlyUnlockFromTheLevelMapBuysBrazilWithoutItsStatScreen) {
  PlayerExperience::set_PL(30);
  GameManagerWallet::set_TC(80000);
  GameManagerWallet::set_TG(40);
  BuildAndEnter();
  // Leaves the map first, so the purchase runs while the level map is the current screen.
  host->changeState(StateID::LevelSelectionState, false);
  Global::cityID = 3;
  // Street 18 is bought although cityID is 3. It costs 70000 coins and 30 gems, leaving 10000 and
  // 10.
  map->CheckingForRequiredCoinsGem();
  EXPECT_TRUE(Global::citiesUnlocked[18]);
  EXPECT_EQ(GameManagerWallet::TC(), 10000);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  EXPECT_FALSE(map->statScreenCoroutine) << "the early unlock keeps the stat screen closed";
  EXPECT_FALSE(Global::exceptionUnlock);
}

}  // namespace
}  // namespace citymap_test

// Buying a street: with coins and gems (the store when short), after a
// real-money purchase, the location discount of street 6 and the coin path of
// the Brazil street's early unlock.

#include <algorithm>
#include <string>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// Zero-based street index. It is the street EarlyUnlockStreet falls back to off the map, and the
// one the level selection screen switches to before paying.
constexpr int kBrazilStreet = 18;

// A street the price table has no entry for costs 0, and 0 passes every affordability test, so the
// tables have to cover each street that is for sale.
int CoinPrice(int street) { return citymap::At(Global::unlockCityCoinsRequired, street).value_or(0); }
int GemPrice(int street) { return citymap::At(Global::unlockCityGemsRequired, street).value_or(0); }

std::string AnalyticsName(int street) { return contracts::Get<contracts::Analytics>().GetCityNameBasedOnID(street); }

// The store screen on its in-app tab, reached from a refused purchase.
void OpenStoreOnInAppTab() {
  // The screen is switched before the tab is chosen, and the tab is still chosen when there is no
  // MenuSystem to switch.
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
  contracts::Get<contracts::Store>().OnClickChooseInApp(1);
}

}  // namespace

// --- Buying with coins and gems -----------------------------------------------------------------------------

void CitySelectionState::OnClickUnlockCityButton() {
  // The tap state is cleared before any check, so that a refused or failed unlock also leaves the
  // map ready for the next tap.
  tappedOnCityButton = false;
  set_isInteractedWithCity(false);
  const int s = Global::cityID;
  // OnEnter also accepts the festival's id as cityID, and UnlockStreet uses the id as an array
  // index without testing it, so the range is checked here first.
  if (s < 0 || s >= citymap::kStreetCount) {
    engine::Log::Warning("[CitySelectionState] Unlock asked for " + std::to_string(s) + ", which is not a street");
    EndUnlockAttempt();
    return;
  }
  // Leaving here without Charge is what keeps a repeated tap from paying twice for the same
  // street.
  if (IsUnlocked(s)) {
    // A second tap before the popup closed: the street is paid for already.
    UnlockedCityProcess();
    EndUnlockAttempt();
    return;
  }
  const int C = CoinPrice(s);
  const int G = GemPrice(s);
  const int TC = GameManagerWallet::TC();
  const int TG = GameManagerWallet::TG();
  // True once the discount's start time is stored, even if its window has closed. The expired flag
  // is a separate test, made by the next condition.
  const bool discountRunning = !Global::LocationDiscountStartTime().empty() && s == citymap::kDiscountStreet;

  if (discountRunning && !Global::IsLocationDiscountTimerExpired()) {
    const int c = citymap::HalfPrice(C);
    const int g = citymap::HalfPrice(G);
    if (TC < c || TG < g) {
      std::string message;
      // Coins are reported first when both currencies are short. With half prices of 500 coins and
      // 10 gems and a wallet of 200 and 4, the player is asked for 300 coins; the 6 missing gems
      // come up at the next attempt.
      if (TC < c) {
        message = Localization::GetWithArabicFix("notEnoughCoins");
        // Kept for OnStoreClick, which opens the store on this tab: 0 for coins, 1 for gems.
        storeID = 0;
        Global::packType = PackType::CoinsPack;
        Global::amountNeeded = c - TC;
      } else {
        message = Localization::GetWithArabicFix("notEnoughGems");
        storeID = 1;
        Global::packType = PackType::GemsPack;
        Global::amountNeeded = g - TG;
      }
      if (MainMenuState* menu = MainMenuState::instance()) menu->DisplayTextPopUp(true, message, true, 0);
      SetShown(storeOkButton.get(), true);
      PlayDisableSound();
    } else {
      // The street is marked open before the refresh, because RefreshAfterUnlock picks the card's
      // locked or unlocked look from IsUnlocked.
      UnlockStreet(s);
      RefreshAfterUnlock(s, true);
      Charge(s, c, g);
      CheckAchievement();
      UnlockedCityProcess();
      Global::SaveCityDetails();
      OpenStreetAfterUnlock(s);
    }
  } else if (Global::purchasedUnlock || (TC >= C && TG >= G)) {
    // Reached with a balance equal to the price as well, since both comparisons include equality:
    // 1000 coins and 20 gems buy a street that costs exactly that.
    UnlockStreet(s);
    // The early unlock can arrive here from the level selection screen, where there are no street
    // cards to redraw.
    if (OnMap()) RefreshAfterUnlock(s, true);
    // A street paid with real money costs no coins or gems, whatever discount was running.
    if (!Global::purchasedUnlock) {
      if (discountRunning)
        Charge(s, citymap::HalfPrice(C), citymap::HalfPrice(G));
      else
        Charge(s, C, G);
    }
    // The report takes its costs from the full price tables, so it is left out for a street sold
    // at half price.
    if (!discountRunning) SendItemPurchaseReport(s);
    CheckAchievement();
    UnlockedCityProcess();
    // UnlockStreet does not save, so the new street has to be written out here.
    Global::SaveCityDetails();
    OpenStreetAfterUnlock(s);
  } else if (auto shortfall = citymap::ShortfallOf(TC, TG, C, G)) {
    // An empty shortfall skips this, and the attempt then ends without a purchase or a store
    // screen.
    SendToStore(*shortfall);
  }
  // Has to stay last: the steps above still read purchasedUnlock to decide on the charge and
  // exceptionUnlock to decide on the stat screen, and this call clears both.
  EndUnlockAttempt();
}

// Marks the street open in memory and may choose the challenge street. It neither charges nor
// saves, and it expects a street index already checked against kStreetCount.
void CitySelectionState::UnlockStreet(int s) {
  contracts::Get<contracts::Social>().set_isCityUnlockedUsingCustomerSupport(false);

  Global::citiesUnlocked[static_cast<size_t>(s)] = true;
  Global::set_LatestUnlockedCityID(s);

  // The first unlock picks the street of the first carnival challenge.
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonalBusy = seasonal.isSeasonalEventRunning() || seasonal.isConflictsWithChallenge();
  // A challenge street is chosen just once: -1 stands for none yet, and any other value skips this
  // whole block, the server's choice included.
  if (Global::ChallengeFirstTime() && !seasonalBusy && Global::cityIDForEnableChallenge() == -1) {
    const auto& eligible = citiesEligibleForChallengeArray;
    if (std::find(eligible.begin(), eligible.end(), s) != eligible.end()) {
      Global::set_cityIDForEnableChallenge(s);
    } else if (!eligible.empty()) {
      // The index and the street are set together to the list's first entry, so that they agree.
      // This is the fallback when the bought street may not host a challenge.
      Global::set_RoundRobinIndexForChallenge(0);
      Global::set_cityIDForEnableChallenge(eligible.front());
    }
    const int e = Global::cityIDForEnableChallengeOnServer;
    // The server's street replaces the local choice if it is unlocked and its challenge is still
    // open. A street missing from the completion table counts as completed and is passed over.
    if (e != -1 && !citymap::At(Global::isChallangeCompleted, e).value_or(true) && IsUnlocked(e)) {
      Global::set_cityIDForEnableChallenge(e);
      Global::preCityIDForEnableChallenge = e;
    }
  }
}

// Redraws the map from the unlock flags, so it must follow the change to them. The real-money path
// passes false and skips the two street tests.
void CitySelectionState::RefreshAfterUnlock(int s, bool withComingSoonChecks) {
  CheckCities();
  if (withComingSoonChecks) {
    CheckRamenStreetAbTest();
    CheckTacoStreetAbTest();
  }
  // The scene may hold fewer cards than there are streets; a street without a card is simply not
  // redrawn.
  if (s < static_cast<int>(cities.size())) {
    const bool unlocked = IsUnlocked(s);
    SetShown(cities[static_cast<size_t>(s)].itemLocked.get(), !unlocked);
    SetShown(cities[static_cast<size_t>(s)].itemUnlocked.get(), unlocked);
  }
}

// Takes the amounts as given and tests no balance, so the caller must have compared them with the
// wallet. Both currencies also go into the running totals of what was spent.
void CitySelectionState::Charge(int s, int coins, int gems) {
  GameManagerWallet::Spend(contracts::Currency::Coins, coins, {"Street Unlock"});
  GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Street Unlock"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsSpent, coins);
  Global::currencySunkNameForSwrve = "location_unlock." + AnalyticsName(s);
  GameManagerWallet::ReportSpent(coins, gems,
                                 {"Location Unlock", citymap::At(citymap::kCityNamesForAnalytics, s).value_or("")});
}

// The event call is given just a name, so the costs, type and item name are left in Global before
// it goes out.
void CitySelectionState::SendItemPurchaseReport(int s) {
  Global::item_cost_coin = CoinPrice(s);
  Global::item_cost_gem = GemPrice(s);
  contracts::Get<contracts::Analytics>().CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::Location;
  Global::item_name = AnalyticsName(s);
  Global::item_upgrade_level = 0;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(kItemPurchaseFirebaseEvent);
}

// Callers run this after Charge, so the spent totals already include the street.
void CitySelectionState::CheckAchievement() {
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.CheckGPAchievement(contracts::GPAchievementID::spend50Gems);
  achievements.CheckGPAchievement(contracts::GPAchievementID::Spend2000diamonds);
}

// Normally opens the bought street's stat screen. After a completed street it hands over to the
// ship's tour instead if the player is below the casino's level or has not done the tour: with a
// threshold of 7, a level 5 player gets no stat screen here.
void CitySelectionState::OpenStreetAfterUnlock(int s) {
  bool open = true;
  if (Global::allLevelComplete) {
    // Cleared before the tour is asked for, because CitySelectionState::ShowCruiseRoyaleOnBoarding
    // returns without starting the tour while this flag is set.
    Global::allLevelComplete = false;
    if (PlayerExperience::PL() < Global::unlockCasinoExperienceLevel || !Global::isCruiseRoyaleOnBoardingDone()) {
      open = false;
      contracts::Get<contracts::CityMapLive>().ShowCruiseRoyaleOnBoarding();
    }
  }
  if (!open) return;
  // An early unlock shows the congratulation popup, whose play button opens the stat screen later,
  // so it must not open underneath now.
  if (!Global::exceptionUnlock) SetStatScreen(s);
  contracts::Get<contracts::CityMapLive>().GetCityIDForEnableChallenge();
}

void CitySelectionState::SendToStore(const citymap::UnlockShortfall& shortfall) {
  // A shortfall without a tab of its own leaves the tab chosen earlier in place.
  if (shortfall.storeID) storeID = *shortfall.storeID;
  Global::packType = shortfall.pack;
  // Pack type and missing amount are set before either store opens, so that they are in place when
  // it is shown.
  Global::amountNeeded = shortfall.amountNeeded;
  contracts::Store& store = contracts::Get<contracts::Store>();
  if (store.IsMiniStoreEnabled())
    store.DisplayMiniStore();
  else
    OpenStoreOnInAppTab();
  SetShown(storeOkButton.get(), true);
  PlayDisableSound();
}

// Common ending for every way out of OnClickUnlockCityButton, successful or not.
void CitySelectionState::EndUnlockAttempt() {
  if (OnMap() && GameObject::Find(kRestaurantOfferObjectName))
    contracts::Get<contracts::Offers>().RunRestaurantOfferStartUp();
  Global::exceptionUnlock = false;
  // Left set, this flag would let the next locked street through the unlock button without
  // payment.
  Global::purchasedUnlock = false;
  contracts::Get<contracts::Leagues>().SetLevel();
  contracts::Get<contracts::Analytics>().Track_Street_Unlock_VIZ_Event();
}

// --- After a real-money purchase --------------------------------------------------------------------------------

void CitySelectionState::IAPPurchaseCityUnlock() {
  tappedOnCityButton = false;
  set_isInteractedWithCity(false);
  const int s = Global::cityID;
  if (s < 0 || s >= citymap::kStreetCount) {
    engine::Log::Warning("[CitySelectionState] Purchase for " + std::to_string(s) + ", which is not a street");
    return;
  }
  // Nothing is charged on this path. The street was paid for in the platform's store, so opening
  // it does not depend on the wallet.
  Global::citiesUnlocked[static_cast<size_t>(s)] = true;
  Global::set_LatestUnlockedCityID(s);
  if (OnMap()) RefreshAfterUnlock(s, false);
  Global::itemPurchaseType = Global::ItemPurchaseType::Location;
  Global::item_name = AnalyticsName(s);
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(kItemPurchaseFirebaseEvent);
  UnlockedCityProcess();
  SetIsPlayButtonClicked(true);
  SetStatScreen(s);
  Global::SaveCityDetails();
  // The same ending as EndUnlockAttempt, except that the street unlock tracking event is not sent.
  if (OnMap() && GameObject::Find(kRestaurantOfferObjectName))
    contracts::Get<contracts::Offers>().RunRestaurantOfferStartUp();
  Global::exceptionUnlock = false;
  Global::purchasedUnlock = false;
  contracts::Get<contracts::Leagues>().SetLevel();
}

void CitySelectionState::UnlockPurchasedStreet(int street) {
  if (street < 0 || street >= citymap::kStreetCount) {
    engine::Log::Warning("[CitySelectionState] Purchase for " + std::to_string(street) + ", which is not a street");
    return;
  }
  // IAPPurchaseCityUnlock takes its street from Global::cityID, so it may run only if that is the
  // street bought. A purchase of street 7 while street 3 is selected takes the plain path below,
  // and the cards catch up when LoadGame next runs CheckCities.
  if (CitySelectionState* map = _instance.get(); map && Global::cityID == street) {
    map->IAPPurchaseCityUnlock();
    return;
  }
  Global::citiesUnlocked[static_cast<size_t>(street)] = true;
  Global::set_LatestUnlockedCityID(street);
  Global::SaveCityDetails();
}

// --- The location discount of street 6 -----------------------------------------------------------------------------

void CitySelectionState::ShowLocationDiscount(int locationIndex) {
  if (IsUnlocked(locationIndex)) return;
  // A street with no level requirement in the table gets the highest possible one, so the discount
  // is not offered for it.
  if (PlayerExperience::PL() < citymap::At(Global::unlockCityExperienceLevel, locationIndex).value_or(INT32_MAX))
    return;
  if (!Global::isDiscountAvailableForCity || Global::IsLocationDiscountTimerExpired()) return;
  if (!Global::IsLocationDiscountShown()) Global::set_IsLocationDiscountShown(true);
  SetPlainText(cityUnlockPopUpDiscountCoinAmount.get(), std::to_string(citymap::HalfPrice(CoinPrice(locationIndex))));
  SetPlainText(cityUnlockPopUpDiscountGemAmount.get(), std::to_string(citymap::HalfPrice(GemPrice(locationIndex))));
  // The start time is written once. Coming back to the map must not restart the clock and stretch
  // the discount.
  if (Global::LocationDiscountStartTime().empty()) Global::set_LocationDiscountStartTime(MapNow().ToString());
  // The prices above are refreshed on every call, while the tag and the countdown start once; a
  // second countdown would write to the same label.
  if (isLocationDiscountUI) return;
  isLocationDiscountUI = true;
  SetShown(forSaleDiscountTag.get(), true);
  SetShown(cityUnlockPopUpDiscountTimerObject.get(), true);
  StartCoroutine(LocationDiscountTimer());
}

// Counts the discount down once a second. The remaining time is worked out from the stored start
// and the clock, so late ticks do not make it drift.
engine::Routine CitySelectionState::LocationDiscountTimer() {
  const engine::WaitForSeconds tick(1.0f);
  while (!Global::LocationDiscountStartTime().empty()) {
    co_yield tick;
    // Read again after the wait, since the start time may have been cleared during that second and
    // an empty one cannot be converted.
    const std::string started = Global::LocationDiscountStartTime();
    if (started.empty()) break;
    // If the window were 2 hours, a discount started at 10:00 would end at 12:00 and show half an
    // hour left at 11:30.
    const engine::DateTime end = Global::ConvertDate(started) + engine::TimeSpan::FromHours(kLocationDiscountHours);
    const engine::TimeSpan remaining = end - MapNow();
    SetPlainText(cityUnlockPopUpDiscountTimer.get(), citymap::LocationDiscountTimerText(remaining));
    if (citymap::LocationDiscountOver(remaining)) {
      SetShown(forSaleDiscountTag.get(), false);
      // Emptying the start time also ends the loop at its next test, and the expired flag then
      // stops ShowLocationDiscount from starting the offer again.
      Global::set_LocationDiscountStartTime("");
      SetShown(cityUnlockPopUpDiscountTimerObject.get(), false);
      Global::set_IsLocationDiscountTimerExpired(true);
    }
  }
}

// --- The not-enough popup's store button, closing, moving on ---------------------------------------------------------

void CitySelectionState::OnStoreClick() {
  if (Global::isPlayerLevelUp()) {
    PlayDisableSound();
    return;
  }
  contracts::Store& store = contracts::Get<contracts::Store>();
  store.OnClickStoreState();
  if (MainMenuState* menu = MainMenuState::instance()) menu->isNotEnoughCurrencyPitch = true;
  store.OnClickChooseInApp(storeID);
  SetShown(storeOkButton.get(), false);
}

void CitySelectionState::UnlockedCityProcess() {
  if (!OnMap()) return;
  SetShownWithParent(cityNotUnlockedPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
  SetShownWithParent(cityUnlockInfoObjects.cityLockedPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
}

void CitySelectionState::OnClickCloseCityNotUnlockedPopUp() {
  tappedOnCityButton = false;
  set_isInteractedWithCity(false);
  canTapOnCityButton = true;
  SetCanTapOnArrow(true);
  SetTappedOnMapArrow(false);
  PlayTapSound();
  SetShownWithParent(cityNotUnlockedPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
  SetShownWithParent(cityUnlockInfoObjects.cityLockedPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
  // A pending offer takes this close for itself. allLevelComplete stays set in that case, so the
  // ship's tour waits for a later close.
  if (contracts::Offers& pitch = contracts::Get<contracts::Offers>(); pitch.LockedCityTappedNotEnoughCurrency()) {
    pitch.set_LockedCityTappedNotEnoughCurrency(false);
    return;
  }
  if (Global::allLevelComplete) {
    Global::allLevelComplete = false;
    contracts::Get<contracts::CityMapLive>().ShowCruiseRoyaleOnBoarding();
  }
}

void CitySelectionState::SelectingNextUnlockedCity() {
  SetShown(newAllLevelsCompletedPopup.get(), false);
  SetCurrentCityMapScreen(true, false);
  // No next street was chosen, so closing the popup is all there is to do.
  if (unlockNextCityId == -1) return;
  if (IsUnlocked(unlockNextCityId)) {
    contracts::Get<contracts::CityMapLive>().UIFlowInfoPopup();
  } else {
    OnSelectCity(unlockNextCityId);
  }
}

// --- The Brazil street's early unlock with coins and gems
// -------------------------------------------------------------

namespace {

int EarlyUnlockStreet() { return OnMap() ? Global::cityID : kBrazilStreet; }

// Compares with the full prices of both currencies; the location discount plays no part in the
// early unlock.
bool CanPayEarlyUnlock() {
  const int b = EarlyUnlockStreet();
  return GameManagerWallet::TC() >= CoinPrice(b) && GameManagerWallet::TG() >= GemPrice(b);
}

}  // namespace

void CitySelectionState::OpenPurchaseConformationPopup() {
  PlayTapSound();
  if (CanPayEarlyUnlock()) {
    SetShown(earlyUnlock.purchaseConformation_UI.get(), true);
    return;
  }
  if (contracts::Store& store = contracts::Get<contracts::Store>(); store.IsMiniStoreEnabled()) {
    // The request names no single missing currency, so it asks for a combined pack with no amount.
    Global::packType = PackType::Combo;
    Global::amountNeeded = 0;
    store.DisplayMiniStore();
  } else {
    OpenStoreOnInAppTab();
  }
}

void CitySelectionState::ClosePurchaseConformationPopup(bool isSound) {
  if (isSound) PlayTapSound();
  SetShown(earlyUnlock.purchaseConformation_UI.get(), false);
}

void CitySelectionState::CheckingForRequiredCoinsGem() {
  PlayTapSound();
  // Checked again on confirming, as the wallet may have changed since the popup opened.
  if (!CanPayEarlyUnlock()) return;
  // Must be set before the unlock call, which reads it to hold back the stat screen and clears it
  // when it ends.
  Global::exceptionUnlock = true;
  ClosePurchaseConformationPopup(false);
  CloseEarlyUnlockPopup(false);
  // OnClickUnlockCityButton takes its street from Global::cityID, which on the level selection
  // screen may still name another street.
  if (CurrentStateID() == StateID::LevelSelectionState && Global::cityID != kBrazilStreet)
    Global::cityID = kBrazilStreet;
  OnClickUnlockCityButton();
  SetShown(earlyUnlock.congratulation_UI.get(), true);
  PlaySfx(SoundState::SFX_CROWD_CHEER);
  SetShown(earlyUnlock.confetti.get(), true);
  PlayerExperience::IncreaseXPForSourceAndSync();
}

void CitySelectionState::PlayOnCongratulationPopup(bool isSound) {
  if (isSound) PlayTapSound();
  SetShown(earlyUnlock.congratulation_UI.get(), false);
  CloseEarlyUnlockPopup(true);
  CheckEarlyUnlockCondition(true);
  if (OnMap()) {
    SetIsPlayButtonClicked(true);
    SetStatScreen(Global::cityID);
  } else {
    if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
    // The street just opened is the one to come back to.
    Global::set_LatestPlayedCityID(kBrazilStreet);
  }
}

void CitySelectionState::CloseCongratulationPopup() {
  PlayTapSound();
  SetShown(earlyUnlock.congratulation_UI.get(), false);
  CloseEarlyUnlockPopup(true);
  CheckEarlyUnlockCondition(true);
}

engine::Routine CitySelectionState::WaitForSceneLoadUp() {
  co_yield engine::WaitForSeconds(0.01f);
  OpenEarlyUnlockPopup(false);
}

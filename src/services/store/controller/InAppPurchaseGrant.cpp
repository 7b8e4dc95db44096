// The pack grant: one table of what each older pack pays, applied the moment
// the back end has found the purchase valid. The reward flight that follows
// only shows the coins and gems going to the HUD; its landing only closes
// the purchase (HUD refresh, flags cleared) and pays nothing.

#include <cstdint>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store {

namespace {

// Answers what the wallet took (a balance at its bound takes less).
PurchaseValue PayIntoWallet(PurchaseValue v) {
  const int64_t coins = GameManagerWallet::Add(contracts::Currency::Coins, v.coins, {"In App Purchase"});
  const int64_t gems = GameManagerWallet::Add(contracts::Currency::Gems, v.gems, {"In App Purchase"});
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, v.coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, v.gems);
  return {static_cast<int32_t>(coins), static_cast<int32_t>(gems)};
}

void ShowThanks(ThanksKind kind, const PurchaseValue& shown) {
  MainMenuState* menu = MainMenuState::instance();
  if (!menu || kind == ThanksKind::None) return;
  menu->DisplayNotificationPopUp(
      true, Localization::Get("awesome"),
      ThanksText(kind, shown, [](const std::string& key) { return Localization::Get(key); }));
}

// The Thanksgiving and Cyber Monday offers turn a non-payer who bought during
// them into a converted payer.
void ConvertHolidayPayer(contracts::TypeOfPayer payer) {
  if (payer != contracts::TypeOfPayer::NonPayer) return;
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.IsTriggerConditionReachedForThanksGivingEvent() && offers.IsThanksgivingPopUpAutoShownOnce()) {
    Global::set_IsThanksGivingOfferConvertedPayer(true);
    Global::set_IsThanksGivingOfferCooldownPeriodOn(true);
    Global::set_ThanksGivingOfferCoolDownStartTime(
        contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp().ToString());
    if (offers.IsThanksGivingPopUpShown()) offers.DisableThanksGivingPopUp();
  } else if (offers.IsTriggerConditionReachedForCyberMondayEvent() && Global::IsCyberMondayOfferAutoShownOnce()) {
    Global::set_IsThanksGivingOfferConvertedPayer(true);
  }
}

}  // namespace

std::optional<PurchaseValue> InAppPurchaseScript::CoinRow(int r) const {
  if (r < 0 || r >= static_cast<int>(purchaseValueForCoinPack.size())) return std::nullopt;
  return purchaseValueForCoinPack[static_cast<size_t>(r)];
}

std::optional<PurchaseValue> InAppPurchaseScript::GemRow(int r) const {
  if (r < 0 || r >= static_cast<int>(purchaseValueForGemPack.size())) return std::nullopt;
  return purchaseValueForGemPack[static_cast<size_t>(r)];
}

void InAppPurchaseScript::UpdateCoinsAndGoldAfterAnim(PackRequested pack) {
  PayPack(pack);
  ClosePurchase();
}

void InAppPurchaseScript::PayPack(PackRequested pack) {
  HideLoadingScreen();

  const PackGrant grant = GrantOf(pack, purchaseValueForCoinPack, purchaseValueForGemPack);
  if (grant.pays) {
    const PurchaseValue taken = PayIntoWallet(grant.paid);
    const PurchaseValue extra = seasonalExtra ? seasonalExtra(pack, grant.paid) : PurchaseValue{};
    const bool hasExtra = extra.coins > 0 || extra.gems > 0;
    const PurchaseValue extraTaken = hasExtra ? PayIntoWallet(extra) : PurchaseValue{};
    // One thank-you for what the purchase put into the wallet in all: the
    // pack's coins and gems (a coin row pays gems too) and the season's bonus
    // on top.
    if (grant.thanked || hasExtra) {
      const PurchaseValue shown{taken.coins + extraTaken.coins, taken.gems + extraTaken.gems};
      ShowThanks(ThanksKindOf(shown), shown);
    }
    PlayerExperience::IncreaseXPForSourceAndSync();
    engine::Log::Info("Store: pack " + std::to_string(static_cast<int>(pack)) + " paid " +
                      std::to_string(grant.paid.coins) + " coins and " + std::to_string(grant.paid.gems) + " gems");
  }

  contracts::Store& store = contracts::Get<contracts::Store>();
  if (store.hasIAPMenuUIElements()) {
    store.SetGrid();
    store.ReArrangeIAPStack(contracts::Get<contracts::Analytics>().iAP_Type());
  }
  // The purchase is counted before its grant: the first one was made by a
  // non-payer.
  ConvertHolidayPayer(Global::noOfPurchasesDone() == 1 ? contracts::TypeOfPayer::NonPayer : typeOfPayer);
  SetTypeOfPayer();
  packRequested = PackRequested::Default;
}

void InAppPurchaseScript::ClosePurchase() {
  isInApp = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
  isGoldHUDAnim = false;
  isCoinHUDAnim = false;
  packRequested = PackRequested::Default;
}

}  // namespace store

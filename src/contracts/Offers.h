#pragma once
// The offers: the starter packs (StarterPackOfferHandler, StarterPackPopupHandler
// and the persistent starter pack, PersistentStarterPackSystem), the
// limited-time deal (LTDOfferHandler, LTDPopupHandler), the piggy bank
// (PiggyBankMaster), the restaurant-unlock offer (ResturantUnlockOfferScript),
// the rolling offers, the no-ads offer, the party bus's coin-to-gem converter
// (CoinToGemConverter), the holiday offers (Thanksgiving and Cyber Monday,
// Christmas, Chinese New Year), the cross-promotion (Promotion) and the pitch
// offers (PitchSystem). Every answer below is the game's while no offer runs:
// no offer is live or shown, nothing is counted, nothing is kept.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

// A popup-queue entry (app/popups/PopUp.h).
class PopUp;

namespace contracts {

// The rolling offers' views (RollingOffersPopup).
enum class RollingOffersPopup { MainScreen = 0 };

// The no-ads offer's views (NoAdsPopups).
enum class NoAdsPopups { MainPopup = 0 };

// Published when the no-ads state may have changed; no fields.
struct SetHUDIconState {
  static constexpr std::string_view StaticTypeName = "SetHUDIconState";
};

// The persistent starter pack's saved values, kept across a reset; the texts
// default to "-1".
struct PersistentStarterPackValues {
  std::string StarterPackDailySurfacingShownDate = "-1";
  int PersistentStarterPackCycleNumber = 0;
  bool IsPersistentStarterPackShownOnce = false;
  bool IsPersistentOfferAvailable = false;
  bool IsPersistentStarterPackTimerStarted = false;
  bool IsPersistentStarterPackTimerEnded = false;
  std::string PersistentStarterPackStartTime = "-1";
  std::string PersistentStarterPackEndTime = "-1";
  bool IsPurchasedPersistentStarterPack = false;
  std::string NextPersistentStarterOfferDate = "-1";
  bool IsStarterPackShownAfterSixthLevel = false;
};

class Offers {
 public:
  virtual ~Offers() = default;

  // --- The starter-pack offers (StarterPackOfferHandler) ---
  // The shared handler exists. Without it a restored connection does not try
  // to rebuild the starter packs at all.
  virtual bool HasStarterPackOfferHandler() { return false; }
  virtual void ProcessStarterPackData() {}
  // firebaseData is set and its cycleData list holds at least one offer cycle.
  virtual bool HasOfferCycles() { return false; }

  // --- The starter-pack popups (StarterPackPopupHandler.instance) ---
  virtual void OnInternetConnectionRestored() {}
  virtual void RefreshAllWatchAdSlots() {}
  // eventOfferIcons is set and holds at least one icon.
  virtual bool HasEventOfferIcons() { return false; }
  // Decides which offers may show after a win or a loss, and shows them.
  virtual void TryShowOfferPopupAfterLevelResult() {}
  virtual std::vector<PopUp*> GetPopUpsForAutoPopup() { return {}; }
  virtual bool HasEligibleOffersForGameStart() { return false; }
  virtual bool IsPopUpEligibleForGameStart(PopUp* popUp) { return false; }
  // StarterPackPopupHandler.OnBack: true when a starter-pack popup took the back key.
  virtual bool StarterPackOnBack() { return false; }
  // The starter pack's offer is over, and the level map's leave to show it.
  virtual bool IsStarterPackExpired() { return false; }
  virtual void set_canShowStarterPack(bool value) {}

  // --- The persistent starter pack (PersistentStarterPackSystem) ---
  // Checks whether the persistent offer is due and shows it after `delay`
  // seconds (PersistentStarterPackSystem.CheckPersistentOfferTrigger).
  virtual void CheckPersistentOfferTrigger(float delay) {}
  virtual void set_shouldShowDailySurfacingPopup(bool value) {}
  virtual void set_checkAfterSixthLevel(bool value) {}
  // The saved "ScTotalLevelsPlayed"; nothing is counted without the system.
  virtual int TotalLevelsPlayed() { return 0; }
  virtual void set_TotalLevelsPlayed(int value) {}
  // The saved "ScLastLostLevel", through the property's own setter.
  virtual void set_LastLostLevel(int value) {}
  virtual bool IsLevelLostTwoTimes() { return false; }
  virtual void set_IsLevelLostTwoTimes(bool value) {}
  virtual void LocalizeBestDealOfferLabel() {}
  virtual PersistentStarterPackValues savedValues() { return {}; }
  virtual void set_savedValues(const PersistentStarterPackValues& values) {}

  // --- The limited-time deal (LTDOfferHandler.Instance, LTDPopupHandler.instance) ---
  // The offer handler's remote data (firebaseData) has arrived.
  virtual bool LTDHasFirebaseData() { return false; }
  virtual bool IsLTDOfferActive() { return false; }
  virtual void OpenLTDOfferPopup() {}
  // The popup's object exists and is shown.
  virtual bool IsLTDPopupShown() { return false; }
  virtual void DisableLTDPopup() {}

  // --- The piggy bank (PiggyBankMaster.Instance and its PiggyBankUI) ---
  virtual void OnStartCustom(bool showAutoPopup, bool letIconDisappear) {}
  virtual void set_PiggyGemsAdded(bool value) {}
  virtual bool IsPiggyBankInfoPopUpShown() { return false; }
  virtual void ClosePiggyBankInfoPopUp() {}
  virtual bool IsPiggyBankPopUpShown() { return false; }
  virtual void ClosePiggyBankPopUp() {}
  // The level's gems go into the bank, with a gem flight of `seconds`.
  virtual void AddGemsToPiggyBank(float seconds) {}
  virtual void ShowPiggyBankAutoPopUp() {}
  virtual void ResetPiggyBank() {}
  // PiggyBankMaster.IsPayerPiggyBankActive.
  virtual void set_IsPayerPiggyBankActive(bool value) {}
  // Refreshes the bank's icon, animation, claim marker and remote values while its view exists.
  virtual void UpdateDataAndUI() {}
  // Adds the configured gem payout to the bank's gems (PiggyBankMaster.OnTapCheat).
  virtual void OnTapCheat() {}
  // The level map's start of the piggy bank (PiggyBankMaster.StartPiggyBank).
  virtual void StartPiggyBank() {}

  // --- The restaurant-unlock offer (ResturantUnlockOfferScript) ---
  // The check the offer on "Canvas_ResturantOffer" runs when its object
  // starts, run again; callers ask only while that object exists.
  virtual void RunRestaurantOfferStartUp() {}
  virtual void CheckRestUnlockCondition() {}
  // isResturantOfferShownForCity: every entry false, when the list exists.
  virtual void ClearOfferShownForCities() {}

  // --- The rolling offers (RollingOffersUIManager and its progression handler) ---
  virtual std::vector<PopUp*> GetRollingOffersPopUpForAutoPopup() { return {}; }
  virtual void ShowRollingOffersPopup(RollingOffersPopup popup) {}
  // ProgressionData.isAutoPopupShownOnEventStart = true, then SaveData(true).
  virtual void MarkAutoPopupShownOnEventStart() {}
  // A new empty RollingOffersProgressionData, saved and synced to the cloud (SaveData(true)).
  virtual void ResetRollingOffersProgressionData() {}
  // RollingOffersEventManager.StartProcess: starts the event and its timer
  // when its kill switch is off and the player qualifies.
  virtual void StartRollingOffersProcess() {}
  // The rolling offers' view took the back key.
  virtual bool RollingOffersOnBack() { return false; }

  // --- The no-ads offer (NoAdsUIManager and NoAdsManager) ---
  // The no-ads auto-popup view (noAdsAutoPopupObj); null when unset.
  virtual engine::GameObject* noAdsAutoPopupObj() { return nullptr; }
  // onDone is not called when nothing is shown.
  virtual void ShowNoAdsPopup(NoAdsPopups popup, std::function<void()> onDone) {}
  // The no-ads popups loaded into the level map's scene.
  virtual void PreloadNoAdsPopups() {}
  virtual void set_isAutoPopupShownForSession(bool value) {}
  // A no-ads popup took the back key.
  virtual bool NoAdsOnBack() { return false; }
  // A new empty no-ads progression record on NoAdsManager's handler, saved (SaveData(true)).
  virtual void ResetNoAdsProgressionData() {}

  // --- The party bus's converter (CoinToGemConverter), while it exists ---
  // Sets up the bus's views, timers and truck art for the current screen.
  virtual void OnEnableCustom() {}
  // Stops the repeated check of the watch-ad button.
  virtual void CancelCheckAdsBtnStatus() {}
  // The converter's error popup (a view with a canvas); null when unset.
  virtual engine::GameObject* converterErrorPopUp() { return nullptr; }
  // The saved flag IsCoolDownPeriodOn.
  virtual bool IsCoolDownPeriodOn() { return false; }
  // cityMapTimerObj, the timer shown on the city map; null when it has none.
  virtual engine::GameObject* cityMapTimerObj() { return nullptr; }
  // The converter's isTimerRunning.
  virtual bool isConverterTimerRunning() { return false; }
  // The cool-down routine, which the caller starts on itself.
  virtual engine::Routine RunConverterTimer() { co_return; }
  // When the bus was sent out and when its conversion ends, as date ticks;
  // nothing for the empty date.
  virtual std::optional<std::int64_t> ConverterTimerStaredTime() { return std::nullopt; }
  virtual std::optional<std::int64_t> ConverterTimerEndTime() { return std::nullopt; }
  // The banner announcing the arrived reward was seen (saved by the bus).
  virtual bool SeenBanner() { return false; }
  virtual void set_SeenBanner(bool value) {}

  // --- The holiday offers ---
  // Thanksgiving and Cyber Monday (ThanksGivingEvent). Whether each offer is
  // live; once an offer is over these also hide its views.
  virtual bool IsTriggerConditionReachedForThanksGivingEvent() { return false; }
  virtual bool IsTriggerConditionReachedForCyberMondayEvent() { return false; }
  virtual void DisplayThanksGivingPopUp() {}
  // On the level map: Thanksgiving, its repeats, Cyber Monday, in that order.
  virtual void ShowHolidayOffersAutomatically() {}
  // The Thanksgiving popup has been shown automatically once (ThanksGivingEvent;
  // its loading cover is contracts::Store::thanksGivingLoadingScreen).
  virtual bool IsThanksgivingPopUpAutoShownOnce() { return false; }
  virtual void DisplayCyberMondayPopUp() {}
  // The two popups are shown; closing one (DisableThanksGivingPopUp,
  // DisableCyberMondayPopUp) is a back key's work.
  virtual bool IsThanksGivingPopUpShown() { return false; }
  virtual void DisableThanksGivingPopUp() {}
  virtual bool IsCyberMondayPopUpShown() { return false; }
  virtual void DisableCyberMondayPopUp() {}
  // The Christmas offer's day index (ChristmasOffer.GetOfferDay); -1 while it
  // does not run.
  virtual int GetChristmasOfferDay() { return -1; }
  virtual void DisplayChristmasOfferPopUp() {}
  // The Chinese New Year offer's day index (ChineseNewYearEvent.GetOfferDay);
  // -1 while it does not run.
  virtual int GetChineseNewYearOfferDay() { return -1; }
  virtual void DisplayChineseOfferPopUp() {}

  // --- The cross-promotion (Promotion.IsDownloaded) ---
  virtual bool PromotionIsDownloaded() { return false; }
  virtual void set_PromotionIsDownloaded(bool value) {}

  // --- The pitch offers (PitchSystem) ---
  virtual bool CanShowCityUnlockedPitch() { return false; }
  virtual bool LockedCityTappedNotEnoughCurrency() { return false; }
  virtual void set_LockedCityTappedNotEnoughCurrency(bool value) {}
  // bestoffertext shows the localised "bestValue"; nothing when absent.
  virtual void LocalizeBestOfferText() {}
  virtual void CheckOfferPackTriggerCondition() {}
  // canShowStarterPack, CanShowCityUnlockedPitch, IsStarterPackTimerEnded and
  // IsStarterPackShown, all false.
  virtual void ClearPitchSwitches() {}
  // The static isOfferTimerEnded.
  virtual bool isOfferTimerEnded() { return false; }
  virtual bool IsStarterPackTimerEnded() { return false; }
  virtual bool IsOfferAvailable() { return false; }
  virtual bool IsStarterPackShown() { return false; }
  virtual bool IsPurchasedHigherThanStarterPack() { return false; }
  virtual int PurchasedIAP_ID() { return 0; }
  virtual bool IsPurchasedStarterPack() { return false; }
  virtual std::optional<std::string> CityIDStr() { return std::nullopt; }
  virtual bool IsStarterPackTimerStarted() { return false; }

  // --- While the session service wakes (in the session's fixed order) ---
  // LTDDependency.Initialize.
  virtual void InitializeLTDDependencies() {}
  // StarterPackDependency.Initialize.
  virtual void InitializeStarterPackDependencies() {}
  // RollingOffersDependencies.Initialize.
  virtual void InitializeRollingOffersDependencies() {}
  // NoAdsDependencies.Initialize.
  virtual void InitializeNoAdsDependencies() {}

  // --- Asked by the city map on each entry and by its back key ---
  // The two cross-promotions' saved state (Promotion); none without them.
  struct CrossPromotionRecord {
    bool isDownloaded = false;
    bool isPopUpSeen = false;
    std::string promotionStartDate;
    bool isSwkDownloaded = false;
    std::string swkPromotionStartDate;
  };
  virtual std::optional<CrossPromotionRecord> crossPromotion() { return std::nullopt; }
  virtual void set_PromotionStartDate(const std::string& /*date*/) {}
  virtual void set_SwkPromotionStartDate(const std::string& /*date*/) {}
  // Promotion.staticPopUp, the old promotion popup; null when absent.
  virtual engine::GameObject* promotionStaticPopUp() { return nullptr; }
  // The converter owes the casino's variant reward: not yet received, and
  // converted gems wait or the converter is cooling down.
  virtual bool ConverterOwesVariantReward() { return false; }
  // Clears CanClaimConvertedReward and IsCoolDownPeriodOn and marks the variant reward received.
  virtual void SettleVariantReward() {}
  // PitchSystem.StartPitchTimer.
  virtual void StartPitchTimer() {}
  // The text of PitchSystem.instance.offerButtonNotificationText.
  virtual void SetOfferBadgeText(const std::string& /*text*/) {}
  // StarterPackPopupHandler.instance exists.
  virtual bool HasStarterPackPopupHandler() { return false; }
  virtual void MarkPendingShowOfferOnCitySelectionEnter() {}
  // LTDOfferHandler.ProcessData, when the limited-time deal manager exists.
  virtual void ProcessLTDData() {}
  // IRollingOffersManager.CheckForRollingOfferEventRunning.
  virtual void CheckForRollingOfferEventRunning() {}
  // The restaurant-unlock offer popup (resturantOfferPopUp) and its close.
  virtual bool IsRestaurantOfferPopupShown() { return false; }
  virtual void CloseRestaurantOfferPopup() {}
};

}  // namespace contracts

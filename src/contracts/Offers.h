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

#include "contracts/Defaults.h"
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

// The store's offer-stack state of one offer (IAPMenuUIElements.elementDataList).
struct IAPElementData {
  std::string id;
  std::string maxCount;
  std::string startDate;
  bool isExpired = false;
};

// The piggy bank's progress the cloud copy carries (PiggyBankTimer and PiggyBankMaster).
struct PiggyBankProgress {
  std::string piggyBankTimerStartTime;
  int TotalGemsCollectedInPiggyBank = 0;
  int XpForCurrentPiggyBank = 0;
};

class Offers {
 public:
  virtual ~Offers() = default;

  // --- The starter-pack offers (StarterPackOfferHandler) ---
  // The shared handler exists. Without it a restored connection does not try
  // to rebuild the starter packs at all.
  virtual bool HasStarterPackOfferHandler() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ProcessStarterPackData() { TARVELLO_DEFAULT_ANSWER(); }
  // StarterPackOfferHandler.isStarterPackActive: a starter-pack offer runs now.
  virtual bool IsStarterPackActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // firebaseData is set and its cycleData list holds at least one offer cycle.
  virtual bool HasOfferCycles() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The starter-pack popups (StarterPackPopupHandler.instance) ---
  virtual void OnInternetConnectionRestored() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void RefreshAllWatchAdSlots() { TARVELLO_DEFAULT_ANSWER(); }
  // eventOfferIcons is set and holds at least one icon.
  virtual bool HasEventOfferIcons() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Decides which offers may show after a win or a loss, and shows them.
  virtual void TryShowOfferPopupAfterLevelResult() { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::vector<PopUp*> GetPopUpsForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual bool HasEligibleOffersForGameStart() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsPopUpEligibleForGameStart(PopUp* popUp) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // StarterPackPopupHandler.OnBack: true when a starter-pack popup took the back key.
  virtual bool StarterPackOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The starter pack's offer is over, and the level map's leave to show it.
  virtual bool IsStarterPackExpired() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_canShowStarterPack(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The persistent starter pack (PersistentStarterPackSystem) ---
  // Checks whether the persistent offer is due and shows it after `delay`
  // seconds (PersistentStarterPackSystem.CheckPersistentOfferTrigger).
  virtual void CheckPersistentOfferTrigger(float delay) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_shouldShowDailySurfacingPopup(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_checkAfterSixthLevel(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The saved "ScTotalLevelsPlayed"; nothing is counted without the system.
  virtual int TotalLevelsPlayed() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_TotalLevelsPlayed(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // The saved "ScLastLostLevel", through the property's own setter.
  virtual void set_LastLostLevel(int value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsLevelLostTwoTimes() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_IsLevelLostTwoTimes(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void LocalizeBestDealOfferLabel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual PersistentStarterPackValues savedValues() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void set_savedValues(const PersistentStarterPackValues& values) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The limited-time deal (LTDOfferHandler.Instance, LTDPopupHandler.instance) ---
  // The offer handler's remote data (firebaseData) has arrived.
  virtual bool LTDHasFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsLTDOfferActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OpenLTDOfferPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The popup's object exists and is shown.
  virtual bool IsLTDPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisableLTDPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The back key: closes the popup when it is shown and no other popup is
  // drawn over it; answers whether it did.
  virtual bool LTDPopupOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The piggy bank (PiggyBankMaster.Instance and its PiggyBankUI) ---
  virtual void OnStartCustom(bool showAutoPopup, bool letIconDisappear) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_PiggyGemsAdded(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsPiggyBankInfoPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ClosePiggyBankInfoPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsPiggyBankPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ClosePiggyBankPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The bank's popup the back key would close: its info popup while that
  // shows, else its main popup; none while neither shows. A screen's back
  // key leaves it to a popup drawn over it (popups::IsUnderAnotherPopup).
  virtual engine::GameObject* ShownPiggyBankPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The level's gems go into the bank, with a gem flight of `seconds`.
  virtual void AddGemsToPiggyBank(float seconds) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowPiggyBankAutoPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetPiggyBank() { TARVELLO_DEFAULT_ANSWER(); }
  // PiggyBankMaster.IsPayerPiggyBankActive.
  virtual void set_IsPayerPiggyBankActive(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // Refreshes the bank's icon, animation, claim marker and remote values while its view exists.
  virtual void UpdateDataAndUI() { TARVELLO_DEFAULT_ANSWER(); }
  // Adds the configured gem payout to the bank's gems (PiggyBankMaster.OnTapCheat).
  virtual void OnTapCheat() { TARVELLO_DEFAULT_ANSWER(); }
  // The level map's start of the piggy bank (PiggyBankMaster.StartPiggyBank).
  virtual void StartPiggyBank() { TARVELLO_DEFAULT_ANSWER(); }
  // The bank's progress, and the same written back (stored by the bank);
  // nothing without a bank.
  virtual std::optional<PiggyBankProgress> piggyBankProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_piggyBankProgress(const PiggyBankProgress& progress) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The restaurant-unlock offer (ResturantUnlockOfferScript) ---
  // CityIDForResturantOffer: the street index the offer unlocks; -1 without the offer.
  virtual int CityIDForResturantOffer() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  // The check the offer on "Canvas_ResturantOffer" runs when its object
  // starts, run again; callers ask only while that object exists.
  virtual void RunRestaurantOfferStartUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckRestUnlockCondition() { TARVELLO_DEFAULT_ANSWER(); }
  // isResturantOfferShownForCity: every entry false, when the list exists.
  virtual void ClearOfferShownForCities() { TARVELLO_DEFAULT_ANSWER(); }
  // isResturantOfferShownForCity itself; nothing while the list does not
  // exist, and writing it then does nothing.
  virtual std::optional<std::vector<bool>> isResturantOfferShownForCity() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_isResturantOfferShownForCity(const std::vector<bool>& shown) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The store's offer stack (IAPMenuUIElements) and the seasonal offers bought ---
  // Nothing without the store's list.
  virtual std::optional<std::vector<IAPElementData>> elementDataList() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // InAppPurchaseScript.OfferBuyCount.
  virtual int OfferBuyCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- The rolling offers (RollingOffersUIManager and its progression handler) ---
  virtual std::vector<PopUp*> GetRollingOffersPopUpForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void ShowRollingOffersPopup(RollingOffersPopup popup) { TARVELLO_DEFAULT_ANSWER(); }
  // ProgressionData.isAutoPopupShownOnEventStart = true, then SaveData(true).
  virtual void MarkAutoPopupShownOnEventStart() { TARVELLO_DEFAULT_ANSWER(); }
  // A new empty RollingOffersProgressionData, saved and synced to the cloud (SaveData(true)).
  virtual void ResetRollingOffersProgressionData() { TARVELLO_DEFAULT_ANSWER(); }
  // RollingOffersEventManager.StartProcess: starts the event and its timer
  // when its kill switch is off and the player qualifies.
  virtual void StartRollingOffersProcess() { TARVELLO_DEFAULT_ANSWER(); }
  // The rolling offers' view took the back key.
  virtual bool RollingOffersOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The no-ads offer (NoAdsUIManager and NoAdsManager) ---
  // The no-ads auto-popup view (noAdsAutoPopupObj); null when unset.
  virtual engine::GameObject* noAdsAutoPopupObj() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // onDone is not called when nothing is shown.
  virtual void ShowNoAdsPopup(NoAdsPopups popup, std::function<void()> onDone) { TARVELLO_DEFAULT_ANSWER(); }
  // The no-ads popups loaded into the level map's scene.
  virtual void PreloadNoAdsPopups() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isAutoPopupShownForSession(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // A no-ads popup took the back key.
  virtual bool NoAdsOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // A new empty no-ads progression record on NoAdsManager's handler, saved (SaveData(true)).
  virtual void ResetNoAdsProgressionData() { TARVELLO_DEFAULT_ANSWER(); }
  // A no-ads reward that another feature hands out (a campaign's): the
  // player owns no-ads from now on, as after a purchase, saved and synced
  // before this returns. False while the offer is not there to keep it.
  virtual bool GrantNoAdsReward(const std::string& /*source*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The party bus's converter (CoinToGemConverter), while it exists ---
  // The bus's daily cap of conversions (CoinToGemConverter.partyBusCapEnabled and capLimit),
  // set by the run's fixed A/B values.
  virtual void set_partyBusCapEnabled(bool /*enabled*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_capLimit(int /*limit*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The coins and gems of the bus's current trip (coinsOffered, gemsOffered); 0 without a bus.
  virtual int coinsOffered() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int gemsOffered() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Sets up the bus's views, timers and truck art for the current screen.
  virtual void OnEnableCustom() { TARVELLO_DEFAULT_ANSWER(); }
  // Stops the repeated check of the watch-ad button.
  virtual void CancelCheckAdsBtnStatus() { TARVELLO_DEFAULT_ANSWER(); }
  // The converter's error popup (a view with a canvas); null when unset.
  virtual engine::GameObject* converterErrorPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The saved flag IsCoolDownPeriodOn.
  virtual bool IsCoolDownPeriodOn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // cityMapTimerObj, the timer shown on the city map; null when it has none.
  virtual engine::GameObject* cityMapTimerObj() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The converter's isTimerRunning.
  virtual bool isConverterTimerRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The cool-down routine, which the caller starts on itself.
  virtual engine::Routine RunConverterTimer() {
    TARVELLO_DEFAULT_ANSWER();
    co_return;
  }
  // When the bus was sent out and when its conversion ends, as date ticks;
  // nothing for the empty date.
  virtual std::optional<std::int64_t> ConverterTimerStaredTime() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual std::optional<std::int64_t> ConverterTimerEndTime() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The same times written back (nothing for the empty date), and the
  // bus's flags (CanClaimConvertedReward: the converted gems wait to be
  // claimed); each stored by the bus.
  virtual void set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_ConverterTimerEndTime(std::optional<std::int64_t> ticks) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool CanClaimConvertedReward() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_CanClaimConvertedReward(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The banner announcing the arrived reward was seen (saved by the bus).
  virtual bool SeenBanner() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_SeenBanner(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The holiday offers ---
  // Thanksgiving and Cyber Monday (ThanksGivingEvent). Whether each offer is
  // live; once an offer is over these also hide its views.
  virtual bool IsTriggerConditionReachedForThanksGivingEvent() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsTriggerConditionReachedForCyberMondayEvent() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisplayThanksGivingPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // On the level map: Thanksgiving, its repeats, Cyber Monday, in that order.
  virtual void ShowHolidayOffersAutomatically() { TARVELLO_DEFAULT_ANSWER(); }
  // The Thanksgiving popup has been shown automatically once (ThanksGivingEvent;
  // its loading cover is contracts::Store::thanksGivingLoadingScreen).
  virtual bool IsThanksgivingPopUpAutoShownOnce() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisplayCyberMondayPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The two popups are shown; closing one (DisableThanksGivingPopUp,
  // DisableCyberMondayPopUp) is a back key's work.
  virtual bool IsThanksGivingPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisableThanksGivingPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsCyberMondayPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void DisableCyberMondayPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The shown one of the two popups (Thanksgiving first); none while neither
  // shows. A screen's back key leaves it to a popup drawn over it.
  virtual engine::GameObject* ShownHolidayOfferPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The event-over popup of the two offers (ThanksGivingEvent.eventOverPopUp) is shown.
  virtual bool IsThanksGivingEventOverPopUpShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The back key on the maps: closes the shown Christmas or Chinese New Year
  // offer, or the shown offer-over popup of a seasonal offer, as its cross
  // does; true when it closed one.
  virtual bool CloseSeasonalOfferOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The Christmas offer's day index (ChristmasOffer.GetOfferDay); -1 while it
  // does not run.
  virtual int GetChristmasOfferDay() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  virtual void DisplayChristmasOfferPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The Chinese New Year offer's day index (ChineseNewYearEvent.GetOfferDay);
  // -1 while it does not run.
  virtual int GetChineseNewYearOfferDay() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  virtual void DisplayChineseOfferPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // ChineseNewYearEvent.startDateChineseEvent, the event's start as a date
  // text; nothing while the event is not set (no reminders of it).
  virtual std::optional<std::string> startDateChineseEvent() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- The cross-promotion (Promotion.IsDownloaded) ---
  virtual bool PromotionIsDownloaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_PromotionIsDownloaded(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The pitch offers (PitchSystem) ---
  virtual bool CanShowCityUnlockedPitch() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool LockedCityTappedNotEnoughCurrency() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_LockedCityTappedNotEnoughCurrency(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // bestoffertext shows the localised "bestValue"; nothing when absent.
  virtual void LocalizeBestOfferText() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckOfferPackTriggerCondition() { TARVELLO_DEFAULT_ANSWER(); }
  // canShowStarterPack, CanShowCityUnlockedPitch, IsStarterPackTimerEnded and
  // IsStarterPackShown, all false.
  virtual void ClearPitchSwitches() { TARVELLO_DEFAULT_ANSWER(); }
  // The pitch offer's popup or its starter pack (PitchSystem.offerPopup, starterPack) is shown.
  virtual bool IsPitchPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The static isOfferTimerEnded.
  virtual bool isOfferTimerEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsStarterPackTimerEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsOfferAvailable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsStarterPackShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsPurchasedHigherThanStarterPack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual int PurchasedIAP_ID() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual bool IsPurchasedStarterPack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual std::optional<std::string> CityIDStr() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual bool IsStarterPackTimerStarted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The same values written back (a cloud copy's restore).
  virtual void set_IsStarterPackTimerEnded(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsStarterPackShown(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsPurchasedHigherThanStarterPack(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_PurchasedIAP_ID(int value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsPurchasedStarterPack(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_CityIDStr(const std::optional<std::string>& value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_IsStarterPackTimerStarted(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // LTDDependency.Initialize.
  virtual void InitializeLTDDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // StarterPackDependency.Initialize.
  virtual void InitializeStarterPackDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // RollingOffersDependencies.Initialize.
  virtual void InitializeRollingOffersDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // NoAdsDependencies.Initialize.
  virtual void InitializeNoAdsDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // The two cross-promotions' saved state (Promotion); none without them.
  struct CrossPromotionRecord {
    bool isDownloaded = false;
    bool isPopUpSeen = false;
    std::string promotionStartDate;
    bool isSwkDownloaded = false;
    std::string swkPromotionStartDate;
  };
  virtual std::optional<CrossPromotionRecord> crossPromotion() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_PromotionStartDate(const std::string& /*date*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_SwkPromotionStartDate(const std::string& /*date*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Promotion.staticPopUp, the old promotion popup; null when absent.
  virtual engine::GameObject* promotionStaticPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The converter owes the casino's variant reward: not yet received, and
  // converted gems wait or the converter is cooling down.
  virtual bool ConverterOwesVariantReward() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Clears CanClaimConvertedReward and IsCoolDownPeriodOn and marks the variant reward received.
  virtual void SettleVariantReward() { TARVELLO_DEFAULT_ANSWER(); }
  // PitchSystem.StartPitchTimer.
  virtual void StartPitchTimer() { TARVELLO_DEFAULT_ANSWER(); }
  // The text of PitchSystem.instance.offerButtonNotificationText.
  virtual void SetOfferBadgeText(const std::string& /*text*/) { TARVELLO_DEFAULT_ANSWER(); }
  // StarterPackPopupHandler.instance exists.
  virtual bool HasStarterPackPopupHandler() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void MarkPendingShowOfferOnCitySelectionEnter() { TARVELLO_DEFAULT_ANSWER(); }
  // LTDOfferHandler.ProcessData, when the limited-time deal manager exists.
  virtual void ProcessLTDData() { TARVELLO_DEFAULT_ANSWER(); }
  // IRollingOffersManager.CheckForRollingOfferEventRunning.
  virtual void CheckForRollingOfferEventRunning() { TARVELLO_DEFAULT_ANSWER(); }
  // The restaurant-unlock offer popup (resturantOfferPopUp) and its close.
  virtual bool IsRestaurantOfferPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void CloseRestaurantOfferPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's records of the offers ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // GooglePlayPointsUiManager.GooglePlayPointsSKUData.
  virtual std::optional<std::string> GooglePlayPointsSkuData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_GooglePlayPointsSkuData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // the rolling offers' progression record.
  virtual std::optional<std::string> RollingOffersProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RollingOffersProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // the web shop's XsollaProgress.ProgressionData.
  virtual std::optional<std::string> XsollaProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_XsollaProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CrossPromotionProgressHandler.ProgressionData.
  virtual std::optional<std::string> CrossPromotionProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_CrossPromotionProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts

#pragma once
// The one object answering contracts::Offers for the run. It owns no state of
// its own: each question goes to the offer that keeps the answer: the no-ads
// offer (noads/), the starter packs (starterpack/), the persistent starter
// pack (persistentpack/), the pitch offers (pitch/) and the limited-time
// deal (limitedtime/). Each family defines its members in its own folder.
// The seasonal offers (seasonal/), the piggy bank (piggybank/), the party
// bus (partybus/), the restaurant unlock (restaurant/), the rolling offers
// (rollingoffers/), the cross-promotion (crosspromotion/) and the Play
// Points products (playpoints/) do the same.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Offers.h"

namespace engine {
class Engine;
}

namespace offers {

class OffersService final : public contracts::Offers {
 public:
  // The no-ads offer (noads/), in the contract's order.
  engine::GameObject* noAdsAutoPopupObj() override;
  void ShowNoAdsPopup(contracts::NoAdsPopups popup, std::function<void()> onDone) override;
  void PreloadNoAdsPopups() override;
  void set_isAutoPopupShownForSession(bool value) override;
  bool NoAdsOnBack() override;
  void ResetNoAdsProgressionData() override;
  bool GrantNoAdsReward(const std::string& source) override;
  void InitializeNoAdsDependencies() override;

  // The remote starter-pack offers (starterpack/offer/).
  bool HasStarterPackOfferHandler() override;
  void ProcessStarterPackData() override;
  bool IsStarterPackActive() override;
  bool HasOfferCycles() override;
  void set_canShowStarterPack(bool value) override;
  void InitializeStarterPackDependencies() override;
  // The starter-pack popups and their queue (starterpack/popups/).
  void OnInternetConnectionRestored() override;
  void RefreshAllWatchAdSlots() override;
  bool HasEventOfferIcons() override;
  void TryShowOfferPopupAfterLevelResult() override;
  std::vector<PopUp*> GetPopUpsForAutoPopup() override;
  bool HasEligibleOffersForGameStart() override;
  bool IsPopUpEligibleForGameStart(PopUp* popUp) override;
  bool StarterPackOnBack() override;
  bool IsStarterPackExpired() override;
  bool HasStarterPackPopupHandler() override;
  void MarkPendingShowOfferOnCitySelectionEnter() override;
  // The persistent starter pack (persistentpack/).
  void CheckPersistentOfferTrigger(float delay) override;
  void set_shouldShowDailySurfacingPopup(bool value) override;
  void set_checkAfterSixthLevel(bool value) override;
  int TotalLevelsPlayed() override;
  void set_TotalLevelsPlayed(int value) override;
  void set_LastLostLevel(int value) override;
  bool IsLevelLostTwoTimes() override;
  void set_IsLevelLostTwoTimes(bool value) override;
  void LocalizeBestDealOfferLabel() override;
  contracts::PersistentStarterPackValues savedValues() override;
  void set_savedValues(const contracts::PersistentStarterPackValues& values) override;
  // The limited-time deal and sale (limitedtime/).
  bool LTDHasFirebaseData() override;
  bool IsLTDOfferActive() override;
  void OpenLTDOfferPopup() override;
  bool IsLTDPopupShown() override;
  bool LTDPopupOnBack() override;
  void DisableLTDPopup() override;
  void InitializeLTDDependencies() override;
  void ProcessLTDData() override;
  // The pitch offers and pack prediction (pitch/).
  bool CanShowCityUnlockedPitch() override;
  bool LockedCityTappedNotEnoughCurrency() override;
  void set_LockedCityTappedNotEnoughCurrency(bool value) override;
  void LocalizeBestOfferText() override;
  void CheckOfferPackTriggerCondition() override;
  void ClearPitchSwitches() override;
  bool IsPitchPopupShown() override;
  bool isOfferTimerEnded() override;
  bool IsStarterPackTimerEnded() override;
  bool IsOfferAvailable() override;
  bool IsStarterPackShown() override;
  bool IsPurchasedHigherThanStarterPack() override;
  int PurchasedIAP_ID() override;
  bool IsPurchasedStarterPack() override;
  std::optional<std::string> CityIDStr() override;
  bool IsStarterPackTimerStarted() override;
  void set_IsStarterPackTimerEnded(bool value) override;
  void set_IsStarterPackShown(bool value) override;
  void set_IsPurchasedHigherThanStarterPack(bool value) override;
  void set_PurchasedIAP_ID(int value) override;
  void set_IsPurchasedStarterPack(bool value) override;
  void set_CityIDStr(const std::optional<std::string>& value) override;
  void set_IsStarterPackTimerStarted(bool value) override;
  void StartPitchTimer() override;
  void SetOfferBadgeText(const std::string& text) override;
  // The piggy bank (piggybank/).
  void OnStartCustom(bool showAutoPopup, bool letIconDisappear) override;
  void set_PiggyGemsAdded(bool value) override;
  bool IsPiggyBankInfoPopUpShown() override;
  void ClosePiggyBankInfoPopUp() override;
  bool IsPiggyBankPopUpShown() override;
  void ClosePiggyBankPopUp() override;
  engine::GameObject* ShownPiggyBankPopUp() override;
  void AddGemsToPiggyBank(float seconds) override;
  void ShowPiggyBankAutoPopUp() override;
  void ResetPiggyBank() override;
  void set_IsPayerPiggyBankActive(bool value) override;
  void UpdateDataAndUI() override;
  void OnTapCheat() override;
  void StartPiggyBank() override;
  std::optional<contracts::PiggyBankProgress> piggyBankProgress() override;
  void set_piggyBankProgress(const contracts::PiggyBankProgress& progress) override;
  // The restaurant-unlock offer (restaurant/).
  int CityIDForResturantOffer() override;
  void RunRestaurantOfferStartUp() override;
  void CheckRestUnlockCondition() override;
  void ClearOfferShownForCities() override;
  std::optional<std::vector<bool>> isResturantOfferShownForCity() override;
  void set_isResturantOfferShownForCity(const std::vector<bool>& shown) override;
  bool IsRestaurantOfferPopupShown() override;
  void CloseRestaurantOfferPopup() override;
  // The seasonal offers and the store's offer stack (seasonal/).
  std::optional<std::vector<contracts::IAPElementData>> elementDataList() override;
  int OfferBuyCount() override;
  bool IsTriggerConditionReachedForThanksGivingEvent() override;
  bool IsTriggerConditionReachedForCyberMondayEvent() override;
  void DisplayThanksGivingPopUp() override;
  void ShowHolidayOffersAutomatically() override;
  bool IsThanksgivingPopUpAutoShownOnce() override;
  void DisplayCyberMondayPopUp() override;
  bool IsThanksGivingPopUpShown() override;
  void DisableThanksGivingPopUp() override;
  bool IsCyberMondayPopUpShown() override;
  engine::GameObject* ShownHolidayOfferPopUp() override;
  void DisableCyberMondayPopUp() override;
  bool IsThanksGivingEventOverPopUpShown() override;
  bool CloseSeasonalOfferOnBack() override;
  int GetChristmasOfferDay() override;
  void DisplayChristmasOfferPopUp() override;
  int GetChineseNewYearOfferDay() override;
  void DisplayChineseOfferPopUp() override;
  std::optional<std::string> startDateChineseEvent() override;
  // The rolling offers (rollingoffers/).
  std::vector<PopUp*> GetRollingOffersPopUpForAutoPopup() override;
  void ShowRollingOffersPopup(contracts::RollingOffersPopup popup) override;
  void MarkAutoPopupShownOnEventStart() override;
  void ResetRollingOffersProgressionData() override;
  void StartRollingOffersProcess() override;
  bool RollingOffersOnBack() override;
  void InitializeRollingOffersDependencies() override;
  void CheckForRollingOfferEventRunning() override;
  std::optional<std::string> RollingOffersProgressData() override;
  void set_RollingOffersProgressData(const std::string& json) override;
  // The web shop's order progress (services/store/webshop).
  std::optional<std::string> XsollaProgressData() override;
  void set_XsollaProgressData(const std::string& json) override;
  // The party bus's converter (partybus/).
  void set_partyBusCapEnabled(bool enabled) override;
  void set_capLimit(int limit) override;
  int coinsOffered() override;
  int gemsOffered() override;
  void OnEnableCustom() override;
  void CancelCheckAdsBtnStatus() override;
  engine::GameObject* converterErrorPopUp() override;
  bool IsCoolDownPeriodOn() override;
  engine::GameObject* cityMapTimerObj() override;
  bool isConverterTimerRunning() override;
  engine::Routine RunConverterTimer() override;
  std::optional<std::int64_t> ConverterTimerStaredTime() override;
  std::optional<std::int64_t> ConverterTimerEndTime() override;
  void set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks) override;
  void set_ConverterTimerEndTime(std::optional<std::int64_t> ticks) override;
  bool CanClaimConvertedReward() override;
  void set_CanClaimConvertedReward(bool value) override;
  bool SeenBanner() override;
  void set_SeenBanner(bool value) override;
  bool ConverterOwesVariantReward() override;
  void SettleVariantReward() override;
  // The cross-promotion (crosspromotion/).
  bool PromotionIsDownloaded() override;
  void set_PromotionIsDownloaded(bool value) override;
  std::optional<contracts::Offers::CrossPromotionRecord> crossPromotion() override;
  void set_PromotionStartDate(const std::string& date) override;
  void set_SwkPromotionStartDate(const std::string& date) override;
  engine::GameObject* promotionStaticPopUp() override;
  std::optional<std::string> CrossPromotionProgressData() override;
  void set_CrossPromotionProgressData(const std::string& json) override;
  // The Play Points announcement's saved products (playpoints/).
  std::optional<std::string> GooglePlayPointsSkuData() override;
  void set_GooglePlayPointsSkuData(const std::string& json) override;
};

// The offers' run objects and the one OffersService, once at the program's start.
void InstallOffersForRun(engine::Engine& engine);

}  // namespace offers

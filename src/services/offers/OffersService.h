#pragma once
// The one object answering contracts::Offers for the run. It owns no state of
// its own: each question goes to the offer that keeps the answer: the no-ads
// offer (noads/), the starter packs (starterpack/), the persistent starter
// pack (persistentpack/), the pitch offers (pitch/) and the limited-time
// deal (limitedtime/). Each family defines its members in its own folder.
// The seasonal offers extend this object; until then their members keep the
// contract's answers.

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
};

// The offers' run objects and the one OffersService, once at the program's start.
void InstallOffersForRun(engine::Engine& engine);

}  // namespace offers

#pragma once
// The Tapjoy offer wall: install and engagement offers paid in gems, through
// the offer-wall SDK (platform/ads/OfferWallClient.h). Connected once per
// run while the device is online; its content placement is "TapPlacement".
// Gems are paid only on the SDK's earned-currency answer, never on a tap.

#include <optional>
#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ads::interstitials {

inline constexpr std::string_view kTapjoyPlacementName = "TapPlacement";

// The store's offer-wall buttons (FreeCoinObjects.offerWallEnableButton,
// offerWallDisableButton); either may be missing.
struct OfferWallButtons {
  engine::Ref<engine::GameObject> offerWallEnableButton;
  engine::Ref<engine::GameObject> offerWallDisableButton;
};
OfferWallButtons& TapjoyButtons();

// The offer wall is open (AdManager.offerWallButtonClicked).
bool offerWallButtonClicked();
// The SDK connected and its placement was made in this run.
bool IsTapjoyPlacementReady();

// Connects when online and not connected yet (each manager's start).
void ConnectTapjoy();
// The SDK's consent settings for the player's consent status.
struct TapjoyConsent {
  bool subjectToGdpr = true;
  // Unset for an unknown status.
  std::optional<bool> userConsent;
};
TapjoyConsent ConsentSettingsFor(contracts::GoogleConsentStatus status);

// ShowPlacementContent: opens the wall (the store's free-gift pack).
void ShowPlacementContent();
// RequestContent, CreateContent: nothing (the store calls them on opening).
void RequestContent();
void CreateContent();

// The SDK's answers.
void HandleConnectSuccess();
void HandleConnectFailure(int code, const std::string& message);
void HandlePlacementContentReady();
void HandlePlacementContentShow();
void HandlePlacementContentDismiss(bool stillHasContent);
// Earned currency: the gems are paid here, with their analytics; a second
// later the completed-offers count goes up.
void HandleEarnedCurrency(const std::string& currencyName, int amount);
// Global::totalOffersCompleted +1 and the cloud properties record saved.
void UpdateTapjoyOffersCompletedCount();
// The notification's text for an amount ("youEarned n singleGem/gems").
std::string EarnedGemsText(int amount);

void InstallTapjoyForRun(engine::Engine& engine);
void ResetTapjoyForTests();

}  // namespace ads::interstitials

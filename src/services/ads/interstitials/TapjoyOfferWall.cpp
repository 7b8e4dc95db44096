/*
 * Handles the offer wall's connection, its two store buttons and the gems it pays. ConnectTapjoy
 * derives the settings from the player's consent status and connects; success marks the placement
 * ready and updates the buttons, while failure is only logged. The show and dismiss handlers keep
 * a shared flag that tells the rest of the ads code whether the wall is open. HandleEarnedCurrency
 * pays the gems first, then announces and reports them, and leaves the completed-offers count to a
 * scheduled call.
 */
#include "services/ads/interstitials/TapjoyOfferWall.h"

#include <exception>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "core/timing/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "platform/ads/OfferWallClient.h"
#include "services/ads/cappedtv/AdClock.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace ads::interstitials {
namespace {

// The connecting flag is true from just before the connect call until its answer or an exception,
// and holds back a second attempt meanwhile.
struct TapjoyState {
  bool offerWallButtonClicked = false;
  bool placementReady = false;
  bool connecting = false;
};
TapjoyState& WallState() {
  static TapjoyState state;
  return state;
}

std::string ConsentName(contracts::GoogleConsentStatus status) {
  switch (status) {
    case contracts::GoogleConsentStatus::Failed:
      return "Failed";
    case contracts::GoogleConsentStatus::Required:
      return "Required";
    case contracts::GoogleConsentStatus::Received:
      return "Received";
    case contracts::GoogleConsentStatus::Declined:
      return "Declined";
    case contracts::GoogleConsentStatus::NotRequired:
      return "NotRequired";
    case contracts::GoogleConsentStatus::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the listed enumerators.
  return "Unknown";
}

void ShowButton(const engine::Ref<engine::GameObject>& go, bool on) { engine::SetShown(go.get(), on); }

}  // namespace

OfferWallButtons& TapjoyButtons() {
  static OfferWallButtons buttons;
  return buttons;
}

bool offerWallButtonClicked() { return WallState().offerWallButtonClicked; }
bool IsTapjoyPlacementReady() { return WallState().placementReady; }

// Received and NotRequired give true; Failed, Required and Declined give false through the default
// case. Unknown leaves the value unset, so a caller can tell "no" from "not known"; ConnectTapjoy
// turns the unset value into false.
TapjoyConsent ConsentSettingsFor(contracts::GoogleConsentStatus status) {
  TapjoyConsent consent;
  switch (status) {
    case contracts::GoogleConsentStatus::Received:
    case contracts::GoogleConsentStatus::NotRequired:
      consent.userConsent = true;
      break;
    case contracts::GoogleConsentStatus::Unknown:
      break;
    default:
      consent.userConsent = false;
  }
  return consent;
}

void ConnectTapjoy() {
  // Returns when offline, already connected or still waiting for an answer. Nothing here schedules
  // a retry, so a later attempt needs another call.
  if (!cappedtv::Clock().online() || platform::offerwall::IsConnected() || WallState().connecting) return;
  // Hidden until HandlePlacementContentReady shows it again.
  ShowButton(TapjoyButtons().offerWallEnableButton, false);
  platform::offerwall::ConnectSettings settings;
  try {
    const contracts::GoogleConsentStatus status = contracts::Get<contracts::Analytics>().LastKnownConsentStatus();
    engine::Log::Info("TapJoy Consent :: ConsentInformation.ConsentStatus " + ConsentName(status));
    // An unknown consent is sent as no consent: the SDK's settings take no "unknown".
    settings.userConsent = ConsentSettingsFor(status).userConsent.value_or(false);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Error while setting tap joy consent.. Message: ") + e.what());
  }
  // Set before the call because the callback may run inside it. Set afterwards, the flag would
  // overwrite the callback's false and block later attempts.
  WallState().connecting = true;
  try {
    // The SDK's own configuration holds the connection key.
    platform::offerwall::Connect("", settings, [](bool connected) {
      WallState().connecting = false;
      if (connected)
        HandleConnectSuccess();
      else
        HandleConnectFailure(0, "not connected");
    });
  } catch (const std::exception& e) {
    // Cleared here as well, since a call that threw may never run its callback, and the flag would
    // then block later attempts.
    WallState().connecting = false;
    engine::Log::Warning(std::string("[Tapjoy] Error: ") + e.what());
  }
}

void ShowPlacementContent() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  if (!WallState().placementReady) {
    engine::Log::Info("[Tapjoy] The offer wall has no content to show");
    return;
  }
  Global::placementName = std::string(kTapjoyPlacementName);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::incent_install_offerwall_opened);
}

void RequestContent() {}
void CreateContent() {}

void HandleConnectSuccess() {
  engine::Log::Info("[Tapjoy] - Connect Success");
  WallState().placementReady = true;
  HandlePlacementContentReady();
}

void HandleConnectFailure(int code, const std::string& message) {
  engine::Log::Info(engine::Format("[Tapjoy] - C#: Handle Connect Failure Code: {0}, Message: {1}", code, message));
}

void HandlePlacementContentReady() {
  engine::Log::Info("[Tapjoy] - C#: HandlePlacementContentReady: placement: " + std::string(kTapjoyPlacementName));
  // The enable button needs both the network and the server's switch. The disable button is hidden
  // either way, so with the switch off this turns neither on.
  if (cappedtv::Clock().online() && Global::isOfferWallEnabledFromServer)
    ShowButton(TapjoyButtons().offerWallEnableButton, true);
  ShowButton(TapjoyButtons().offerWallDisableButton, false);
}

// Sets the two flags that HandlePlacementContentDismiss clears. Between the two calls the ad
// manager's IsAdOrOfferWallInFlight answers true through offerWallButtonClicked.
void HandlePlacementContentShow() {
  engine::Log::Info("[Tapjoy] - C#: OfferWall HandlePlacementContentShow: placement: " +
                    std::string(kTapjoyPlacementName));
  WallState().offerWallButtonClicked = true;
  Global::isVideoPlaying = true;
}

void HandlePlacementContentDismiss(bool stillHasContent) {
  engine::Log::Info("[Tapjoy] - C#: HandlePlacementContentDismiss: placement: " + std::string(kTapjoyPlacementName));
  WallState().offerWallButtonClicked = false;
  contracts::Get<contracts::Sound>().PlayBGSound(contracts::Sound::BG_MUSIC_MAIN);
  Global::isVideoPlaying = false;
  // The wall is offered again only if content is left and the server's switch is on; otherwise the
  // disable button is shown in its place.
  const bool enable = stillHasContent && Global::isOfferWallEnabledFromServer;
  ShowButton(enable ? TapjoyButtons().offerWallEnableButton : TapjoyButtons().offerWallDisableButton, true);
}

// An amount of 1 takes the "singleGem" word and 2 or more takes "gems". The words are localised,
// but their order is fixed.
std::string EarnedGemsText(int amount) {
  return Localization::Get("youEarned") + " " + std::to_string(amount) + " " +
         Localization::Get(amount < 2 ? "singleGem" : "gems");
}

void HandleEarnedCurrency(const std::string& currencyName, int amount) {
  engine::Log::Info(
      engine::Format("[Tapjoy] - C#: HandleEarnedCurrency: currencyName: {0}, amount: {1}", currencyName, amount));
  // Zero or less stops before the wallet, the popup and the counts, so such an answer can neither
  // take gems away nor count as a completed offer.
  if (amount <= 0) return;
  GameManagerWallet::Add(contracts::Currency::Gems, amount, {"Offer Wall"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  // Without a main menu the popup is skipped; the gems are already in the wallet by then.
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(true, Localization::Get("hurray"), EarnedGemsText(amount));
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + amount);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "Offerwall Store";
  GameManagerWallet::ReportSourced(0, amount, {"Offerwall Offer Completion Reward", "TapJoy"});
  // Each payout schedules its own call, so two payouts within the same second still raise the
  // count by two.
  Utilities::Scheduler::Schedule(
      1.0f, {}, [] { UpdateTapjoyOffersCompletedCount(); }, false, false);
}

void UpdateTapjoyOffersCompletedCount() {
  // Raised before the save, so that the saved record can include the new count.
  Global::set_totalOffersCompleted(Global::totalOffersCompleted() + 1);
  contracts::Get<contracts::CloudSave>().SavePropertiesData();
}

void InstallTapjoyForRun(engine::Engine& /*engine*/) { ConnectTapjoy(); }

// Clears this module's flags and button references only. The SDK's connection is not touched, so
// ConnectTapjoy may still return early because IsConnected holds.
void ResetTapjoyForTests() {
  WallState() = TapjoyState{};
  TapjoyButtons() = OfferWallButtons{};
}

}  // namespace ads::interstitials

/*
 * Turns a back-end login signal into a running GameStateLabs SDK. InitGSLSDK finds the player id
 * and checks the consent, then either calls Start or leaves the login parked in
 * waitingForConsent_, which StartIfConsentArrived picks up later. Both ways meet in Start, which
 * sets the initialised flags only after the SDK call has returned without throwing.
 */
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"

#include <exception>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/gamestatelabs/VIZManager.h"

namespace Corvane::Tarvello::VIZ_Scripts {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

}  // namespace

VIZ_Initializer::VIZ_Initializer(PlayerIdSource playerId) : playerId_(std::move(playerId)) {
  current_ = this;
  Hub::Me().SubscribeSignal(this, &VIZ_Initializer::InitGSLSDK);
}

VIZ_Initializer::~VIZ_Initializer() {
  Hub::Me().UnsubscribeSignal(this, &VIZ_Initializer::InitGSLSDK);
  // A newer initializer may have taken over current_; destroying the older one must not clear it.
  if (current_ == this) current_ = nullptr;
}

std::string VIZ_Initializer::GetOrCreatePlayerId() const {
  // A given source has the last word: when it answers with an empty text, the cloud save and the
  // session are not tried.
  if (playerId_) return playerId_();
  std::string id = contracts::Get<contracts::CloudSave>().PlayfabID();
  if (id.empty()) id = BackendSession::PlayerId(BackendSession::AddressFromEnvironment());
  return id;
}

void VIZ_Initializer::InitGSLSDK(const PlayfabIDCreated& signal) {
  // Recorded before the early returns below, so a start delayed by the consent can still report
  // the first session.
  if (signal.newAccount) kVIZKeys["NewPlayfabID_Created_Status_ForVIZ"].SetInt(1);
  const std::string id = GetOrCreatePlayerId();
  if (id.empty()) {
    engine::Log::Info("<color=red>[VIZ_SDK][Initializer] PlayfabID is null, hence will not init");
    return;
  }
  if (!VIZManager::Me().ConsentAllowsIds()) {
    // The player id stays on the device until the player has answered.
    waitingForConsent_ = true;
    engine::Log::Info("[VIZ_SDK][Initializer] Waiting for the player's consent before starting");
    return;
  }
  Start(id);
}

bool VIZ_Initializer::StartIfConsentArrived() {
  if (!waitingForConsent_ || !VIZManager::Me().ConsentAllowsIds()) return false;
  const std::string id = GetOrCreatePlayerId();
  // waitingForConsent_ stays set here, so a later call tries again.
  if (id.empty()) return false;
  Start(id);
  return true;
}

void VIZ_Initializer::Start(const std::string& playerId) {
  // Cleared before the attempt: after a failed start, StartIfConsentArrived does nothing until
  // InitGSLSDK has parked a login again.
  waitingForConsent_ = false;
  // The id is a known secret of the run: the line names that it went, not what it is.
  engine::Log::Info("<color=green>[VIZ_SDK][Initializer] Initializing VIZ with playfab id : <withheld>");
  auto* services = platform::analytics::OutsideServices::Current();
  if (!services) {
    engine::Log::Warning("[VIZ_SDK][Initializer] No GameStateLabs SDK, hence will not init");
    return;
  }
  try {
    services->gameStateLabs().Initialize(playerId);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[VIZ_SDK][Initializer] The SDK did not start: ") + e.what());
    return;
  }
  isInitialisedDebug = true;
  isInitialized = true;
  VIZManager::Me().TriggerFirstSessionEvent();
}

}  // namespace Corvane::Tarvello::VIZ_Scripts

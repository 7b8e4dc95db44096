/*
 * Polls the connection in an endless coroutine and turns each change from offline to online into a
 * bounded starter-pack recovery. The flags and two counters carry the recovery from round to
 * round, and an offline round resets them. The server time is the gate: until it is known, online
 * rounds can only request it, and afterwards they refresh the offers until these are built or the
 * attempts run out.
 */
#include "app/connectivity/InternetChecker.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace {

constexpr const char* kStarterPackKey = "TRV_NewStarterPack";
constexpr const char* kExperimentData = "experimentData";

}  // namespace

void InternetChecker::Start() { checkInternetCoroutine = StartCoroutine(CheckInternet()); }

engine::Routine InternetChecker::CheckInternet() {
  // The round comes before the wait, so the first check does not wait for checkInterval.
  while (true) {
    CheckRound();
    co_yield engine::WaitForSeconds(checkInterval);
  }
}

void InternetChecker::CheckRound() {
  if (MenuSystem::CheckInternetConnection())
    OnlineRound();
  else
    OfflineRound();
}

void InternetChecker::OnlineRound() {
  // The flag starts false, so the first online round after Start counts as a reconnection too.
  if (!isInternetAvalaible) {
    isInternetAvalaible = true;
    starterPackReconnectRecoveryActive = true;
    starterPackRefreshAttemptsAfterReconnect = 0;
    starterPackServerTimeRetryAttemptsAfterReconnect = 0;
    starterPackRefreshTriggeredAfterReconnect = false;

    if (auto remoteConfig = ::DependencyResolver::Resolve<IVarWrapper>()) remoteConfig->RequestFetchAndActivate();
    if (contracts::Session& session = contracts::Get<contracts::Session>();
        !session.isServerTimeFetched() && !session.isRunning())
      StartCoroutine(session.GetServerTime());
    contracts::Offers& converter = contracts::Get<contracts::Offers>();
    // Counterpart of OfflineRound, which hides this timer object while the cool-down is on.
    if (converter.IsCoolDownPeriodOn())
      if (engine::GameObject* timer = converter.cityMapTimerObj()) timer->SetActive(true);
    if (!converter.isConverterTimerRunning() && converter.IsCoolDownPeriodOn())
      StartCoroutine(converter.RunConverterTimer());
  }

  // The request started above has not reached its running state yet, so this
  // round starts a second one; kept as the game does it. Without a session
  // service no request is counted, and the recovery waits for one.
  contracts::Session& session = contracts::Get<contracts::Session>();
  // Rounds that find a request running are not counted. With a 5 second interval and a request
  // counted in each round, the 24 requests span 23 waits, about 115 seconds.
  if (starterPackReconnectRecoveryActive && contracts::Served<contracts::Session>() && !session.isServerTimeFetched() &&
      !session.isRunning() &&
      starterPackServerTimeRetryAttemptsAfterReconnect < MAX_STARTER_PACK_SERVER_TIME_RETRY_ATTEMPTS_AFTER_RECONNECT) {
    StartCoroutine(session.GetServerTime());
    ++starterPackServerTimeRetryAttemptsAfterReconnect;
  }

  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // Does not ask whether the recovery is still active, so a server time that arrives after the
  // requests ran out still leads to a refresh.
  if (!starterPackRefreshTriggeredAfterReconnect && session.isServerTimeFetched() &&
      offers.HasStarterPackOfferHandler()) {
    // The result is not needed: the starter-pack data is processed whether or not a new
    // configuration was applied.
    if (!offers.HasOfferCycles()) TryRebindStarterPackFromRemoteConfig();
    offers.ProcessStarterPackData();
    offers.OnInternetConnectionRestored();
    ++starterPackRefreshAttemptsAfterReconnect;

    // Looked up again so that the check reads the service and the offers as they stand after the
    // calls above.
    contracts::Offers& offersNow = contracts::Get<contracts::Offers>();
    const bool built =
        offersNow.HasStarterPackOfferHandler() && offersNow.HasOfferCycles() && offersNow.HasEventOfferIcons();
    // If the icons never appear, the 24th refresh ends the recovery all the same, and later rounds
    // skip this branch until an offline round clears the flag.
    if (built || starterPackRefreshAttemptsAfterReconnect >= MAX_STARTER_PACK_REFRESH_ATTEMPTS_AFTER_RECONNECT) {
      starterPackReconnectRecoveryActive = false;
      starterPackRefreshTriggeredAfterReconnect = true;
    }
  } else if (starterPackReconnectRecoveryActive && !session.isServerTimeFetched() &&
             starterPackServerTimeRetryAttemptsAfterReconnect >=
                 MAX_STARTER_PACK_SERVER_TIME_RETRY_ATTEMPTS_AFTER_RECONNECT) {
    // Reached in the same round that raises the counter from 23 to 24, if the server time is still
    // unknown. Clearing the flag keeps the watch-ad refresh from repeating every round.
    starterPackReconnectRecoveryActive = false;
    contracts::Get<contracts::Offers>().RefreshAllWatchAdSlots();
  }
}

void InternetChecker::OfflineRound() {
  // Makes the next online round take the reconnection branch.
  isInternetAvalaible = false;
  starterPackReconnectRecoveryActive = false;
  starterPackRefreshAttemptsAfterReconnect = 0;
  starterPackServerTimeRetryAttemptsAfterReconnect = 0;
  starterPackRefreshTriggeredAfterReconnect = false;
  if (contracts::Offers& converter = contracts::Get<contracts::Offers>(); converter.IsCoolDownPeriodOn())
    if (engine::GameObject* timer = converter.cityMapTimerObj()) timer->SetActive(false);
}

bool InternetChecker::TryRebindStarterPackFromRemoteConfig() {
  // Standard exceptions stop here, so a bad text does not break out of the round and the watch
  // coroutine that runs it.
  try {
    auto remoteConfig = ::DependencyResolver::Resolve<IVarWrapper>();
    if (!remoteConfig) return false;
    const std::string raw = remoteConfig->GetValue(kStarterPackKey).StringValue();
    if (raw.empty()) return false;

    std::string applied = raw;
    // Only a text that begins with a brace is parsed. {"experimentData":"abc"} applies abc, an
    // object payload applies its dumped JSON, and an object without that key applies the raw text
    // unchanged.
    if (raw.front() == '{') {
      const engine::JsonNode parsed = engine::JsonNode::Parse(raw);
      if (const engine::JsonNode* payload = parsed.IsObject() ? parsed.Find(kExperimentData) : nullptr) {
        // A null payload carries no configuration: nothing to apply.
        applied = payload->IsString() ? payload->text() : payload->IsNull() ? std::string() : payload->Dump();
      }
    }
    if (applied.empty()) return false;

    auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::StarterPackFirebaseDataHandler();
    // The throw goes to the catch below, so a missing handler is logged, while an empty text
    // returns false silently.
    if (!handler) throw std::runtime_error("the starter-pack configuration handler is not registered");
    handler->ReceiveRemoteData(applied);
    engine::Log::Info("[SP_RECONNECT_RC_APPLIED] rawLen=" + std::to_string(raw.size()) +
                      " appliedLen=" + std::to_string(applied.size()));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[SP_RECONNECT_ABORT] failed to rebind StarterPack RC: ") + e.what());
    return false;
  }
}

void InternetChecker::DisableInternetConnectedImage() {
  if (internetConnectedImage && internetConnectedImage->activeSelf()) internetConnectedImage->SetActive(false);
}

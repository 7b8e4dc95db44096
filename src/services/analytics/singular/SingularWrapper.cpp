/*
 * Starts the Singular SDK once and keeps what it may share in step with the player's consent.
 * Awake claims the single live instance and subscribes to the signals, Start asks for the SDK's
 * start, and EnsureInitialized lets other code ask for it earlier. Start, signal and reset paths
 * all end in SetConsent, which sets the sharing limit and, when consent allows, hands over the ids
 * held so far. A push token or player id that arrives too early waits in its held field until
 * then.
 */
#include "services/analytics/singular/SingularWrapper.h"

#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/consent/ConsentSignals.h"
#include "services/analytics/firebase/FirebaseSignals.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::analytics::SingularConfig;
using platform::analytics::SingularSdk;

// Looked up at each use and not kept, so the pointer is as current as the outside services
// themselves. It is null in a run without them, and the callers test for that.
SingularSdk* Sdk() {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  return services ? &services->singular() : nullptr;
}

std::string Tagged(std::string_view text) { return "[" + std::string(SingularWrapper::TAG) + "] " + std::string(text); }

std::string StatusName(contracts::GoogleConsentStatus status) {
  return std::string(analytics::ConsentStatusName(status));
}

}  // namespace

SingularWrapper* SingularWrapper::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<SingularWrapper>(instance_.get(), "SingularWrapper::instance", caller);
}

void SingularWrapper::Awake() {
  SingularWrapper* live = instance_.get();
  if (live && live != this) {
    engine::Log::Warning(Tagged("Duplicate wrapper detected. Destroying new instance to avoid double initialization."));
    // The duplicate returns before it subscribes, so subscribed_ stays false and its OnDestroy
    // neither touches the signal hub nor clears the live instance.
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  Hub::Me().SubscribeSignal(this, &SingularWrapper::GoogleConsentCompletedSignalListener);
  Hub::Me().SubscribeSignal(this, &SingularWrapper::ConsentResetSignalListener);
  Hub::Me().SubscribeSignal(this, &SingularWrapper::FCMTokeReceivedSignalListener);
  Hub::Me().SubscribeSignal(this, &SingularWrapper::PlayfabIDCreatedListener);
  subscribed_ = true;
  engine::Log::Info(Tagged("Subscribed to the consent signals, the push token's and the back-end login's."));
}

void SingularWrapper::Start() {
  // A duplicate whose Start still runs must not start the SDK a second time: isSingularInitialized
  // belongs to each object, so its own flag would not stop it.
  if (instance_.get() != this) return;
  // Does not wait for the consent flow: InitSingular applies the present consent state first, so
  // without consent the SDK starts limited.
  TryInitSingular("AndroidStartupImmediate");
  // The flow may have finished before this object subscribed, so the state is read here as well
  // and not only taken from the signal.
  if (ConsentFormHelper::IsConsentFlowCompleted()) {
    UpdateSingularConsent("StartConsentAlreadyCompleted:" + StatusName(ConsentFormHelper::LastKnownConsentStatus()));
    return;
  }
  engine::Log::Info(Tagged("Start: waiting for GoogleConsentCompletedSignal to refresh consent state."));
}

void SingularWrapper::OnDestroy() {
  // Only the live wrapper clears the pointer; a duplicate's end must leave the real one reachable.
  if (instance_.get() == this) instance_ = nullptr;
  if (subscribed_) {
    Hub::Me().UnsubscribeSignal(this, &SingularWrapper::GoogleConsentCompletedSignalListener);
    Hub::Me().UnsubscribeSignal(this, &SingularWrapper::ConsentResetSignalListener);
    Hub::Me().UnsubscribeSignal(this, &SingularWrapper::FCMTokeReceivedSignalListener);
    Hub::Me().UnsubscribeSignal(this, &SingularWrapper::PlayfabIDCreatedListener);
  }
  subscribed_ = false;
}

// Static, so that callers need no wrapper at hand. Repeated calls cost only a log line, because
// TryInitSingular turns away all but the first.
void SingularWrapper::EnsureInitialized(const std::string& reason) {
  SingularWrapper* live = instance_.get();
  if (!live) {
    // A note, not a warning: a level started without the start-up scenes
    // (the bot's level runs) has no wrapper by design.
    engine::Log::Info(Tagged("EnsureInitialized called without active wrapper instance. reason=" + reason));
    return;
  }
  live->TryInitSingular("EnsureInitialized:" + reason);
}

void SingularWrapper::TryInitSingular(const std::string& reason) {
  if (isSingularInitialized) {
    engine::Log::Info(Tagged("Init skipped (already initialized). reason=" + reason));
    return;
  }
  // Set first: a start that fails is never tried again.
  isSingularInitialized = true;
  engine::Log::Info(Tagged("Init started. reason=" + reason));
  InitSingular();
}

void SingularWrapper::InitSingular() {
  // Must come before InitializeSingularSdk, so that the sharing limit is already in place when the
  // SDK starts.
  SetConsent();
  SingularSdk* sdk = Sdk();
  if (!sdk) {
    engine::Log::Warning(Tagged("No Singular SDK in this run: nothing is started."));
    return;
  }
  sdk->SkanRegisterAppForAdNetworkAttribution();
  // A missing or unreadable resource does not stop the start: ReadSettings then returns a default
  // config, and the SDK is started with that.
  sdk->InitializeSingularSdk(ReadSettings(engine::Resources::LoadText(kSettingsResource)));
  SingularInitSuccess();
  engine::Log::Info(Tagged("InitializeSingularSDK invoked successfully."));
}

void SingularWrapper::SingularInitSuccess() {
  SingularSdk* sdk = Sdk();
  if (!sdk) return;
  // The SDK keeps these handlers and may call them after the wrapper is destroyed. The Ref then
  // gives null and the link is dropped, where a captured this would dangle.
  engine::Ref<SingularWrapper> self(this);
  sdk->SetSingularLinkHandler([self](const engine::JsonNode& linkParams) {
    if (SingularWrapper* w = self.get()) w->OnSingularLinkResolved(linkParams);
  });
  sdk->SetDeferredDeepLinkHandler([self](const std::string& deeplink) {
    if (SingularWrapper* w = self.get()) w->OnDeferredDeepLink(deeplink);
  });
}

void SingularWrapper::UpdateSingularConsent(const std::string& reason) {
  if (!isSingularInitialized) {
    // InitSingular applies the consent state itself, so this path returns without a second
    // SetConsent.
    TryInitSingular("ConsentUpdateBeforeInit:" + reason);
    return;
  }
  SetConsent();
  engine::Log::Info(Tagged("Consent refreshed. reason=" + reason));
}

bool SingularWrapper::GetUserConsentStatus() { return ConsentFormHelper::ConsentAllowsIds(); }

// Reads the consent state afresh at each call, so callers only need to say that something may have
// changed. With consent declined it calls LimitDataSharing(true) and stops; with consent given it
// calls LimitDataSharing(false), opts in to tracking if that is not yet done, and hands over the
// held ids.
void SingularWrapper::SetConsent() {
  const bool consentAvailable = GetUserConsentStatus();
  engine::Log::Info(Tagged(std::string("SetConsent => consentAvailable=") + (consentAvailable ? "True" : "False")));
  SingularSdk* sdk = Sdk();
  if (!sdk) return;
  sdk->LimitDataSharing(!consentAvailable);
  if (!consentAvailable) return;
  // Only with the player's consent: tracking, and what carries an id.
  if (!sdk->trackingOptedIn()) sdk->TrackingOptIn();
  HandOverHeldIds();
}

// Does not test consent itself: SetConsent calls it only after consent was found to allow ids, and
// a new caller must keep to that. Each held value is cleared once handed over, so a later consent
// refresh does not send it again.
void SingularWrapper::HandOverHeldIds() {
  SingularSdk* sdk = Sdk();
  if (!sdk) return;
  if (heldCustomUserId_) {
    sdk->SetCustomUserId(*heldCustomUserId_);
    heldCustomUserId_.reset();
  }
  // A push token the messaging glue has had since the start counts as well.
  if (!heldPushToken_ && !sdk->uninstallTokenRegistered()) {
    std::string known = contracts::Get<contracts::Analytics>().pushMessageToken();
    if (!known.empty()) heldPushToken_ = std::move(known);
  }
  if (heldPushToken_) {
    sdk->RegisterTokenForUninstall(*heldPushToken_);
    heldPushToken_.reset();
  }
}

void SingularWrapper::GoogleConsentCompletedSignalListener(const GoogleConsentCompletedSignal& signal) {
  const std::string status = StatusName(signal.ConsentStatus);
  engine::Log::Info("[" + std::string(TAG) + "] Received GoogleConsentCompletedSignal with status=" + status +
                    ". Refreshing consent state.");
  UpdateSingularConsent("GoogleConsentCompletedSignal:" + status);
}

void SingularWrapper::FCMTokeReceivedSignalListener(const FCMTokeReceivedSignal& signal) {
  RegisterPushTokenForUninstall(signal.Token);
}

void SingularWrapper::PlayfabIDCreatedListener(const PlayfabIDCreated&) {
  // The signal serves only as the cue; the id is read from the back-end session stored for the
  // environment's address.
  SetCustomUserId(BackendSession::PlayerId(BackendSession::AddressFromEnvironment()));
}

void SingularWrapper::ConsentResetSignalListener(const ConsentResetSignal&) {
  // Before the start there is no limit to restore, and InitSingular will read the reset state when
  // it runs.
  if (isSingularInitialized) {
    SetConsent();
    engine::Log::Info(Tagged("Consent refreshed. reason=ConsentReset"));
  }
}

void SingularWrapper::RegisterPushTokenForUninstall(const std::string& pushToken) {
  if (pushToken.empty()) return;
  SingularSdk* sdk = Sdk();
  // All three are needed: an SDK, a start already asked for, and consent. If one is missing the
  // token is held, and the next SetConsent that finds consent passes it on.
  if (sdk && isSingularInitialized && GetUserConsentStatus()) {
    sdk->RegisterTokenForUninstall(pushToken);
    return;
  }
  // One slot, the latest wins: if token A and then token B arrive before consent, only B is
  // registered.
  heldPushToken_ = pushToken;
  engine::Log::Info(Tagged("Push token held for uninstall tracking until consent allows it."));
}

void SingularWrapper::SetCustomUserId(const std::string& backendPlayerId) {
  if (backendPlayerId.empty()) return;
  SingularSdk* sdk = Sdk();
  if (sdk && isSingularInitialized && GetUserConsentStatus()) {
    sdk->SetCustomUserId(backendPlayerId);
    return;
  }
  // Held under the same conditions as the push token, and likewise replaced by a later id. The log
  // line leaves the id out.
  heldCustomUserId_ = backendPlayerId;
  engine::Log::Info(Tagged("Custom user id held until consent allows it."));
}

void SingularWrapper::OnSingularLinkResolved(const engine::JsonNode& linkParams) {
  engine::Log::Info("Singular === OnSingularLinkResolved: " + linkParams.Dump());
}

void SingularWrapper::OnDeferredDeepLink(const std::string& deeplink) {
  engine::Log::Info("Deep link received:" + deeplink);
}

// All or nothing: config is filled only after every check has passed. With a good apiKey and
// secret but a time-out written as the text "60", the result is the default config without either
// credential.
SingularConfig SingularWrapper::ReadSettings(const std::optional<std::string>& text) {
  SingularConfig config;
  auto warn = [](const std::string& what) {
    engine::Log::Warning(Tagged("The settings resource \"" + std::string(kSettingsResource) + "\" " + what +
                                "; the SDK starts without credentials"));
  };
  engine::JsonNode root;
  if (std::string why; !engine::JsonNode::ParseObjectText(text, root, why)) {
    warn(why);
    return config;
  }
  const engine::JsonNode* key = root.Find("apiKey");
  const engine::JsonNode* secret = root.Find("secret");
  const engine::JsonNode* timeout = root.Find("deferredDeepLinkTimeoutSeconds");
  // The time-out may be absent, and SingularConfig's own default then stands; if present it must
  // be a number.
  if (!key || !key->IsString() || !secret || !secret->IsString() || (timeout && !timeout->IsNumber())) {
    warn("must hold apiKey and secret as texts and the time-out as a number");
    return config;
  }
  config.apiKey = key->text();
  config.secret = secret->text();
  if (timeout) config.deferredDeepLinkTimeoutSeconds = timeout->AsInt();
  return config;
}

// Clears only the pointer, so that the next wrapper to wake can take the place. A wrapper still
// alive keeps its subscriptions until its OnDestroy.
void SingularWrapper::ResetForTests() { instance_ = nullptr; }

#pragma once
// SingularWrapper: starts the Singular attribution SDK, keeps its data-sharing
// setting in line with the player's consent, hands it the push token for
// uninstall tracking and receives its link callbacks. The analytics
// dispatcher calls EnsureInitialized before each of its Singular calls; the
// back-end login hands it the player's back-end id as the custom user id.
//
// Consent is the run's one consent state (ConsentFormHelper): the SDK starts
// at once, limited, and only once consent is received or not required is
// the limit lifted, the player opted in to tracking and anything that
// carries an id handed over (the custom user id, the uninstall token; held
// until then, never sent after a decline). A later reset limits it again.
//
// The uninstall token is the push (Cloud Messaging) token; the installations
// auth token never comes here. Neither is written to a log.
//
// The object lives for the run (made with the agreement scene's first
// objects); a second wrapper warns and removes itself.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

namespace engine {
class JsonNode;
}
namespace platform::analytics {
struct SingularConfig;
}
struct GoogleConsentCompletedSignal;
struct ConsentResetSignal;
struct FCMTokeReceivedSignal;
struct PlayfabIDCreated;

class SingularWrapper : public engine::Behaviour {
  TRV_COMPONENT(SingularWrapper, "SingularWrapper")

 public:
  static constexpr const char* TAG = "Singular";
  // The packaged resource with the SDK's credentials and start-up settings
  // (assets/resources/SingularSettings.json):
  //   {"apiKey": "...", "secret": "...", "deferredDeepLinkTimeoutSeconds": 60}
  static constexpr const char* kSettingsResource = "SingularSettings";

  // The live wrapper, or null.
  static SingularWrapper* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // The dispatcher's guard before a Singular call: initialises the SDK when
  // it is not yet. Without a wrapper, a no-op noted in the log.
  static void EnsureInitialized(const std::string& reason);

  // Set once the SDK's start is asked for; never cleared.
  bool isSingularInitialized = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TryInitSingular(const std::string& reason);
  void UpdateSingularConsent(const std::string& reason);
  // Applies the consent state to the SDK (see above).
  void SetConsent();
  // Consent received or not required (the run's one consent state).
  static bool GetUserConsentStatus();

  void GoogleConsentCompletedSignalListener(const GoogleConsentCompletedSignal& signal);
  void ConsentResetSignalListener(const ConsentResetSignal& signal);
  // The push token for uninstall tracking (never the installations token,
  // which has a signal of its own), and the back end's player id.
  void FCMTokeReceivedSignalListener(const FCMTokeReceivedSignal& signal);
  void PlayfabIDCreatedListener(const PlayfabIDCreated& signal);

  // The push token for uninstall tracking, registered now or once consent allows.
  void RegisterPushTokenForUninstall(const std::string& pushToken);
  // The back-end login's player id as Singular's custom user id, now or once
  // consent allows.
  void SetCustomUserId(const std::string& backendPlayerId);

  // The SDK's link callbacks: logged, nothing else (deep links do not change
  // what the game shows).
  void OnSingularLinkResolved(const engine::JsonNode& linkParams);
  void OnDeferredDeepLink(const std::string& deeplink);

  // The credentials of the settings resource's text (nullopt: missing); a
  // text that does not read gives empty credentials and a warning.
  static platform::analytics::SingularConfig ReadSettings(const std::optional<std::string>& text);

  static void ResetForTests();

 private:
  void InitSingular();
  void SingularInitSuccess();
  // What waits for consent, handed over once it allows.
  void HandOverHeldIds();

  static inline engine::Ref<SingularWrapper> instance_;
  std::optional<std::string> heldPushToken_;
  std::optional<std::string> heldCustomUserId_;
  bool subscribed_ = false;
};

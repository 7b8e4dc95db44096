#pragma once
// The game's glue around the Firebase SDKs (platform/analytics/Firebase.h):
//
// - FirebaseCoreHandler starts the SDK: it asks for the dependency check and,
//   once the dependencies are available, asks for the analytics and
//   installation ids and publishes FirebaseIsReadySignal. A failed check, or
//   none within kDependencyWaitSeconds, leaves Firebase off for the run.
// - FirebaseMessagingHandler keeps the push token (FCMTokeReceivedSignal) and
//   the installations token kept for A/B tests (FCMABTokeReceivedSignal), and
//   opens an allowed link of a push the player tapped.
// - FirebaseRealtimeDatabaseHandler writes the player's rate-us feedback.
// - FirebaseAnalyticsEvents sets the analytics side up on readiness; its
//   collection switch follows the player's consent.
// - FirebaseDynamicLinkHandler answers readiness and handles no link.
//
// No token is ever written to the log. The five live for the run
// (InstallFirebaseForRun) and are reached through their Me().

#include <functional>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "platform/analytics/Firebase.h"

namespace engine {
class Engine;
}
namespace platform::analytics {
class OutsideServices;
}  // namespace platform::analytics

struct FirebaseIsReadySignal;

class FirebaseCoreHandler {
 public:
  // The answer of the dependency check is awaited this long (real seconds);
  // a later answer is ignored.
  static constexpr double kDependencyWaitSeconds = 30.0;

  static FirebaseCoreHandler* Me();

  // The SDK's status: 7 (unavailable, other) until the check answers; 0 is available.
  int dependencyStatus = 7;
  // Set once the dependency check succeeded.
  bool isInitialized = false;

  // Starts the SDK; does nothing once initialised or while a check is out.
  void Start();
  // The default app's project id once initialised; nothing before or without it.
  std::optional<std::string> ProjectId() const;
  // The check is still awaited.
  bool waiting() const { return waiting_; }

 private:
  friend class FirebaseGlue;
  void OnDependencies(platform::analytics::DependencyStatus status, int ask);
  void InitializeFirebase();
  void CheckWait();

  bool waiting_ = false;
  int ask_ = 0;
  double askedAt_ = 0;
};

// Dynamic links are not handled: the handler answers Firebase's readiness
// and does nothing else.
class FirebaseDynamicLinkHandler {
 public:
  static FirebaseDynamicLinkHandler* Me();
  void InitializeFirebaseMessaging() {}
  void HandleDynamicLinkRelatedEvents() {}
};

class FirebaseMessagingHandler {
 public:
  static FirebaseMessagingHandler* Me();

  // Read by the settings screen, the support mails and the developer tool.
  std::string pushMessageToken;
  std::string tokenForABTest;

  void InitializeFirebaseMessaging();
  // The iOS receiver's answer that the player allowed pushes: both tokens again.
  void RegisterEventsForIOS();

 private:
  friend class FirebaseGlue;
  void HandleMessageRelatedEvents();
  void GetTokenAsync();
  void GetAbTestToken();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::analytics::PushMessage& message);
  void Detach();

  bool attached_ = false;
};

// What the rate-us feedback popup hands over: the player's back-end id and
// the typed text, in this order.
struct RateUsFeedbackData {
  TRV_JSON_FIELDS(RateUsFeedbackData, playFabID, feedBack)
  std::string playFabID;
  std::string feedBack;
};

class FirebaseRealtimeDatabaseHandler {
 public:
  static FirebaseRealtimeDatabaseHandler* Me();

  bool isInitialised = false;

  void InitializeFirebaseRealtimeDatabase();
  // One record per player under "Feedbacks"/<player id>; a new one replaces
  // the old. An empty text, an unusable player id or a database not opened
  // yet writes nothing (logged); a failed write is not kept or retried.
  void WriteFeedbackToDatabase(const std::optional<RateUsFeedbackData>& feedbackData);

  // The database's address (the packaged resource "FirebaseSettings").
  std::string databaseUrl;

 private:
  friend class FirebaseGlue;
  std::optional<platform::analytics::DatabaseReference> root_;
};

class FirebaseAnalyticsEvents {
 public:
  static FirebaseAnalyticsEvents* Me();

  bool isFirebaseAnalyticReady = false;
  bool isInitialized = false;

  void InitializeFirebase();
  // Whether the player's answer lets ids leave the device; the collection
  // switch follows it every frame once the analytics side is ready. Without
  // a read, collection stays off.
  void set_consentAllowsIds(std::function<bool()> read) { consentAllowsIds_ = std::move(read); }

 private:
  friend class FirebaseGlue;
  void FollowConsent();

  std::function<bool()> consentAllowsIds_;
  std::optional<bool> collectionOn_;
};

// The database's address from the packaged resource "FirebaseSettings"
// (assets/resources/FirebaseSettings.json, {"databaseUrl": "https://..."});
// empty, with a warning, when the resource is missing or unreadable.
std::string LoadFirebaseDatabaseUrl();
std::string FirebaseDatabaseUrlFrom(const std::optional<std::string>& settingsText);

// Makes the four for the run over the installed outside services, subscribes
// them to FirebaseIsReadySignal and starts the SDK. Without outside services
// nothing starts (logged).
void InstallFirebaseForRun(engine::Engine& engine);

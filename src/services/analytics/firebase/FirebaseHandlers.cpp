/*
 * Starts Firebase for the run and, once its dependency check succeeds, sets up messaging, the
 * realtime database and analytics. InstallFirebaseForRun creates one FirebaseGlue, registers it
 * with the engine and starts the core handler; a successful check fires FirebaseIsReadySignal, to
 * which the glue has subscribed the other handlers. Asynchronous answers that need a handler find
 * it through Me() instead of a kept pointer, so they are dropped once the glue is gone. Each frame
 * Tick ends an overlong dependency wait and matches analytics collection to the player's consent.
 */
#include "services/analytics/firebase/FirebaseHandlers.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/firebase/FirebaseSignals.h"
#include "services/analytics/variants/PushLinks.h"
#include "services/analytics/variants/SwrveManager.h"
#include "state/global/Global.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::analytics::DependencyStatus;
using platform::analytics::TaskResult;

constexpr const char* kSettingsResource = "FirebaseSettings";

// The run's outside services, looked up at each use: whoever installs them
// again hands the handlers the new set.
platform::analytics::OutsideServices* Services() { return platform::analytics::OutsideServices::Current(); }
// Throws instead of returning null, for set-up code that runs under a try block.
// RegisterEventsForIOS has no such block and therefore checks Services() first.
platform::analytics::OutsideServices& RequireServices() {
  if (platform::analytics::OutsideServices* services = Services()) return *services;
  throw std::runtime_error("the outside services are gone");
}

}  // namespace

// The run's four handlers, held by the engine as one service, subscribed to
// the readiness signal while they live.
class FirebaseGlue {
 public:
  // Subscribing here, before the core handler is started, means the readiness signal cannot go out
  // ahead of its listeners. The hub receives the addresses of members, so the object must not be
  // moved or copied after construction.
  FirebaseGlue() {
    Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(&messaging,
                                                     &FirebaseMessagingHandler::InitializeFirebaseMessaging);
    Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(
        &database, &FirebaseRealtimeDatabaseHandler::InitializeFirebaseRealtimeDatabase);
    Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(&analytics, &FirebaseAnalyticsEvents::InitializeFirebase);
    Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(&dynamicLinks,
                                                     &FirebaseDynamicLinkHandler::InitializeFirebaseMessaging);
    analytics.isInitialized = true;
  }
  // Mirrors the constructor: each subscription points at a member of this object and has to end
  // before that member does. A subscription added there needs its counterpart here.
  ~FirebaseGlue() {
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(&messaging,
                                                       &FirebaseMessagingHandler::InitializeFirebaseMessaging);
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(
        &database, &FirebaseRealtimeDatabaseHandler::InitializeFirebaseRealtimeDatabase);
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(&analytics, &FirebaseAnalyticsEvents::InitializeFirebase);
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(&dynamicLinks,
                                                       &FirebaseDynamicLinkHandler::InitializeFirebaseMessaging);
    // The messaging events belong to the outside services, which can outlive the glue, so their
    // delegates are removed as well.
    messaging.Detach();
  }

  // Null without a running engine and also before the service is set, which is why the handlers'
  // Me() can return null.
  static FirebaseGlue* Current() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->FindService<FirebaseGlue>() : nullptr;
  }

  // Each frame: the bounded wait of the dependency check, the collection switch.
  void Tick() {
    core.CheckWait();
    analytics.FollowConsent();
  }

  FirebaseDynamicLinkHandler dynamicLinks;
  FirebaseCoreHandler core;
  FirebaseMessagingHandler messaging;
  FirebaseRealtimeDatabaseHandler database;
  FirebaseAnalyticsEvents analytics;
};

// --- Start-up ----------------------------------------------------------------------------

FirebaseCoreHandler* FirebaseCoreHandler::Me() {
  FirebaseGlue* glue = FirebaseGlue::Current();
  return glue ? &glue->core : nullptr;
}

// Does nothing once Firebase is ready or while a check is under way. After a timeout or an
// unsuccessful check both flags are false, so a later call asks again.
void FirebaseCoreHandler::Start() {
  if (!Services() || isInitialized || waiting_) return;
  try {
    Services()->firebaseApp().SetLogLevel(platform::analytics::FirebaseLogLevel::Warning);
    // Set before the request: OnDependencies ignores answers while this is false, so an answer
    // given inside the call would be lost if the line came after it.
    waiting_ = true;
    // Ties an answer to its question: if check 1 times out and another Start makes check 2, a late
    // answer to check 1 finds ask_ at 2 and is ignored.
    const int ask = ++ask_;
    askedAt_ = engine::Time::realtimeSinceStartupAsDouble();
    Services()->firebaseApp().CheckAndFixDependenciesAsync([ask](DependencyStatus status) {
      if (FirebaseCoreHandler* core = Me()) core->OnDependencies(status, ask);
    });
  } catch (const std::exception&) {
    // The SDK could not be asked; Firebase stays off for the run.
    waiting_ = false;
  }
}

// Polled from Tick. Clearing waiting_ makes the error appear once per check and causes a later
// answer to be ignored, so Firebase stays off unless Start is called again.
void FirebaseCoreHandler::CheckWait() {
  if (!waiting_ || engine::Time::realtimeSinceStartupAsDouble() - askedAt_ < kDependencyWaitSeconds) return;
  waiting_ = false;
  engine::Log::Error("[Firebase] - Could not resolve all Firebase dependencies: no answer within " +
                     std::to_string(static_cast<int>(kDependencyWaitSeconds)) + " s");
}

void FirebaseCoreHandler::OnDependencies(DependencyStatus status, int ask) {
  if (!waiting_ || ask != ask_) {
    engine::Log::Warning("[Firebase] - the dependency check answered after the wait was over; ignored");
    return;
  }
  waiting_ = false;
  if (!Services()) return;
  // Stored before the test, so the failed statuses can be read from dependencyStatus too.
  dependencyStatus = static_cast<int>(status);
  if (status != DependencyStatus::Available) {
    engine::Log::Error(std::string("[Firebase] - Could not resolve all Firebase dependencies: ") +
                       platform::analytics::ToString(status));
    return;
  }
  // Set before the readiness signal goes out, because FollowConsent, which the analytics listener
  // calls, returns at once while this is false.
  isInitialized = true;
  InitializeFirebase();
  const platform::analytics::FirebaseAppOptions& options = Services()->firebaseApp().options();
  engine::Log::Info("<color=yellow>[Firebase] - ProjectId: " + options.projectId);
  engine::Log::Info("<color=yellow>[Firebase] - AppId: " + options.appId);
}

// Requests two ids and then fires the readiness signal without waiting for them. Listeners must
// not count on Global::firebasePseudoID or Global::firebaseInstallationID being filled: each is
// written when its own answer succeeds and keeps its former value on failure.
void FirebaseCoreHandler::InitializeFirebase() {
  engine::Log::Info("[Firebase] - Firebase Initialized. About to fire signal");
  Services()->firebaseAnalytics().GetAnalyticsInstanceIdAsync([](const TaskResult& result) {
    if (result.ok) {
      Global::firebasePseudoID = result.value;
      engine::Log::Info("[Firebase] User Pseudo ID: " + result.value);
    } else {
      engine::Log::Error("[Firebase] Failed to fetch User Pseudo ID. Error: " + result.error);
    }
  });
  Services()->installations().GetIdAsync([](const TaskResult& result) {
    if (result.ok) {
      Global::firebaseInstallationID = result.value;
      engine::Log::Info("[Firebase] Installation ID: " + result.value);
    } else {
      engine::Log::Error("[Firebase] Failed to fetch Installation ID. Error: " + result.error);
    }
  });
  engine::Log::Info("[Firebase] - Firebase Ready Signal");
  Hub::Me().Fire(FirebaseIsReadySignal{});
}

// Gives nullopt until the dependency check has succeeded, and again if the services are gone.
std::optional<std::string> FirebaseCoreHandler::ProjectId() const {
  if (!isInitialized || !Services()) return std::nullopt;
  return Services()->firebaseApp().options().projectId;
}

// --- Messaging ---------------------------------------------------------------------------

FirebaseMessagingHandler* FirebaseMessagingHandler::Me() {
  FirebaseGlue* glue = FirebaseGlue::Current();
  return glue ? &glue->messaging : nullptr;
}

// The try block is needed although HandleMessageRelatedEvents has its own: that one covers only
// the event hook-up, while the token requests after it can still throw when the services are gone.
void FirebaseMessagingHandler::InitializeFirebaseMessaging() {
  engine::Log::Info("[Firebase] - InitializeFirebaseMessaging");
  try {
    HandleMessageRelatedEvents();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Firebase] - InitializeFirebaseMessaging  : ") + e.what());
  }
}

void FirebaseMessagingHandler::HandleMessageRelatedEvents() {
  engine::Log::Info("[Firebase] - HandleMessageRelatedEvents");
  try {
    // Keeps a repeated readiness signal from adding the delegates again, which would handle each
    // message twice.
    if (!attached_) {
      RequireServices().messaging().messageReceived().Add(
          engine::Delegate<const platform::analytics::PushMessage&>::Bind(
              this, &FirebaseMessagingHandler::OnMessageReceived));
      RequireServices().messaging().tokenReceived().Add(
          engine::Delegate<const std::string&>::Bind(this, &FirebaseMessagingHandler::OnTokenReceived));
      attached_ = true;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Firebase] - HandleMessageRelatedEvents  : ") + e.what());
  }
  // Requested on each call, also when the delegates were attached before, so an existing token is
  // fetched without waiting for the next tokenReceived event.
  GetTokenAsync();
  GetAbTestToken();
}

// Binds the same object and methods as the hook-up, so that Remove can match the delegates added
// there. Without services there is no event left to leave.
void FirebaseMessagingHandler::Detach() {
  if (!attached_ || !Services()) return;
  Services()->messaging().messageReceived().Remove(engine::Delegate<const platform::analytics::PushMessage&>::Bind(
      this, &FirebaseMessagingHandler::OnMessageReceived));
  Services()->messaging().tokenReceived().Remove(
      engine::Delegate<const std::string&>::Bind(this, &FirebaseMessagingHandler::OnTokenReceived));
  attached_ = false;
}

// Fetches both tokens again and leaves the event subscriptions as they are.
void FirebaseMessagingHandler::RegisterEventsForIOS() {
  engine::Log::Info("[Firebase] - RegisterEventsForIOS");
  if (!Services()) return;
  GetTokenAsync();
  GetAbTestToken();
}

// A failed fetch is silent and keeps the former token. OnTokenReceived stores and announces tokens
// in the same way, so listeners of the signal have to cope with hearing the same token twice.
void FirebaseMessagingHandler::GetTokenAsync() {
  RequireServices().messaging().GetTokenAsync([](const TaskResult& result) {
    FirebaseMessagingHandler* self = Me();
    if (!self || !result.ok) return;
    self->pushMessageToken = result.value;
    engine::Log::Info("[Firebase] GetTokenAsync - Push Message Token received");
    Hub::Me().Fire(FCMTokeReceivedSignal(result.value));
  });
}

void FirebaseMessagingHandler::GetAbTestToken() {
  // The false asks for no forced refresh, so an installation token that is still valid is reused.
  RequireServices().installations().GetTokenAsync(false, [](const TaskResult& result) {
    FirebaseMessagingHandler* self = Me();
    if (!self || !result.ok) return;
    self->tokenForABTest = result.value;
    engine::Log::Info("[Firebase] - A/B Test Token received");
    Hub::Me().Fire(FCMABTokeReceivedSignal(result.value));
  });
}

void FirebaseMessagingHandler::OnTokenReceived(const std::string& token) {
  pushMessageToken = token;
  engine::Log::Info("[Firebase] OnTokenReceived - Push Message Token received");
  Hub::Me().Fire(FCMTokeReceivedSignal(token));
}

// A message the player opened has its "url" entries followed first and is then reported to Swrve
// as opened; one that merely arrived opens nothing and is reported as received. Exceptions end
// here, so a payload that cannot be handled does not throw back into the messaging event.
void FirebaseMessagingHandler::OnMessageReceived(const platform::analytics::PushMessage& message) {
  engine::Log::Info("[Firebase] - OnMessageReceived");
  try {
    if (message.notificationOpened) {
      for (const auto& [key, value] : message.data)
        if (key == "url") analytics::variants::PushLinks::Open(value, "[Firebase] - push message:");
    }
    analytics::variants::SwrveManager& swrve = analytics::variants::SwrveManager::GetInstance();
    if (message.notificationOpened) {
      swrve.OnOpenedFromPushNotification(message.data);
    } else {
      swrve.OnNotificationReceived(message.data);
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
    engine::Log::Error(std::string("[Firebase] - Exception reading Push Notification data: ") + e.what());
  }
}

// --- Realtime database -------------------------------------------------------------------

FirebaseDynamicLinkHandler* FirebaseDynamicLinkHandler::Me() {
  FirebaseGlue* glue = FirebaseGlue::Current();
  return glue ? &glue->dynamicLinks : nullptr;
}

FirebaseRealtimeDatabaseHandler* FirebaseRealtimeDatabaseHandler::Me() {
  FirebaseGlue* glue = FirebaseGlue::Current();
  return glue ? &glue->database : nullptr;
}

// Opens the root that later writes start from, so databaseUrl must be set before the readiness
// signal. If this first attempt throws, root_ stays unset and WriteFeedbackToDatabase logs an
// error instead of writing.
void FirebaseRealtimeDatabaseHandler::InitializeFirebaseRealtimeDatabase() {
  try {
    root_ = RequireServices().database().GetReference(databaseUrl);
    isInitialised = true;
    engine::Log::Info("color=green<FIREBASE REALTIME DATABASE INITIALISED");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Firebase] - InitializeFirebaseRealtimeDatabase  : ") + e.what());
  }
}

// Writes one JSON record per player id under Feedbacks, so a player's second feedback replaces the
// first. Absent or empty feedback ends with an info line; other unusable input is thrown and
// caught below, so those refusals share one error line and do not reach the caller.
void FirebaseRealtimeDatabaseHandler::WriteFeedbackToDatabase(const std::optional<RateUsFeedbackData>& feedbackData) {
  if (!feedbackData || feedbackData->feedBack.empty()) {
    engine::Log::Info("<color=red>No Feedback Data</color>");
    return;
  }
  try {
    if (!Services() || !root_) throw std::runtime_error("the database is not opened");
    if (feedbackData->playFabID.empty()) throw std::invalid_argument("the player id is empty");
    // A slash separates levels in a database path: the id "12/34" would write to Feedbacks/12/34,
    // inside the node of player 12.
    if (feedbackData->playFabID.find('/') != std::string::npos)
      throw std::invalid_argument("the player id is not a single key");
    const std::string json = engine::ToJson(*feedbackData);
    // The record is the player's typed text: the log names the node only.
    engine::Log::Info("<color=yellow>Feedback Data for Feedbacks/" + feedbackData->playFabID + " (" +
                      std::to_string(feedbackData->feedBack.size()) + " characters)</color>");
    // The callback only logs and captures nothing, so it can run after this handler is gone.
    root_->Child("Feedbacks").Child(feedbackData->playFabID).SetRawJsonValueAsync(json, [](const TaskResult& result) {
      if (result.ok) {
        engine::Log::Info("<color=yellow>FEEDBACK SUBMITTED SUCCESSFULLY</color>");
      } else {
        engine::Log::Error("<color=red>FEEDBACK NOT SUBMITTED: " + result.error + "</color>");
      }
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Firebase] FeedBackException: ") + e.what());
  }
}

// --- Analytics set-up --------------------------------------------------------------------

FirebaseAnalyticsEvents* FirebaseAnalyticsEvents::Me() {
  FirebaseGlue* glue = FirebaseGlue::Current();
  return glue ? &glue->analytics : nullptr;
}

// FollowConsent comes first, so the collection switch matches the consent before a user property
// is set. The ready flag turns true only when both steps finish without an exception.
void FirebaseAnalyticsEvents::InitializeFirebase() {
  try {
    FollowConsent();
    RequireServices().firebaseAnalytics().SetUserProperty(
        platform::analytics::FirebaseAnalytics::kUserPropertySignUpMethod, "Google");
    engine::Log::Info("firebase- initialized");
    isFirebaseAnalyticReady = true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Firebase] - analytics set-up failed: ") + e.what());
  }
}

// Runs at set-up and then each frame, so consent given or reset during the run is picked up
// without a signal. A missing consent function counts as no consent. The comparison limits SDK
// calls to changes: with collection off, answers of no, yes, yes over three frames make one call,
// on the second.
void FirebaseAnalyticsEvents::FollowConsent() {
  if (!Services() || !FirebaseCoreHandler::Me() || !FirebaseCoreHandler::Me()->isInitialized) return;
  const bool allowed = consentAllowsIds_ && consentAllowsIds_();
  if (collectionOn_ == allowed) return;
  collectionOn_ = allowed;
  Services()->firebaseAnalytics().SetAnalyticsCollectionEnabled(allowed);
}

// --- Settings --------------------------------------------------------------------------

std::string FirebaseDatabaseUrlFrom(const std::optional<std::string>& text) {
  // Completes the log sentence with the fault it is given and returns an empty address, so each
  // fault can end the function in one statement.
  const auto warn = [](const std::string& what) {
    engine::Log::Warning(std::string("[Firebase] - the packaged resource \"") + kSettingsResource + "\" " + what +
                         "; no feedback can be written");
    return std::string();
  };
  engine::JsonNode root;
  if (std::string why; !engine::JsonNode::ParseObjectText(text, root, why)) return warn(why);
  const engine::JsonNode* url = root.Find("databaseUrl");
  // A missing key, a value of another type and an empty text all count as no address.
  if (!url || !url->IsString() || url->text().empty()) return warn("has no text \"databaseUrl\"");
  return url->text();
}

std::string LoadFirebaseDatabaseUrl() {
  return FirebaseDatabaseUrlFrom(engine::Resources::LoadText(kSettingsResource));
}

// --- The run's install -------------------------------------------------------------------

void InstallFirebaseForRun(engine::Engine& engine) {
  // The handlers work on these services, so they must exist before the start below; a set already
  // installed is kept.
  if (!Services()) platform::analytics::InstallOutsideServices(engine);
  auto glue = std::make_shared<FirebaseGlue>();
  // The database is the local back end's: the running back end the program was
  // given, else the packaged address. Its writes carry the run's session token
  // for that back end (the first contact's, kept for the run).
  const std::string backend = BackendSession::AddressFromEnvironment();
  // Has to be settled before the core handler starts, since the readiness signal opens the
  // database with this address.
  glue->database.databaseUrl = backend.empty() ? LoadFirebaseDatabaseUrl() : backend;
  if (!glue->database.databaseUrl.empty()) {
    // The address is copied into the function, so it stays valid whatever happens to the glue.
    // With an empty address no authorization is set up.
    Services()->database().set_authorize([root = glue->database.databaseUrl](auto give) {
      BackendSession::Obtain(
          root, [give = std::move(give)](const std::string& token, const std::string& error) { give(token, error); });
    });
  }
  // Registered before the start, because Me() finds the handlers through this service: a
  // dependency answer arriving inside Start() would otherwise find no handler and be dropped.
  engine.SetService<FirebaseGlue>(glue);
  // The system captures nothing and looks the glue up each frame, so it neither keeps the glue
  // alive nor touches it once the service is gone.
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [] {
    if (FirebaseGlue* current = FirebaseGlue::Current()) current->Tick();
  });
  glue->core.Start();
}

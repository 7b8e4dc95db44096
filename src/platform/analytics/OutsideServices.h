#pragma once
// The outside services the game's analytics, attribution and consent talk
// to, as one set of stand-ins for the run: Firebase (app core, Analytics,
// Messaging, Installations, the Realtime Database's write), Facebook app
// events, Singular, GameStateLabs, the user-consent service and the engine's
// online services. They share one service log (ServiceLog.h) and one answer
// queue, which runs at the start of every frame (StandIn.h, ServiceScript.h).
//
//   auto& services = platform::analytics::InstallOutsideServices(engine, {});
//   services.firebaseAnalytics().LogEvent("level_start");
//   platform::analytics::OutsideServices::Current()->consent().consentStatus();
//
// Tests script each service (services.singular().Script(Answer::Failing)) or
// all of them (ScriptAll), and read what each received in log().lines().
// A real SDK's client would take a stand-in's place; the calls stay the same.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/EngineOnlineServices.h"
#include "platform/analytics/Facebook.h"
#include "platform/analytics/Firebase.h"
#include "platform/analytics/GameStateLabs.h"
#include "platform/analytics/ServiceLog.h"
#include "platform/analytics/ServiceScript.h"
#include "platform/analytics/Singular.h"
#include "platform/analytics/UserConsent.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform::analytics {

struct OutsideServicesSettings {
  // The service log's folder: empty means the data folder's "services/";
  // inMemoryLog keeps the lines in memory only.
  std::string logFolder;
  bool inMemoryLog = false;
  std::size_t logCapBytes = ServiceLog::kDefaultCapBytes;
  // Every service's script at the start; nullopt: the environment's
  // (TARVELLO_OUTSIDE_SERVICES).
  std::optional<ServiceScript> script;
  // The Realtime Database's session token (FirebaseDatabase::Authorize).
  FirebaseDatabase::Authorize authorizeDatabase;
};

class OutsideServices {
 public:
  explicit OutsideServices(const OutsideServicesSettings& settings);
  OutsideServices(const OutsideServices&) = delete;
  OutsideServices& operator=(const OutsideServices&) = delete;

  // The set installed in the current engine; null when none is.
  static OutsideServices* Current();

  ServiceLog& log() { return *log_; }
  AnswerQueue& answers() { return answers_; }

  FirebaseApp& firebaseApp() { return firebaseApp_; }
  FirebaseAnalytics& firebaseAnalytics() { return firebaseAnalytics_; }
  FirebaseMessaging& messaging() { return messaging_; }
  FirebaseInstallations& installations() { return installations_; }
  FirebaseDatabase& database() { return database_; }
  FacebookSdk& facebook() { return facebook_; }
  SingularSdk& singular() { return singular_; }
  GslSdk& gameStateLabs() { return gameStateLabs_; }
  UserConsentService& consent() { return consent_; }
  EngineOnlineServices& engineServices() { return engineServices_; }

  // Every stand-in, in the order above.
  std::vector<StandIn*> all();
  // The same script for every service (the consent service's update and form
  // too).
  void ScriptAll(const ServiceScript& script);

 private:
  std::unique_ptr<ServiceLog> log_;
  AnswerQueue answers_;
  FirebaseApp firebaseApp_;
  FirebaseAnalytics firebaseAnalytics_;
  FirebaseMessaging messaging_;
  FirebaseInstallations installations_;
  FirebaseDatabase database_;
  FacebookSdk facebook_;
  SingularSdk singular_;
  GslSdk gameStateLabs_;
  UserConsentService consent_;
  EngineOnlineServices engineServices_;
};

// Makes the set, installs it in `engine` for the run (replacing one there
// before) and puts its answer queue into the frame.
OutsideServices& InstallOutsideServices(engine::Engine& engine, const OutsideServicesSettings& settings = {});

}  // namespace platform::analytics

#pragma once
// Stand-ins of the Firebase SDKs the game uses: the app core with its
// dependency check, Analytics, Cloud Messaging, Installations and the
// Realtime Database's write. Each has the calls of the SDK the game makes,
// answers a frame after the call (StandIn.h) and writes a line per call to the
// service log. The ids they hand out are the install id (ServiceLog.h); their
// tokens are random texts of the run, never written to the log.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/StandIn.h"

namespace platform::analytics {

// The SDK's dependency status (its numbers).
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};
const char* ToString(DependencyStatus status);

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The default app's options (the deployment's settings).
struct FirebaseAppOptions {
  std::string projectId = "tarvello-local";
  std::string appId = "1:000000000000:android:0000000000000000";
};

class FirebaseApp : public StandIn {
 public:
  FirebaseApp(ServiceLog& log, AnswerQueue& answers);

  void SetLogLevel(FirebaseLogLevel level);
  FirebaseLogLevel logLevel() const { return logLevel_; }
  // Answers Available when Ready or Late, failedStatus() when Failing.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  const FirebaseAppOptions& options() const { return options_; }
  void set_options(FirebaseAppOptions options) { options_ = std::move(options); }
  // What a Failing check answers (UnavailableOther unless set).
  DependencyStatus failedStatus() const { return failedStatus_; }
  void set_failedStatus(DependencyStatus status) { failedStatus_ = status; }

 private:
  FirebaseLogLevel logLevel_ = FirebaseLogLevel::Info;
  FirebaseAppOptions options_;
  DependencyStatus failedStatus_ = DependencyStatus::UnavailableOther;
};

// One event parameter: an integer (64-bit), a floating-point number or a text.
// In the log an integer reads 3 and a floating-point number 3.0.
struct FirebaseParameter {
  enum class Kind { Long, Double, String };
  std::string name;
  Kind kind = Kind::String;
  std::int64_t longValue = 0;
  double doubleValue = 0;
  std::string stringValue;

  static FirebaseParameter Long(std::string name, std::int64_t value);
  static FirebaseParameter Double(std::string name, double value);
  static FirebaseParameter String(std::string name, std::string value);
  engine::JsonNode ToJson() const;
};

class FirebaseAnalytics : public StandIn {
 public:
  // The SDK's predefined user property for the sign-up method.
  static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

  FirebaseAnalytics(ServiceLog& log, AnswerQueue& answers);

  // While off, events, properties and the user id are refused (not sent).
  // On unless switched off.
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return collection_; }
  // The user id is an id: written as the install id.
  void SetUserId(const std::string& userId);
  // Throws ServiceError while Failing.
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);
  // The analytics instance id (the install id).
  void GetAnalyticsInstanceIdAsync(TaskDone done);

  // The user properties the service took, by name.
  const std::map<std::string, std::string>& userProperties() const { return properties_; }

 private:
  bool collection_ = true;
  std::map<std::string, std::string> properties_;
};

// A push message as the messaging service hands it to the game: its data
// entries in order, and whether the player opened the app by tapping its
// notification (false: it arrived while the game was in front).
struct PushMessage {
  std::vector<std::pair<std::string, std::string>> data;
  bool notificationOpened = false;
  std::string messageId;
  std::string from;
};

class FirebaseMessaging : public StandIn {
 public:
  FirebaseMessaging(ServiceLog& log, AnswerQueue& answers);

  // The service's callbacks: a new registration token, a message.
  engine::Event<const std::string&>& tokenReceived() { return tokenReceived_; }
  engine::Event<const PushMessage&>& messageReceived() { return messageReceived_; }

  // The registration token.
  void GetTokenAsync(TaskDone done);
  void SubscribeAsync(const std::string& topic, TaskDone done = {});
  void UnsubscribeAsync(const std::string& topic, TaskDone done = {});
  // Topics the service holds this install to (subscribes that were answered).
  const std::set<std::string>& topics() const { return topics_; }
  const std::string& token() const { return token_; }

  // Test and tool hooks: the service delivers a push message, or reports a
  // new token, one frame later (whatever the script says, unless Silent).
  void Deliver(PushMessage message);
  void RenewToken();

 private:
  engine::Event<const std::string&> tokenReceived_;
  engine::Event<const PushMessage&> messageReceived_;
  std::string token_;
  std::set<std::string> topics_;
};

class FirebaseInstallations : public StandIn {
 public:
  FirebaseInstallations(ServiceLog& log, AnswerQueue& answers);

  // The installation id (the install id).
  void GetIdAsync(TaskDone done);
  // The installation's auth token; a forced refresh makes a new one.
  void GetTokenAsync(bool forceRefresh, TaskDone done);
  const std::string& token() const { return token_; }

 private:
  std::string token_;
};

class FirebaseDatabase;

// A place in the database: the root's children joined by "/". Keys are what
// the service allows: not empty, none of ". # $ [ ]" nor control characters.
class DatabaseReference {
 public:
  // The child at `path` (keys joined by "/"); throws std::invalid_argument for
  // a key the service refuses.
  DatabaseReference Child(const std::string& path) const;
  const std::string& path() const { return path_; }
  // Replaces the value at this place with the JSON text. Throws
  // std::invalid_argument when the text is not JSON, ServiceError at the root.
  void SetRawJsonValueAsync(const std::string& json, TaskDone done) const;

 private:
  friend class FirebaseDatabase;
  DatabaseReference(FirebaseDatabase* database, std::string path) : database_(database), path_(std::move(path)) {}
  FirebaseDatabase* database_;
  std::string path_;
};

// The Realtime Database's write, over its REST shape: a write of <path> is
// PUT <url><path>.json with the JSON as the body and the session's bearer
// token, to the local back end's feedback module in this build. The write is
// answered when the reply comes, within timeoutSeconds of real time from the
// call (asking for the token included), else as failed; a failed write is not
// kept or tried again. The record itself is typed text: the log names the
// path and withholds the body.
class FirebaseDatabase : public StandIn {
 public:
  static constexpr double kDefaultTimeoutSeconds = 5.0;
  // Asks for the session's token: calls back with (token, "") or ("", error).
  using Authorize = std::function<void(std::function<void(const std::string& token, const std::string& error)>)>;

  FirebaseDatabase(ServiceLog& log, AnswerQueue& answers);

  // The database at `url` (http or https, ending in "/" or not); its root.
  // Throws std::invalid_argument for another address.
  DatabaseReference GetReference(const std::string& url);
  void set_authorize(Authorize authorize) { authorize_ = std::move(authorize); }
  void set_timeoutSeconds(double seconds) { timeout_ = seconds; }
  double timeoutSeconds() const { return timeout_; }
  // Writes sent and not answered yet.
  int writesInFlight() const { return inFlight_; }

 private:
  friend class DatabaseReference;
  void Write(const std::string& path, const std::string& json, TaskDone done);
  std::string url_;
  Authorize authorize_;
  double timeout_ = kDefaultTimeoutSeconds;
  int inFlight_ = 0;
  // Held while the database lives; what answers later checks it first.
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace platform::analytics

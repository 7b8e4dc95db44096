/*
 * Plays the Firebase services on top of StandIn's log, script and answer queue. Asynchronous calls
 * record a line and schedule an answer, while events and user properties are recorded or refused
 * at once. The database differs: a write passes from DatabaseReference into
 * FirebaseDatabase::Write and goes out as an HTTP PUT. There the reply, a failure and a deadline
 * watch compete for a single answer, settled by a flag they share.
 */
#include "platform/analytics/Firebase.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"

namespace platform::analytics {
namespace {

const char* LevelName(FirebaseLogLevel level) {
  switch (level) {
    case FirebaseLogLevel::Verbose:
      return "Verbose";
    case FirebaseLogLevel::Debug:
      return "Debug";
    case FirebaseLogLevel::Info:
      return "Info";
    case FirebaseLogLevel::Warning:
      return "Warning";
    case FirebaseLogLevel::Error:
      return "Error";
    case FirebaseLogLevel::Assert:
      return "Assert";
  }
  return "Info";
}

// A floating-point number that reads as one: 3 is written 3.0.
engine::JsonNode Floating(double value) {
  engine::JsonNode node(value);
  if (!node.IsNumber()) return node;
  const std::string& text = node.text();
  // 3 has neither a point nor an exponent and becomes 3.0; 2.5 stays, and so does 1e+20, which an
  // added ".0" would turn into an invalid number.
  if (text.find_first_of(".eE") == std::string::npos) return engine::JsonNode::NumberText(text + ".0");
  return node;
}

constexpr const char* kNotCollecting = "analytics collection is off";

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only for a number outside the enum, so the caller still gets a usable name.
  return "UnavailableOther";
}

// ------------------------------------------------------------------ the app

FirebaseApp::FirebaseApp(ServiceLog& log, AnswerQueue& answers) : StandIn("FirebaseApp", log, answers) {}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
  logLevel_ = level;
  Record("SetLogLevel", LogParams().Add("level", LevelName(level)));
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Record("CheckAndFixDependenciesAsync");
  if (!done) return;
  // Chosen at the call: a later set_failedStatus or script change does not reach an answer already
  // scheduled.
  const DependencyStatus status = script().fails() ? failedStatus_ : DependencyStatus::Available;
  Later([done = std::move(done), status] { done(status); });
}

// ------------------------------------------------------------------ analytics

FirebaseParameter FirebaseParameter::Long(std::string name, std::int64_t value) {
  // kind is set together with the one value field it selects; ToJson reads that field alone, so
  // the two must change together.
  FirebaseParameter p;
  p.name = std::move(name);
  p.kind = Kind::Long;
  p.longValue = value;
  return p;
}

FirebaseParameter FirebaseParameter::Double(std::string name, double value) {
  FirebaseParameter p;
  p.name = std::move(name);
  p.kind = Kind::Double;
  p.doubleValue = value;
  return p;
}

FirebaseParameter FirebaseParameter::String(std::string name, std::string value) {
  FirebaseParameter p;
  p.name = std::move(name);
  p.kind = Kind::String;
  p.stringValue = std::move(value);
  return p;
}

engine::JsonNode FirebaseParameter::ToJson() const {
  switch (kind) {
    case Kind::Long:
      return engine::JsonNode(static_cast<long long>(longValue));
    case Kind::Double:
      return Floating(doubleValue);
    case Kind::String:
      break;
  }
  return engine::JsonNode(stringValue);
}

FirebaseAnalytics::FirebaseAnalytics(ServiceLog& log, AnswerQueue& answers)
    : StandIn("FirebaseAnalytics", log, answers) {}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collection_ = enabled;
  // Recorded even when switching off, unlike the calls that collection_ gates.
  Record("SetAnalyticsCollectionEnabled", LogParams().Add("enabled", enabled));
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
  // Comes before the collection check, so a failing service throws even while collection is off.
  ThrowIfFailing("SetUserId");
  LogParams params;
  // An empty id is logged as empty text, so clearing the user can be told from setting one. For
  // any other id only the key is handed to the log, not the caller's value.
  if (userId.empty()) {
    params.Add("userId", "");
  } else {
    params.Id("userId");
  }
  if (!collection_) return Refuse("SetUserId", kNotCollecting, params);
  Record("SetUserId", params);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  ThrowIfFailing("SetUserProperty");
  const LogParams params = LogParams().Add("name", name).Add("value", value);
  if (!collection_) return Refuse("SetUserProperty", kNotCollecting, params);
  // Stored only after both checks, so userProperties() holds just what was accepted; a second
  // value under the same name replaces the first.
  properties_[name] = value;
  Record("SetUserProperty", params);
}

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
  ThrowIfFailing("LogEvent");
  LogParams params;
  params.Add("name", name);
  // Without parameters the key is left out instead of being written as an empty object.
  if (!parameters.empty()) {
    engine::JsonNode members = engine::JsonNode::Object();
    for (const FirebaseParameter& p : parameters) members.Set(p.name, p.ToJson());
    params.Add("parameters", std::move(members));
  }
  if (!collection_) return Refuse("LogEvent", kNotCollecting, params);
  Record("LogEvent", params);
}

void FirebaseAnalytics::GetAnalyticsInstanceIdAsync(TaskDone done) {
  Record("GetAnalyticsInstanceIdAsync");
  AnswerTask(std::move(done), log_.installId());
}

// ------------------------------------------------------------------ messaging

FirebaseMessaging::FirebaseMessaging(ServiceLog& log, AnswerQueue& answers)
    : StandIn("FirebaseMessaging", log, answers), token_(RandomHex(64)) {}

void FirebaseMessaging::GetTokenAsync(TaskDone done) {
  Record("GetTokenAsync");
  AnswerTask(std::move(done), token_);
}

void FirebaseMessaging::SubscribeAsync(const std::string& topic, TaskDone done) {
  Record("SubscribeAsync", LogParams().Add("topic", topic));
  // Outcome and reason are copied now, so the answer follows the script as it was at the call.
  const bool fails = script().fails();
  const std::string failure = script().failure;
  Later([this, topic, fails, failure, done = std::move(done)] {
    // topics_ changes in the answer, not in the call, and before done runs, so the callback
    // already finds the topic. Subscribing twice keeps one entry.
    if (!fails) topics_.insert(topic);
    if (done) done(TaskResult{!fails, {}, fails ? failure : std::string()});
  });
}

void FirebaseMessaging::UnsubscribeAsync(const std::string& topic, TaskDone done) {
  Record("UnsubscribeAsync", LogParams().Add("topic", topic));
  const bool fails = script().fails();
  const std::string failure = script().failure;
  Later([this, topic, fails, failure, done = std::move(done)] {
    // Erasing a topic that is not held does nothing, and the task still succeeds.
    if (!fails) topics_.erase(topic);
    if (done) done(TaskResult{!fails, {}, fails ? failure : std::string()});
  });
}

void FirebaseMessaging::Deliver(PushMessage message) {
  engine::JsonNode data = engine::JsonNode::Object();
  for (const auto& [key, value] : message.data) data.Set(key, engine::JsonNode(value));
  log_.Append(name(), "MessageDelivered",
              LogParams().Add("data", std::move(data)).Add("notificationOpened", message.notificationOpened));
  // Bypasses Later, so a failing or late script still delivers on the next frame; -1 is passed
  // only for a service that does not answer.
  answers_.After(script().answers() ? 1 : -1,
                 [this, message = std::move(message)] { messageReceived_.Invoke(message); });
}

void FirebaseMessaging::RenewToken() {
  // Replaced at once, so token() returns the new text before tokenReceived_ fires.
  token_ = RandomHex(64);
  log_.Append(name(), "TokenRenewed", LogParams().Withheld("token"));
  // The token is captured by value, so two renewals in a row each report their own.
  answers_.After(script().answers() ? 1 : -1, [this, token = token_] { tokenReceived_.Invoke(token); });
}

// ------------------------------------------------------------------ installations

FirebaseInstallations::FirebaseInstallations(ServiceLog& log, AnswerQueue& answers)
    : StandIn("FirebaseInstallations", log, answers), token_(RandomHex(64)) {}

void FirebaseInstallations::GetIdAsync(TaskDone done) {
  Record("GetIdAsync");
  AnswerTask(std::move(done), log_.installId());
}

void FirebaseInstallations::GetTokenAsync(bool forceRefresh, TaskDone done) {
  // The new token is in place before the answer is scheduled and serves later unforced calls too.
  // This happens even when the script makes the answer fail.
  if (forceRefresh) token_ = RandomHex(64);
  Record("GetTokenAsync", LogParams().Add("forceRefresh", forceRefresh));
  AnswerTask(std::move(done), token_);
}

// ------------------------------------------------------------------ realtime database

namespace {

void CheckKey(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("A database key may not be empty");
  // The limit counts bytes, not characters: 256 three-byte UTF-8 characters already fill it.
  if (key.size() > 768) throw std::invalid_argument("A database key may not be longer than 768 bytes");
  for (const char c : key) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character below 0x20; the cast prevents that.
    const auto u = static_cast<unsigned char>(c);
    if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || u < 0x20 || u == 0x7F)
      throw std::invalid_argument("A database key may not hold '.', '#', '$', '[', ']' or control characters: " + key);
  }
}

// Percent-encodes one key for the address.
std::string Encoded(const std::string& key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '_' ||
        c == '~') {
      out += c;
    } else {
      // A space becomes %20, and the byte 0xC3 becomes %C3: the high half 12 picks 'C', the low
      // half 3 picks '3'. A slash would be encoded as well, so callers pass single keys and add
      // the separators themselves.
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    }
  }
  return out;
}

}  // namespace

// Appends the keys of path one by one to a copy of this place: "a/b" under "root" gives
// "root/a/b". This reference stays unchanged, and one refused key throws before any result exists.
DatabaseReference DatabaseReference::Child(const std::string& path) const {
  std::string joined = path_;
  std::size_t start = 0;
  // The <= lets an empty last key reach CheckKey: for "a/" start becomes 2, equal to the size, and
  // the empty rest throws. An empty path throws the same way, as does "a//b".
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string key = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    CheckKey(key);
    if (!joined.empty()) joined += '/';
    joined += key;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return DatabaseReference(database_, joined);
}

void DatabaseReference::SetRawJsonValueAsync(const std::string& json, TaskDone done) const {
  // Parsed only to validate; the text itself is sent as given. Bad JSON throws inside the call,
  // before anything is recorded or counted.
  engine::JsonNode parsed;
  std::string error;
  if (!engine::JsonNode::ParseStrict(json, parsed, &error))
    throw std::invalid_argument("The value to write is not JSON: " + error);
  if (!database_) throw ServiceError("The database is not open");
  database_->Write(path_, json, std::move(done));
}

FirebaseDatabase::FirebaseDatabase(ServiceLog& log, AnswerQueue& answers) : StandIn("FirebaseDatabase", log, answers) {}

DatabaseReference FirebaseDatabase::GetReference(const std::string& url) {
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web || url.size() <= 8) throw std::invalid_argument("Not a database address: " + url);
  url_ = url.back() == '/' ? url : url + "/";
  Record("GetReference");
  return DatabaseReference(this, {});
}

void FirebaseDatabase::Write(const std::string& path, const std::string& json, TaskDone done) {
  // The first key names the place; the rest of a path here is the player's id.
  const std::size_t slash = path.find('/');
  LogParams params;
  // For "feedback/abc" the node is "feedback"; "abc" itself is not passed to the log.
  params.Add("node", path.substr(0, slash));
  if (slash != std::string::npos) params.Id("child");
  params.Withheld("value");
  Record("SetRawJsonValueAsync", params);

  // Answered once: by the reply, by a failure found on the way, or by the
  // watch when the time allowed is up, whichever comes first. Nothing here
  // runs once the database is gone.
  auto answered = std::make_shared<bool>(false);
  // Weak, so that pending callbacks do not keep the token alive; its expiry tells them that this
  // must no longer be touched.
  std::weak_ptr<char> life = life_;
  auto finish = [this, life, answered, done = std::move(done)](TaskResult result) {
    // The flag is set before done runs, so later contenders return here and inFlight_ drops once
    // for the one increment below. The count is lowered first too, so done no longer sees this
    // write in it. Once the database is gone, done is not called.
    if (*answered || life.expired()) return;
    *answered = true;
    --inFlight_;
    if (!result.ok) engine::Log::Warning("[Firebase] The database write failed and is dropped: " + result.error);
    if (done) done(result);
  };
  ++inFlight_;
  // Never inside the call: a failure found now is answered on the next frame.
  auto failLater = [this, life, finish](std::string reason) {
    // answers_ is reached through this, so the database's life has to be tested first.
    if (life.expired()) return;
    answers_.After(1, [finish, reason = std::move(reason)] { finish(TaskResult{false, {}, reason}); });
  };
  if (script().fails()) {
    failLater(script().failure);
    return;
  }
  // A lambda cannot name itself, so the watch is a static function that queues itself again for
  // the next frame until the write is answered or the deadline has passed.
  struct Watch {
    static void Check(AnswerQueue& answers, double deadline, std::shared_ptr<bool> answered,
                      std::function<void(TaskResult)> finish) {
      if (*answered) return;
      if (engine::Time::realtimeSinceStartupAsDouble() >= deadline) {
        finish(TaskResult{false, {}, "No answer from the database in time"});
        return;
      }
      answers.After(1, [&answers, deadline, answered, finish] { Check(answers, deadline, answered, finish); });
    }
  };
  // Real time, fixed at the call: a write started at 10.0 with a timeout of 5 fails on the first
  // check at 15.0 or later. Changing the timeout afterwards does not move it.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + timeout_;
  // Started before the token is asked for and before a late script's delay, so both use up the
  // time allowed.
  answers_.After(1, [this, deadline, answered, finish] { Watch::Check(answers_, deadline, answered, finish); });
  // A service that never answers: only the watch ends the write.
  if (!script().answers()) return;
  const std::string address = [&] {
    std::string out = url_;
    std::size_t start = 0;
    while (start <= path.size() && !path.empty()) {
      const std::size_t cut = path.find('/', start);
      out += Encoded(path.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      out += '/';
      start = cut + 1;
    }
    return out + ".json";
  }();
  auto send = [this, life, address, json, finish, failLater](const std::string& token) {
    // Tested again, since the token may arrive long after go ran.
    if (life.expired()) return;
    if (!engine::HttpService::Find()) {
      failLater("No network");
      return;
    }
    auto request = engine::WebRequest::Put(address, json, "application/json");
    if (!token.empty()) request->SetRequestHeader("Authorization", "Bearer " + token);
    request->set_timeout(timeout_);
    // Caps the reply at 64 * 1024 = 65536 bytes.
    request->set_maxResponseBytes(64u << 10);
    auto op = request->SendWebRequest();
    // Touches the database only through finish, so a reply that comes after the timeout or after
    // the database is gone changes nothing.
    op->OnCompleted([request, finish](engine::AsyncOperation&) {
      if (request->result() == engine::WebRequestResult::Success) {
        finish(TaskResult{true, {}, {}});
        return;
      }
      std::string reason = request->error();
      // The reply body may explain a protocol error: {"error": "Permission denied"} adds ":
      // Permission denied" to the reason. A body that is not JSON, or whose error is not a string,
      // leaves the reason as it was.
      if (request->result() == engine::WebRequestResult::ProtocolError) {
        engine::JsonNode body;
        if (request->downloadHandler() && engine::JsonNode::ParseStrict(request->downloadHandler()->text(), body) &&
            body["error"].IsString())
          reason += ": " + body["error"].text();
      }
      finish(TaskResult{false, {}, reason});
    });
  };
  auto go = [this, life, send, failLater] {
    if (life.expired()) return;
    if (url_.empty()) {
      failLater("The database has no address");
      return;
    }
    // Without an authorizer the write goes out with no Authorization header.
    if (!authorize_) {
      send({});
      return;
    }
    // The authorizer may call back at once, much later or not at all; in the last case the watch
    // ends the write.
    authorize_([send, failLater](const std::string& token, const std::string& error) {
      // An empty token counts as a failure even when no error text comes with it.
      if (token.empty()) {
        failLater("No session with the database: " + error);
        return;
      }
      send(token);
    });
  };
  // Lateness holds back the token request and the sending while the watch already runs, so a delay
  // longer than the timeout ends as a failed write.
  if (script().answer == Answer::Late) {
    answers_.After(script().delayFrames(), go);
  } else {
    go();
  }
}

}  // namespace platform::analytics

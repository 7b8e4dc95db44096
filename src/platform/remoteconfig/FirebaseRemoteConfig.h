#pragma once
// The stand-in of Firebase Remote Config: the calls the game makes (fetch
// with a cache expiry, activate, read one active value by key, count the
// active values), each written to the service log (ServiceLog.h) and
// answered on a later frame (ServiceScript.h).
//
//   auto& rc = platform::remoteconfig::InstallRemoteConfigService(engine);
//   rc.FetchAsync(0, [&](const FetchResult& r) {
//     if (r.status == FetchStatus::Success) rc.ActivateAsync([&](bool changed) { rc.GetValue("TRV_Themes"); });
//   });
//
// A fetch asks the local back end's module (POST <root>v1/projects/<project>/
// namespaces/firebase:fetch, src/platform/backend/remoteconfig/) for every
// key's text; the reply is collected within timeoutSeconds, else the fetch
// faults. A fetch made within the cache expiry of the last successful one
// answers from that one without asking. The script decides the rest: Ready
// asks at once, Late asks lateFrames frames after the call, Failing faults and
// Silent never answers, both without asking; cancelNextFetches() makes fetches
// answer Cancelled on the next frame.
//
// Activation makes the last fetched values the active ones and answers
// whether anything changed. The active values live for the run; before the
// first activation every key reads empty. A reply that is not the fetch's
// answer faults the fetch (logged with the reason); an entry whose value is
// not a text is logged with its key and keeps the value it had.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/analytics/StandIn.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform::remoteconfig {

enum class FetchStatus { Success, Cancelled, Faulted };
const char* ToString(FetchStatus status);

struct FetchResult {
  FetchStatus status = FetchStatus::Faulted;
  std::string error;  // the reason of a fault
  // The fault is the device's: no server address or no network, as on a
  // device without a connection; nothing asked the server.
  bool offline = false;
};

class FirebaseRemoteConfig : public analytics::StandIn {
 public:
  static constexpr double kDefaultTimeoutSeconds = 10.0;
  static constexpr std::size_t kMaxReplyBytes = 4u << 20;

  FirebaseRemoteConfig(analytics::ServiceLog& log, analytics::AnswerQueue& answers);

  // The service installed in the current engine; null when none is.
  static FirebaseRemoteConfig* Current();

  // The back end's root ("http://127.0.0.1:<port>/"); empty: every fetch faults.
  void set_address(std::string root);
  const std::string& address() const { return root_; }
  void set_projectId(std::string projectId) { projectId_ = std::move(projectId); }
  void set_timeoutSeconds(double seconds) { timeout_ = seconds; }
  // The fetches from now on answer Cancelled until allowed again.
  void cancelNextFetches(bool cancel = true) { cancel_ = cancel; }

  void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done);
  void ActivateAsync(std::function<void(bool changed)> done);

  // A fetch's reply as the service takes it: its "state", the text of each
  // entry, and the keys whose value is not a text (each logged; the key
  // keeps the value it had). Nothing, with the reason in *why, when the reply
  // is not the service's answer.
  struct FetchReply {
    std::string state;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string> unreadable;
  };
  static std::optional<FetchReply> ReadFetchReply(std::string_view body, std::string* why);

  // The active text of the key; empty when it has none.
  std::string GetValue(std::string_view key) const;
  std::size_t activeCount() const { return active_.size(); }
  const std::map<std::string, std::string, std::less<>>& activeValues() const { return active_; }
  int fetchesInFlight() const { return inFlight_; }

 private:
  void Ask(std::function<void(FetchResult)> finish);
  std::optional<std::string> Take(const std::string& body, std::string* why);

  std::string root_;
  std::string projectId_ = "tarvello-local";
  double timeout_ = kDefaultTimeoutSeconds;
  bool cancel_ = false;
  int inFlight_ = 0;
  std::optional<double> lastSuccess_;  // real time of the last successful ask
  std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
  std::set<std::string> unreadable_;  // keys of the last reply left as they were
  std::map<std::string, std::string, std::less<>> active_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// Makes the stand-in over the run's outside services (installed when
// missing), addressed at `root`, and installs it in the engine for the run.
FirebaseRemoteConfig& InstallRemoteConfigService(engine::Engine& engine, std::string root);

}  // namespace platform::remoteconfig

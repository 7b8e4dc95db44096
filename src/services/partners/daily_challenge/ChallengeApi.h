#pragma once
// The daily challenge's request frame: the partner's five challenge calls on
// the wallet's session token.
//
//   APIMainHandler api(record, token);
//   api.Invoke(APITypes::PerformChallenge, &body, [](const APICallback& r) { ... });
//
// - Every address is the current live-ops record's mainServerUrl followed by
//   the call's path (the details call appends the record's challengeId); it
//   must pass RestApiExecutor::IsAllowedUrl (https, or loopback http).
// - GET calls send no body; POST and PUT send the data's JSON ("null" for
//   none) with "Content-Type: application/json" and "user-jwt-token".
// - Refusals before sending call back at once, inside Invoke, with the text
//   in response: "Kill switch enabled" (the record is off), "Unable to find
//   API Info", "Event not Enabled" (no wallet session), "No Internet
//   available".
// - A sent request calls back when the reply is read or the request timed
//   out (engine::WebRequest::kSmallReply's bounds): a 2xx status is a
//   success with the body; anything else a failure whose response is the
//   reply's body (the partner's error record; empty without a reply) and
//   whose error is the transport's text.
// - Only failures are logged, by path and error: never a token or a body.
// Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/partners/daily_challenge/ChallengeRecords.h"

namespace engine {
class JsonNode;
}

namespace Corvane::DailyChallenge::APIs {

enum class APITypes : int {
  GetChallengeDetails = 0,
  GetCurrentMonthEarnings = 1,
  ValidateChallengeEligibility = 2,
  PerformChallenge = 3,
  CompleteChallenge = 4,
};

struct APICallback {
  bool isSuccess = false;
  // The reply's body, or the refusal's text when nothing was sent.
  std::string response;
  // The transport's error text of a failed request; none otherwise.
  std::optional<std::string> error;
};
using APICallbackDelegate = std::function<void(const APICallback&)>;

// One call: its path and verb.
struct ApiInfo {
  std::string endPoint;
  std::string method;
};
const std::map<APITypes, ApiInfo>& ApiCatalogue();

using LiveOpsRecordDelegate = std::function<const ::Corvane::DailyChallenge::Modals::DailyChallengeLiveOpsData*()>;
// The wallet session's access token (empty: none).
using AuthTokenDelegate = std::function<std::string()>;

class APIMainHandler {
 public:
  APIMainHandler(LiveOpsRecordDelegate record, AuthTokenDelegate authToken);

  // data: the JSON body's object (absent: "null"; a GET sends none).
  void Invoke(APITypes type, const engine::JsonNode* data, APICallbackDelegate callBack) const;

  // The address the latest request of the type went to (for inspection).
  std::string LastUrl(APITypes type) const;
  // Tests: drop an API object to see the frame's refusal.
  void RemoveForTests(APITypes type) { templates_.erase(type); }
  // Tests: the device's reachability, in place of the platform's.
  static void SetReachabilityForTests(std::function<bool()> reachable);
  static bool Reachable();

 private:
  LiveOpsRecordDelegate record_;
  AuthTokenDelegate authToken_;
  std::map<APITypes, ApiInfo> templates_;
  std::shared_ptr<std::map<APITypes, std::string>> lastUrls_;
};

}  // namespace Corvane::DailyChallenge::APIs

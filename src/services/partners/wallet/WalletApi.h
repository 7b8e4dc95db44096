#pragma once
// The partner wallet's request frame: one table of API objects keyed by
// ApiTypes, each knowing its verb and path; the frame builds the address, the
// headers and the JSON body, checks the kill switch and the network, sends
// one bounded request and hands the outcome to the callback.
//
//   MainApiHandler api(killSwitch, mainInfo, sessionRoot);
//   api.Invoke(ApiTypes::GetBalance, {}, {}, {}, [](const RidoveApiCallback& r) { ... });
//
// - The session is the game back end's (ApiTypes::Session posts
//   "partners/wallet/session" to the back end under the run's login); every
//   other call goes to the live-ops record's mainServerUrl with the wallet
//   session's "user-jwt-token" (left out while there is none).
// - Path segments and query values are escaped; a query string ends in "&".
// - A POST without data sends "null"; a GET sends no body.
// - Refusals before sending call back at once, inside Invoke: the kill
//   switch (seen by the table, by a secure API and by the sending step), a
//   type without API object, no network reachability. They carry no
//   errorCode.
// - Sent requests call back when the reply is read: a 2xx status (204 with no
//   body too) is a success with the body; anything else a failure with the
//   status as errorCode ("0" without a reply: a transport error, a refused
//   address, a time-out after engine::WebRequest::kSmallReply's seconds);
//   a refusal's name (its "code" member) rides along as errorName.
// - The log carries the method, the path and the status only: never a
//   token, a code, a phone number or a reply body.
// Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/partners/wallet/WalletRecords.h"

namespace engine {
class JsonNode;
}

namespace Corvane::RidoVE::Apis {

enum class ApiTypes : int {
  Session = 0,
  RegisterOtp = 1,
  ResendOtp = 2,
  VerifyOtp = 3,
  GetBalance = 4,
  WithdrawAPI = 5,
  CreateRewardEvent = 6,
  GetTransactions = 7,
};
enum class MethodType : int { POST = 0, GET = 1 };
const char* MethodName(MethodType method);

struct RidoveApiCallback {
  bool isSuccess = false;
  // The reply body, on success.
  std::optional<std::string> response;
  std::string error;
  // The HTTP status in decimal ("0" without a reply); none for a refusal
  // before sending.
  std::optional<std::string> errorCode;
  // The refusal's name from a failed reply's "code" member ("OTP_EXPIRED"),
  // when it carried one of capitals, digits and '_' (empty otherwise). Only
  // the name is kept: the reply body itself is neither kept nor logged.
  std::string errorName;
};
using ApiCallBackDelegate = std::function<void(const RidoveApiCallback&)>;
using KillSwitchDelegate = std::function<bool()>;
using RidoveMainInfoDelegate = std::function<::Corvane::RidoVE::Modals::LiveOps::ServerMainInfo()>;
// The wallet session's access token (empty: none).
using AuthTokenDelegate = std::function<std::string()>;
// The game back end's root ("http://127.0.0.1:<port>/"; empty: none).
using BackendRootDelegate = std::function<std::string()>;

// Ordered name and value pairs: a body's members, a query's entries.
using Entries = std::vector<std::pair<std::string, std::string>>;

// One API: its path, verb and kind of authentication.
struct ApiInfo {
  std::string endPoint;
  MethodType method = MethodType::POST;
  // Secure APIs carry the wallet session's token.
  bool secure = true;
};
// The wallet's eight APIs.
const std::map<ApiTypes, ApiInfo>& ApiCatalogue();

// Escapes every byte but the unreserved ones (letters, digits, "-._~").
std::string EscapeSegment(std::string_view text);

class MainApiHandler {
 public:
  MainApiHandler(KillSwitchDelegate killSwitch, RidoveMainInfoDelegate mainInfo, AuthTokenDelegate authToken,
                 BackendRootDelegate backendRoot);

  // data: the JSON body's object (absent: "null"); paths: segments appended
  // to the endpoint; queryString: entries appended after "?".
  void Invoke(ApiTypes type, const std::vector<std::string>& paths, const engine::JsonNode* data,
              const Entries& queryString, ApiCallBackDelegate callBack) const;

  // The address the latest request of the type went to (for inspection).
  std::string LastUrl(ApiTypes type) const;
  // Tests: drop an API object to see the frame's refusal.
  void RemoveForTests(ApiTypes type) { templates_.erase(type); }
  // Tests: the device's reachability, in place of the platform's.
  static void SetReachabilityForTests(std::function<bool()> reachable);

 private:
  void Send(ApiTypes type, const ApiInfo& info, const std::vector<std::string>& paths, const engine::JsonNode* data,
            const Entries& queryString, ApiCallBackDelegate callBack) const;

  KillSwitchDelegate killSwitch_;
  RidoveMainInfoDelegate mainInfo_;
  AuthTokenDelegate authToken_;
  BackendRootDelegate backendRoot_;
  std::map<ApiTypes, ApiInfo> templates_;
  std::shared_ptr<std::map<ApiTypes, std::string>> lastUrls_;
};

}  // namespace Corvane::RidoVE::Apis

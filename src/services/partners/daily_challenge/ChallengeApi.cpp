/*
 * Turns a challenge call into one web request and one answer to the caller's callback. Invoke runs
 * the local checks in a fixed order, builds the address and body from the call table and hands
 * them to Transmit. Transmit checks the address, sends, and sorts the reply into success or
 * failure. Failures met before sending call back inside Invoke, so a caller must be ready for its
 * callback to run before Invoke returns.
 */
#include "services/partners/daily_challenge/ChallengeApi.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/net/NetworkUtility.h"
#include "core/rest/RestApiExecutor.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"

namespace Corvane::DailyChallenge::APIs {
namespace {

// The test override; while it is empty, Reachable asks the platform.
std::function<bool()>& Reachability() {
  static std::function<bool()> reachable;
  return reachable;
}

void Refuse(const APICallbackDelegate& callBack, std::string response) {
  if (callBack) callBack(APICallback{false, std::move(response), std::nullopt});
}

// The path of an address, for the log: no host, no query.
std::string PathOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (start == std::string::npos) return "/";
  return url.substr(start, url.find('?', start) - start);
}

void LogFailure(const std::string& url, const std::string& error) {
  engine::Log::Info("[Daily Challenge] - Error Fetching for url: " + PathOf(url) + "\nError: " + error);
}

void Transmit(const std::string& method, const std::string& url,
              const std::vector<std::pair<std::string, std::string>>& headers, const std::string& payload,
              APICallbackDelegate callBack) {
  // Captures by reference, so it may be used only before Transmit returns; the completion handler
  // below reports its own failures.
  auto fail = [&](const std::string& why) {
    LogFailure(url, why);
    if (callBack) callBack(APICallback{false, std::string(), why});
  };
  std::string why;
  if (!Vessik::Core::Api::RestApiExecutor::IsAllowedUrl(url, &why)) return fail(why);
  std::shared_ptr<engine::WebRequest> request;
  try {
    if (method == "GET")
      request = engine::WebRequest::Get(url);
    else if (method == "PUT")
      request = engine::WebRequest::Put(url, payload, "application/json");
    else
      request = engine::WebRequest::Post(url, payload, "application/json");
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  request->set_bounds(engine::WebRequest::kSmallReply);
  for (const auto& [name, value] : headers)
    if (!name.empty() && !value.empty()) request->SetRequestHeader(name, value);
  std::shared_ptr<engine::WebRequestAsyncOperation> sent = request->TrySendWebRequest(why);
  if (!sent) return fail(why);
  // Captures by value because it runs after Transmit has returned; holding the request here also
  // keeps its reply readable until then.
  sent->OnCompleted([request, url, callBack](engine::AsyncOperation&) {
    const engine::DownloadHandler* handler = request->downloadHandler().get();
    const std::string body = handler ? handler->text() : std::string();
    const std::int64_t status = request->responseCode();
    // A protocol error still means that the server replied, so its body is passed on for the
    // caller to read the error record. Other results have no usable reply and give an empty
    // response.
    const bool answered = request->result() == engine::WebRequestResult::Success ||
                          request->result() == engine::WebRequestResult::ProtocolError;
    if (answered && status >= 200 && status < 300) {
      if (callBack) callBack(APICallback{true, body, std::nullopt});
      return;
    }
    std::string error = request->error();
    // A reply outside 2xx may come without a transport error text; the status then stands in, such
    // as "HTTP 304".
    if (error.empty()) error = "HTTP " + std::to_string(status);
    LogFailure(url, error);
    if (callBack) callBack(APICallback{false, answered ? body : std::string(), error});
  });
}

}  // namespace

const std::map<APITypes, ApiInfo>& ApiCatalogue() {
  // The details path ends in a slash because Invoke appends the challenge id to it.
  static const std::map<APITypes, ApiInfo> catalogue = {
      {APITypes::GetChallengeDetails, {"/fe/multiplier-challenge/challenge/", "GET"}},
      {APITypes::GetCurrentMonthEarnings, {"/fe/multiplier-challenge/transactions/curr-month-earnings", "GET"}},
      {APITypes::ValidateChallengeEligibility,
       {"/fe/multiplier-challenge/transactions/validate-stake-eligibility", "POST"}},
      {APITypes::PerformChallenge, {"/fe/multiplier-challenge/transactions/perform-stake", "POST"}},
      {APITypes::CompleteChallenge, {"/fe/multiplier-challenge/transactions/complete-stake", "PUT"}},
  };
  return catalogue;
}

// The call table is copied, so RemoveForTests changes this handler and not the shared catalogue.
// The last addresses sit behind a shared pointer, which lets the const Invoke write them; copies
// of a handler share them.
APIMainHandler::APIMainHandler(LiveOpsRecordDelegate record, AuthTokenDelegate authToken)
    : record_(std::move(record)),
      authToken_(std::move(authToken)),
      templates_(ApiCatalogue()),
      lastUrls_(std::make_shared<std::map<APITypes, std::string>>()) {}

void APIMainHandler::SetReachabilityForTests(std::function<bool()> reachable) { Reachability() = std::move(reachable); }

bool APIMainHandler::Reachable() {
  if (Reachability()) return Reachability()();
  return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection();
}

std::string APIMainHandler::LastUrl(APITypes type) const {
  const auto found = lastUrls_->find(type);
  return found == lastUrls_->end() ? std::string() : found->second;
}

void APIMainHandler::Invoke(APITypes type, const engine::JsonNode* data, APICallbackDelegate callBack) const {
  // Record and token are fetched anew for each call, so a switch turned off or a session that
  // ended takes effect on the next one. The first failing check decides the text the caller gets.
  const ::Corvane::DailyChallenge::Modals::DailyChallengeLiveOpsData* record = record_ ? record_() : nullptr;
  if (!record || !record->isActive) return Refuse(callBack, "Kill switch enabled");
  const auto found = templates_.find(type);
  if (found == templates_.end()) return Refuse(callBack, "Unable to find API Info");
  const std::string token = authToken_ ? authToken_() : std::string();
  if (token.empty()) return Refuse(callBack, "Event not Enabled");
  if (!Reachable()) return Refuse(callBack, "No Internet available");

  // Stored for LastUrl before Transmit checks it, so an address refused there is recorded too.
  std::string url = record->mainServerUrl + found->second.endPoint;
  if (type == APITypes::GetChallengeDetails) url += record->challengeId;
  (*lastUrls_)[type] = url;
  const std::string& method = found->second.method;
  const std::string payload = method == "GET" ? std::string() : data ? data->Dump() : std::string("null");
  Transmit(method, url, {{"Content-Type", "application/json"}, {"user-jwt-token", token}}, payload,
           std::move(callBack));
}

}  // namespace Corvane::DailyChallenge::APIs

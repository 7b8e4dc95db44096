/*
 * Turns one wallet call into at most one HTTP request and one RidoveApiCallback. Invoke checks the
 * kill switch and looks the type up, Send builds the address, headers and body, and Transmit sends
 * them and sorts the reply into success or failure. A session request first has to obtain a login
 * ticket from the game's back end, while the other types go straight to the partner's server. The
 * delegates are asked again on each call, so a new address, token or switch setting counts from
 * the next request on.
 */
#include "services/partners/wallet/WalletApi.h"

#include <exception>

#include "core/net/NetworkUtility.h"
#include "core/rest/BackendSession.h"
#include "core/rest/RestApiExecutor.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"

namespace Corvane::RidoVE::Apis {
namespace {

// The game back end's route that opens the wallet session of its player.
constexpr const char* kBackendSessionPath = "partners/wallet/session";

// Held in a function so that it exists before its first use. One override serves all handlers of
// the process, and while it is empty the platform is asked.
std::function<bool()>& Reachability() {
  static std::function<bool()> reachable;
  return reachable;
}

bool Reachable() {
  if (Reachability()) return Reachability()();
  return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection();
}

void Refuse(const ApiCallBackDelegate& callBack, std::string error) {
  if (callBack) callBack(RidoveApiCallback{false, std::nullopt, std::move(error), std::nullopt, {}});
}

// The "code" member of a refusal's body when it is a plain name (at most 64
// capitals, digits and '_'); empty otherwise.
std::string RefusalName(const engine::DownloadHandler* body) {
  // A missing body, a text that is not a JSON object and a "code" that is a number all end as an
  // empty name, so the caller needs no error path of its own.
  if (!body) return {};
  engine::JsonNode reply;
  if (!engine::JsonNode::TryParse(body->text(), reply) || !reply.IsObject()) return {};
  const engine::JsonNode* code = reply.Find("code");
  if (!code || !code->IsString()) return {};
  const std::string name = code->Value();
  if (name.empty() || name.size() > 64) return {};
  // Keeps free text out of errorName: "OTP_EXPIRED" passes, "Otp expired" is dropped whole at its
  // first small letter.
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return {};
  return name;
}

// The path of an address, for the log: no host, no query.
std::string PathOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (start == std::string::npos) return "/";
  // Without a '?' the count is still larger than any text, so substr runs to the end.
  return url.substr(start, url.find('?', start) - start);
}

void Transmit(const std::string& method, const std::string& url,
              const std::vector<std::pair<std::string, std::string>>& headers, const std::string& payload,
              ApiCallBackDelegate callBack) {
  const std::string path = PathOf(url);
  // Captures by reference, which holds only because it is called before Transmit returns. The
  // completion handler below must not use it.
  auto fail = [&](const std::string& why) {
    engine::Log::Info("[RidoVE] - " + method + " " + path + " not sent: " + why);
    if (callBack) callBack(RidoveApiCallback{false, std::nullopt, why, std::string("0"), {}});
  };
  std::string why;
  if (!Vessik::Core::Api::RestApiExecutor::IsAllowedUrl(url, &why)) return fail(why);
  std::shared_ptr<engine::WebRequest> request;
  try {
    request =
        method == "GET" ? engine::WebRequest::Get(url) : engine::WebRequest::Post(url, payload, "application/json");
  } catch (const std::exception& e) {
    // Creating the request may throw; the exception becomes an ordinary failure, so callers have
    // just the callback to watch.
    return fail(e.what());
  }
  request->set_bounds(engine::WebRequest::kSmallReply);
  // An empty value leaves its header out. This is how a call without a wallet token goes out with
  // no "user-jwt-token" at all.
  for (const auto& [name, value] : headers)
    if (!name.empty() && !value.empty()) request->SetRequestHeader(name, value);
  std::shared_ptr<engine::WebRequestAsyncOperation> sent = request->TrySendWebRequest(why);
  if (!sent) return fail(why);
  // Holds the request by shared pointer, since its status and body are read here, after Transmit
  // has returned.
  sent->OnCompleted([request, method, path, callBack](engine::AsyncOperation&) {
    const std::int64_t status = request->responseCode();
    const std::string code = std::to_string(status);
    engine::Log::Info("[RidoVE] - " + method + " " + path + " " + code);
    // ProtocolError means that a reply did arrive, with an error status, so it goes on to the
    // status checks below. Other results are transport failures and have no refusal body to read.
    if (request->result() != engine::WebRequestResult::Success &&
        request->result() != engine::WebRequestResult::ProtocolError) {
      if (callBack) callBack(RidoveApiCallback{false, std::nullopt, request->error(), code, {}});
      return;
    }
    if (status >= 200 && status < 300) {
      const engine::DownloadHandler* body = request->downloadHandler().get();
      // A success has a response even without a body, an empty string, so callers may read it
      // whenever isSuccess is set.
      if (callBack) callBack(RidoveApiCallback{true, body ? body->text() : std::string(), {}, std::nullopt, {}});
      return;
    }
    if (callBack)
      callBack(RidoveApiCallback{false, std::nullopt, request->error(), code,
                                 RefusalName(request->downloadHandler().get())});
  });
}

}  // namespace

const char* MethodName(MethodType method) { return method == MethodType::GET ? "GET" : "POST"; }

const std::map<ApiTypes, ApiInfo>& ApiCatalogue() {
  static const std::map<ApiTypes, ApiInfo> catalogue = {
      {ApiTypes::Session, {"/s2s/session", MethodType::POST, false}},
      {ApiTypes::RegisterOtp, {"/fe/users/auth/otp/register", MethodType::POST, true}},
      {ApiTypes::ResendOtp, {"/fe/users/auth/otp/resend", MethodType::POST, true}},
      {ApiTypes::GetBalance, {"/fe/wallet/balance", MethodType::GET, true}},
      {ApiTypes::WithdrawAPI, {"/fe/wallet/withdraw", MethodType::POST, true}},
      {ApiTypes::VerifyOtp, {"/fe/users/auth/otp/verify", MethodType::POST, true}},
      {ApiTypes::CreateRewardEvent, {"/fe/loyalty/event-reward-user-claims/events", MethodType::POST, true}},
      {ApiTypes::GetTransactions, {"/fe/wallet/transactions", MethodType::GET, true}},
  };
  return catalogue;
}

std::string EscapeSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    // The loop variable is unsigned because std::isalnum and the table index both need a value
    // that is not negative. "a b/c" becomes "a%20b%2Fc", so a slash inside a segment cannot add a
    // path level.
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// templates_ is the handler's own copy of the catalogue, so an entry removed from one handler
// stays in the others.
MainApiHandler::MainApiHandler(KillSwitchDelegate killSwitch, RidoveMainInfoDelegate mainInfo,
                               AuthTokenDelegate authToken, BackendRootDelegate backendRoot)
    : killSwitch_(std::move(killSwitch)),
      mainInfo_(std::move(mainInfo)),
      authToken_(std::move(authToken)),
      backendRoot_(std::move(backendRoot)),
      templates_(ApiCatalogue()),
      lastUrls_(std::make_shared<std::map<ApiTypes, std::string>>()) {}

// Passing an empty function brings the platform's check back.
void MainApiHandler::SetReachabilityForTests(std::function<bool()> reachable) { Reachability() = std::move(reachable); }

std::string MainApiHandler::LastUrl(ApiTypes type) const {
  const auto found = lastUrls_->find(type);
  return found == lastUrls_->end() ? std::string() : found->second;
}

void MainApiHandler::Invoke(ApiTypes type, const std::vector<std::string>& paths, const engine::JsonNode* data,
                            const Entries& queryString, ApiCallBackDelegate callBack) const {
  // A handler built without a kill switch delegate counts as switched off and refuses everything.
  if (!killSwitch_ || killSwitch_()) return Refuse(callBack, "Kill switch enabled");
  const auto found = templates_.find(type);
  if (found == templates_.end()) return Refuse(callBack, "Unable to find API Info");
  // A secure API looks at the switch again, and so does the sending step:
  // a record that switched the platform off stops every later request.
  if (found->second.secure && killSwitch_()) return Refuse(callBack, "Kill Switch is Enabled");
  Send(type, found->second, paths, data, queryString, std::move(callBack));
}

void MainApiHandler::Send(ApiTypes type, const ApiInfo& info, const std::vector<std::string>& paths,
                          const engine::JsonNode* data, const Entries& queryString,
                          ApiCallBackDelegate callBack) const {
  if (!killSwitch_ || killSwitch_()) return Refuse(callBack, "Kill Switch is Enabled");
  if (!Reachable()) return Refuse(callBack, "No Internet available");
  const std::string method = MethodName(info.method);
  // data is read only here, before anything waits, so the caller's node need not outlive Invoke.
  const std::string payload = data ? data->Dump() : std::string("null");
  std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "application/json"}};

  if (type == ApiTypes::Session) {
    // The game's credentials at the partner are its back end's: the back end
    // opens the session under the run's login and hands back the token.
    const std::string root = backendRoot_ ? backendRoot_() : std::string();
    // kBackendSessionPath has no leading slash, so the root must end in one.
    const std::string url = root + kBackendSessionPath;
    (*lastUrls_)[type] = url;
    // Unlike the refusals above, this failure carries the code "0", like a request that got no
    // reply.
    if (root.empty()) {
      engine::Log::Info("[RidoVE] - POST /" + std::string(kBackendSessionPath) + " not sent: no back end");
      if (callBack) callBack(RidoveApiCallback{false, std::nullopt, "No back end", std::string("0"), {}});
      return;
    }
    // The lambda owns copies of all it needs and does not hold the handler, so the ticket may
    // arrive after the handler is gone. It is mutable because it adds the ticket's header and
    // moves the callback on, which makes it good for one answer.
    BackendSession::Obtain(
        root, [url, payload, headers, callBack](const std::string& ticket, const std::string& error) mutable {
          if (ticket.empty()) {
            engine::Log::Info("[RidoVE] - POST " + PathOf(url) + " not sent: no login (" + error + ")");
            if (callBack) callBack(RidoveApiCallback{false, std::nullopt, "Not logged in", std::string("0"), {}});
            return;
          }
          headers.emplace_back("Authorization", "Bearer " + ticket);
          Transmit("POST", url, headers, payload, std::move(callBack));
        });
    return;
  }

  std::string url = mainInfo_ ? mainInfo_().mainServerUrl : std::string();
  url += info.endPoint;
  // Each segment is escaped by itself and the joining slash is added after that, so only these
  // slashes divide the path.
  for (const std::string& segment : paths) url += "/" + EscapeSegment(segment);
  if (!queryString.empty()) {
    url += "?";
    // The entries page=2 and size=10 give "?page=2&size=10&".
    for (const auto& [key, value] : queryString) url += EscapeSegment(key) + "=" + EscapeSegment(value) + "&";
  }
  (*lastUrls_)[type] = url;
  if (info.secure && authToken_) headers.emplace_back("user-jwt-token", authToken_());
  Transmit(method, url, headers, info.method == MethodType::GET ? std::string() : payload, std::move(callBack));
}

}  // namespace Corvane::RidoVE::Apis

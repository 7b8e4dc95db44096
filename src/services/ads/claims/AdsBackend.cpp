/*
 * Sends one JSON request under the session's ticket and hands the outcome to the reply callback.
 * AskBackend needs an address first, then a ticket from BackendSession, and sends after that; a
 * failure on the way goes through FailLater with status 0.
 */
#include "services/ads/claims/AdsBackend.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/net/WebRequest.h"
#include "engine/system/MainThreadQueue.h"

namespace ads::claims {
namespace {

double waitSeconds = kBackendWaitSeconds;

// A failure known at once still answers on a later frame, as a reply would.
void FailLater(const BackendReply& reply, std::string error) {
  engine::MainThreadQueue::Post([reply, error = std::move(error)] { reply(0, {}, error); });
}

}  // namespace

void AskBackend(std::string_view method, std::string pathAndQuery, const engine::JsonNode* body, BackendReply reply) {
  const std::string root = BackendSession::AddressFromEnvironment();
  if (root.empty()) return FailLater(reply, "no back end address");
  // The leading slash is dropped, so root has to end with one.
  std::string url = root + pathAndQuery.substr(pathAndQuery.starts_with('/') ? 1 : 0);
  // The body is turned into text now because the caller's node may be gone when the ticket
  // arrives; ClaimReward passes a local.
  std::string text = body ? body->Dump() : std::string();
  const bool hasBody = body != nullptr;
  BackendSession::Obtain(root, [method = std::string(method), url = std::move(url), text = std::move(text), hasBody,
                                reply = std::move(reply)](const std::string& ticket, const std::string& error) {
    if (ticket.empty()) return FailLater(reply, "not logged in: " + error);
    try {
      std::shared_ptr<engine::WebRequest> request =
          hasBody ? engine::WebRequest::Post(url, text, "application/json") : engine::WebRequest::Create(url, method);
      // Set again for the Post branch, so a body can also go out under another method, such as
      // PUT.
      request->set_method(method);
      request->SetRequestHeader("Authorization", "Bearer " + ticket);
      request->set_bounds(engine::WebRequest::kSmallReply);
      request->set_timeout(waitSeconds);
      // The callback holds the request, which keeps it alive until the answer is read.
      request->SendWebRequest()->OnCompleted([request, reply](engine::AsyncOperation&) {
        const int status = static_cast<int>(request->responseCode());
        if (status <= 0) return reply(0, {}, request->error().empty() ? std::string("no answer") : request->error());
        engine::JsonNode parsed;
        // The parse result is not checked: the status is passed on even for a text that is not
        // JSON, so callers must test the node's shape.
        engine::JsonNode::TryParse(request->downloadHandler()->text(), parsed);
        reply(status, parsed, request->error());
      });
    } catch (const std::exception& e) {
      FailLater(reply, e.what());
    }
  });
}

void SetBackendWaitForTests(double seconds) { waitSeconds = seconds > 0 ? seconds : kBackendWaitSeconds; }

}  // namespace ads::claims

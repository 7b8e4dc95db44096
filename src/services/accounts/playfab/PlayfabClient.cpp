#include "services/accounts/playfab/PlayfabClient.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/net/WebRequest.h"

namespace accounts {
namespace {

// The error of an answer that is not a success: PlayFab's message, else the
// status's name.
std::string ErrorOf(const engine::WebRequest& request, const engine::JsonNode& reply) {
  if (const engine::JsonNode* message = reply.IsObject() ? reply.Find("errorMessage") : nullptr;
      message && message->IsString())
    return message->text();
  if (request.responseCode() > 0) {
    const std::string_view status = engine::HttpStatusText(request.responseCode());
    return status.empty() ? std::to_string(request.responseCode()) : std::string(status);
  }
  return request.error().empty() ? std::string("no answer") : request.error();
}

}  // namespace

void CallPlayfab(std::string_view call, const engine::JsonNode& body, PlayfabDone done) {
  const std::string root = BackendSession::AddressFromEnvironment();
  if (root.empty()) return done(false, {}, "no back end address");
  std::string url = root + std::string(call);
  std::string text = body.Dump();
  BackendSession::Obtain(root, [url = std::move(url), text = std::move(text), done = std::move(done)](
                                   const std::string& ticket, const std::string& error) {
    if (ticket.empty()) return done(false, {}, "not logged in: " + error);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, text, "application/json");
    request->SetRequestHeader("Authorization", "Bearer " + ticket);
    request->set_bounds(engine::WebRequest::kSmallReply);
    try {
      request->SendWebRequest()->OnCompleted([request, done](engine::AsyncOperation&) {
        engine::JsonNode reply;
        const bool parsed = engine::JsonNode::TryParse(request->downloadHandler()->text(), reply);
        if (request->result() != engine::WebRequestResult::Success) return done(false, {}, ErrorOf(*request, reply));
        const engine::JsonNode* data = parsed && reply.IsObject() ? reply.Find("data") : nullptr;
        if (!data || !data->IsObject()) return done(false, {}, "the back end's answer carries no data");
        done(true, *data, {});
      });
    } catch (const std::exception& e) {
      done(false, {}, e.what());
    }
  });
}

void ExecuteCloudScript(std::string_view function, const engine::JsonNode& parameter, PlayfabDone done) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("FunctionName", engine::JsonNode(function));
  body.Set("FunctionParameter", parameter);
  body.Set("GeneratePlayStreamEvent", engine::JsonNode(true));
  CallPlayfab("Client/ExecuteCloudScript", body,
              [done = std::move(done)](bool ok, const engine::JsonNode& data, const std::string& error) {
                const engine::JsonNode* result = ok ? data.Find("FunctionResult") : nullptr;
                if (ok && !result) return done(false, {}, "the function answered no result");
                done(ok, ok ? *result : engine::JsonNode(), error);
              });
}

}  // namespace accounts

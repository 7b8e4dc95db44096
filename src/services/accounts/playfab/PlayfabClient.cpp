/*
 * Funnels four entry points into one request path. The overloads taking a PlayfabDone split it
 * into a success and a failure callback, and ExecuteCloudScript wraps its function and parameter
 * into a body for CallPlayfab. That one obtains the ticket, posts the body, unwraps the "data"
 * object and passes it on. A failure at each of these steps ends in onFailure, so callers handle
 * one shape of error.
 */
#include "services/accounts/playfab/PlayfabClient.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/net/WebRequest.h"

namespace accounts {
namespace {

// Gives an empty string when the reply is no object, lacks the key or holds another type there, so
// it can be asked about an answer that did not parse.
std::string ReplyText(const engine::JsonNode& reply, std::string_view key) {
  const engine::JsonNode* member = reply.IsObject() ? reply.Find(key) : nullptr;
  return member && member->IsString() ? member->text() : std::string();
}

// The error of an answer that is not a success: PlayFab's name and message,
// else the status's name.
PlayfabError ErrorOf(const engine::WebRequest& request, const engine::JsonNode& reply) {
  PlayfabError error{static_cast<int>(request.responseCode()), ReplyText(reply, "error"),
                     ReplyText(reply, "errorMessage")};
  if (!error.errorMessage.empty()) return error;
  // A code above 0 means an HTTP answer came. If it has no message of its own, the status text
  // stands in, or the bare number: a 599 without a text gives "599".
  if (request.responseCode() > 0) {
    const std::string_view status = engine::HttpStatusText(request.responseCode());
    error.errorMessage = status.empty() ? std::to_string(request.responseCode()) : std::string(status);
    return error;
  }
  error.errorMessage = request.error().empty() ? std::string("no answer") : request.error();
  return error;
}

}  // namespace

void CallPlayfab(std::string_view call, const engine::JsonNode& body, PlayfabDone done) {
  // Both callbacks need the same done, so they share it; moving it into one would leave the other
  // with an empty function.
  auto shared = std::make_shared<PlayfabDone>(std::move(done));
  CallPlayfab(
      call, body, [shared](const engine::JsonNode& data) { (*shared)(true, data, {}); },
      [shared](const PlayfabError& error) { (*shared)(false, {}, error.errorMessage); });
}

void CallPlayfab(std::string_view call, const engine::JsonNode& body, PlayfabSucceeded onSuccess,
                 PlayfabFailed onFailure) {
  const auto fail = [onFailure](std::string message) { onFailure(PlayfabError{0, {}, std::move(message)}); };
  const std::string root = BackendSession::AddressFromEnvironment();
  // This failure is answered before CallPlayfab returns, so a caller must be ready for its
  // callback during the call.
  if (root.empty()) return fail("no back end address");
  std::string url = root + std::string(call);
  std::string text = body.Dump();
  BackendSession::Obtain(root, [url = std::move(url), text = std::move(text), onSuccess = std::move(onSuccess),
                                onFailure, fail](const std::string& ticket, const std::string& error) {
    if (ticket.empty()) return fail("not logged in: " + error);
    // The completion callback below holds this pointer, which keeps the request alive until its
    // answer has been read.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, text, "application/json");
    request->SetRequestHeader("Authorization", "Bearer " + ticket);
    request->set_bounds(engine::WebRequest::kSmallReply);
    try {
      request->SendWebRequest()->OnCompleted([request, onSuccess, onFailure](engine::AsyncOperation&) {
        engine::JsonNode reply;
        // Parsed before the result is checked, since an error answer can carry JSON too and
        // ErrorOf reads the name and message from it.
        const bool parsed = engine::JsonNode::TryParse(request->downloadHandler()->text(), reply);
        if (request->result() != engine::WebRequestResult::Success) return onFailure(ErrorOf(*request, reply));
        const engine::JsonNode* data = parsed && reply.IsObject() ? reply.Find("data") : nullptr;
        // A successful status is not enough: {"code":200,"status":"OK"} without a data object goes
        // to onFailure.
        if (!data || !data->IsObject())
          return onFailure(
              PlayfabError{static_cast<int>(request->responseCode()), {}, "the back end's answer carries no data"});
        onSuccess(*data);
      });
    } catch (const std::exception& e) {
      fail(e.what());
    }
  });
}

void ExecuteCloudScript(std::string_view function, const engine::JsonNode& parameter, PlayfabDone done) {
  auto shared = std::make_shared<PlayfabDone>(std::move(done));
  ExecuteCloudScript(
      function, parameter, [shared](const engine::JsonNode& result) { (*shared)(true, result, {}); },
      [shared](const PlayfabError& error) { (*shared)(false, {}, error.errorMessage); });
}

void ExecuteCloudScript(std::string_view function, const engine::JsonNode& parameter, PlayfabSucceeded onSuccess,
                        PlayfabFailed onFailure) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("FunctionName", engine::JsonNode(function));
  body.Set("FunctionParameter", parameter);
  body.Set("GeneratePlayStreamEvent", engine::JsonNode(true));
  CallPlayfab(
      "Client/ExecuteCloudScript", body,
      [onSuccess = std::move(onSuccess), onFailure](const engine::JsonNode& data) {
        const engine::JsonNode* result = data.Find("FunctionResult");
        // The call itself succeeded here, hence the 200; what is lacking is the function's result.
        // A result of another JSON type than an object is passed on as it is.
        if (!result) return onFailure(PlayfabError{200, {}, "the function answered no result"});
        onSuccess(*result);
      },
      onFailure);
}

}  // namespace accounts

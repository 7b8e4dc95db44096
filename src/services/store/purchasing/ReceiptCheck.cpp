/*
 * Puts two questions to the back end as JSON POSTs and turns the replies into a verdict or a
 * yes/no. Validate and Consume each build a body and share PostToReceiptCheck, which finds the
 * address, obtains a session ticket, sends the request and reports through one callback as status,
 * parsed body and error text. Both callers treat status 0 like an unexpected status: not answered.
 * Nothing is kept between calls; what a later callback needs is held by the callback itself.
 */
#include "services/store/purchasing/ReceiptCheck.h"

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "platform/backend/store/StoreProtocol.h"

namespace store {
namespace {

using ReceiptReply = std::function<void(int status, const engine::JsonNode& body, const std::string& error)>;

// POSTs body to the back end's path with the run's session; status 0 when
// nothing came back.
void PostToReceiptCheck(std::string_view path, const engine::JsonNode& body, ReceiptReply reply) {
  const std::string root = BackendSession::AddressFromEnvironment();
  if (root.empty()) return reply(0, {}, "no back end address");
  // The path's leading slash is dropped because root brings the separator: "/receipts/v1/validate"
  // is appended as "receipts/v1/validate".
  std::string url = root + std::string(path.substr(path.starts_with('/') ? 1 : 0));
  std::string text = body.Dump();
  // The url, body text and reply move into the callback, since it may run after this function has
  // returned and its locals are gone.
  BackendSession::Obtain(root, [url = std::move(url), text = std::move(text), reply = std::move(reply)](
                                   const std::string& ticket, const std::string& error) {
    if (ticket.empty()) return reply(0, {}, "not logged in: " + error);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, text, "application/json");
    request->SetRequestHeader("Authorization", "Bearer " + ticket);
    request->set_bounds(engine::WebRequest::kSmallReply);
    request->set_timeout(ReceiptCheck::kWaitSeconds);
    // A send that throws is reported as status 0 as well, so the caller still hears an outcome.
    try {
      // Capturing request keeps it alive until its answer has been read.
      request->SendWebRequest()->OnCompleted([request, reply](engine::AsyncOperation&) {
        engine::JsonNode parsed;
        // The parse result is not tested here; the callers look up each field they need and check
        // its type before using it.
        engine::JsonNode::TryParse(request->downloadHandler()->text(), parsed);
        const int status = static_cast<int>(request->responseCode());
        if (status <= 0) return reply(0, {}, request->error().empty() ? std::string("no answer") : request->error());
        reply(status, parsed, request->error());
      });
    } catch (const std::exception& e) {
      reply(0, {}, e.what());
    }
  });
}

// Gives an empty string when the body is not an object, the key is missing or its value is not a
// string.
std::string ReceiptReplyText(const engine::JsonNode& body, std::string_view key) {
  const engine::JsonNode* value = body.IsObject() ? body.Find(key) : nullptr;
  return value && value->IsString() ? value->text() : std::string();
}

}  // namespace

void ReceiptCheck::Validate(const std::string& receipt, const std::string& productId, VerdictDone done) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("receipt", engine::JsonNode(receipt));
  body.Set("productId", engine::JsonNode(productId));
  PostToReceiptCheck(
      platform::backend::store::kValidatePath, body,
      [productId, done = std::move(done)](int status, const engine::JsonNode& reply, const std::string& error) {
        ReceiptVerdict verdict;
        const engine::JsonNode* valid = reply.IsObject() ? reply.Find("valid") : nullptr;
        // Only a 200 with a boolean "valid" counts as a verdict. A 500, or a 200 whose body lacks
        // that field, leaves kind at NoAnswer, so a server fault is never taken for a refused
        // receipt.
        if (status == 200 && valid && valid->IsBool()) {
          verdict.kind = valid->AsBool() ? ReceiptVerdict::Kind::Valid : ReceiptVerdict::Kind::Invalid;
          verdict.reason = ReceiptReplyText(reply, "reason");
          verdict.state = ReceiptReplyText(reply, "state");
          const engine::JsonNode* price = reply.Find("priceUsdMicros");
          // The price arrives in millionths of a dollar: 4990000 becomes 4.99. A missing,
          // non-numeric or negative price leaves priceUsd empty, while 0 is kept as a real price.
          if (verdict.kind == ReceiptVerdict::Kind::Valid && price && price->IsNumber() && price->AsDouble() >= 0)
            verdict.priceUsd = price->AsDouble() / 1e6;
        } else {
          engine::Log::Warning("[IAP] The receipt check of " + productId + " did not answer (" +
                               (status ? std::to_string(status) : error) + "); the purchase waits for the store");
        }
        done(verdict);
      });
}

void ReceiptCheck::Consume(const std::string& transactionId, const std::optional<GrantRecord>& grant,
                           ConsumeDone done) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("transactionId", engine::JsonNode(transactionId));
  // With no grant known the "granted" key is left out; sending zeros would claim that the purchase
  // paid nothing.
  if (grant) {
    engine::JsonNode granted = engine::JsonNode::Object();
    granted.Set("coins", engine::JsonNode(static_cast<long long>(grant->coins)));
    granted.Set("gems", engine::JsonNode(static_cast<long long>(grant->gems)));
    body.Set("granted", std::move(granted));
  }
  PostToReceiptCheck(platform::backend::store::kConsumePath, body,
                     [done = std::move(done)](int status, const engine::JsonNode& /*reply*/, const std::string& error) {
                       // A 404 ends the matter just as a 200 does. Any other status, such as 500
                       // or 0, gives done(false).
                       const bool answered = status == 200 || status == 404;
                       if (!answered)
                         engine::Log::Warning("[IAP] The back end did not mark a granted purchase consumed (" +
                                              (status ? std::to_string(status) : error) +
                                              "); it is confirmed at its redelivery");
                       done(answered);
                     });
}

}  // namespace store

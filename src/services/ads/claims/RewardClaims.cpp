/*
 * Asks the back end whether one shown ad may pay and reduces the reply to a ClaimAnswer. A granted
 * answer needs status 200 and a boolean "granted" that is true; other outcomes give the default
 * answer, and their cause goes to the log alone.
 */
#include "services/ads/claims/RewardClaims.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/system/MainThreadQueue.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "services/ads/claims/AdsBackend.h"

namespace ads::claims {
namespace {

namespace protocol = platform::backend::ads;

// Gives an empty string when the reply is no object, the key is missing or its value is not a
// string, so callers need no checks of their own.
std::string ReplyText(const engine::JsonNode& reply, std::string_view key) {
  const engine::JsonNode* value = reply.IsObject() ? reply.Find(key) : nullptr;
  return value && value->IsString() ? value->text() : std::string();
}

}  // namespace

void ClaimReward(const std::string& impressionId, const std::string& placement, ClaimDone onDone) {
  // An empty onDone is allowed: the claim is still sent and its result logged.
  auto done = [onDone = std::move(onDone)](const ClaimAnswer& answer) {
    if (onDone) onDone(answer);
  };
  const std::string what = "the reward of the " + placement + " ad " + impressionId;
  if (impressionId.empty()) {
    engine::Log::Warning("[Ads][Claim] An ad without an impression id has no record at the back end: the " + placement +
                         " ad pays nothing");
    // Posted, not called directly, so onDone does not run inside ClaimReward here either.
    engine::MainThreadQueue::Post([done] { done({}); });
    return;
  }
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("impressionId", engine::JsonNode(impressionId));
  body.Set("placement", engine::JsonNode(placement));
  AskBackend("POST", std::string(protocol::kClaimPath), &body,
             [what, done](int status, const engine::JsonNode& reply, const std::string& error) {
               const engine::JsonNode* granted = reply.IsObject() ? reply.Find("granted") : nullptr;
               // The type is checked as well: a 200 whose "granted" is the text "true" counts as
               // no answer.
               if (status != 200 || !granted || !granted->IsBool()) {
                 engine::Log::Warning("[Ads][Claim] The back end did not answer the claim of " + what + " (" +
                                      (status ? "status " + std::to_string(status) : error) + "); nothing is paid");
                 return done({});
               }
               if (granted->AsBool()) {
                 ClaimAnswer answer{true, std::nullopt, ReplyText(reply, "rewardName")};
                 // A missing or non-numeric amount leaves rewardAmount empty while granted stays
                 // true, so the caller has to test both.
                 const engine::JsonNode* amount = reply.Find("rewardAmount");
                 if (amount && amount->IsNumber()) answer.rewardAmount = amount->AsDouble();
                 engine::Log::Info("[Ads][Claim] The back end granted " + what +
                                   (answer.rewardAmount ? "" : " (its table names no amount for it)"));
                 return done(answer);
               }
               const std::string reason = ReplyText(reply, "reason");
               engine::Log::Info("[Ads][Claim] The back end refused " + what + " (" +
                                 (reason.empty() ? std::string("no reason") : reason) + "); nothing is paid");
               // To the caller a refusal looks the same as a failed request.
               done({});
             });
}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::claims

/*
 * Sends league cloud functions to the back end as a chain of login, entity token and function
 * call, each step started from the reply to the one before. LLApiHandler checks the key and the
 * player's session and adds the player id; LLApiCall then obtains the entity and posts. The
 * entities are shared by all handlers, one per back end root, so after the first success a call
 * goes straight to its function until a failed post drops the entity.
 */
#include "events/leagues/LLApi.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace leagues {
namespace {

// The name is what the back end is asked for. The flag only decides whether InitiateApiCall may
// start the key; FunctionName answers for unregistered keys too.
struct Operation {
  std::string_view function;
  bool registered;
};

// Key and function name can differ: UpdateStats asks for "UpdatePlayerStatisticToLeaderboard". The
// names are views of string literals, so what FunctionName returns stays valid for the whole run.
const std::map<LLAPI, Operation>& Operations() {
  static const std::map<LLAPI, Operation> operations{
      {LLAPI::GenerateBucket, {"GenerateLeagueBucketData", false}},
      {LLAPI::GetLeaderboard, {"GetLeaderboard", true}},
      {LLAPI::GetLeaderboardStatus, {"GetLeaderboardStatus", true}},
      {LLAPI::GetLeagueNBucket, {"GetLeagueAndBucketData", false}},
      {LLAPI::GetUserBucket, {"GetUserBucket", false}},
      {LLAPI::GetLeagueStatus, {"GetUserLeagueStatus", false}},
      {LLAPI::GetVacantBucket, {"GetVacantBucket", false}},
      {LLAPI::GetUserDetails, {"SearchUserDetails", false}},
      {LLAPI::UpdateStats, {"UpdatePlayerStatisticToLeaderboard", true}},
      {LLAPI::UpdatePlayerProfileToLeague, {"UpdatePlayerProfileToLeaderboard", true}},
      {LLAPI::UpdatePlayerStreak, {"UpdatePlayerLeagueStreak", true}},
      {LLAPI::UpdatePlayerVote, {"UpdatePlayerVoteToLeaderboard", true}},
      {LLAPI::DemoteInactivePlayer, {"DemoteInactivePlayer", true}},
      {LLAPI::GetPlayerInfo, {"GetPlayerInfo", true}},
  };
  return operations;
}

constexpr const char* kEntityTokenCall = "Authentication/GetEntityToken";
constexpr const char* kExecuteFunctionCall = "CloudScript/ExecuteFunction";

// The token is required of the reply, while id and type stay empty when the reply leaves them out.
struct Entity {
  std::string token;
  std::string id;
  std::string type;
};

// The run's entity of each back end root (memory only, never logged).
std::map<std::string, Entity>& Entities() {
  // A std::map keeps its elements in place when others are added, so the pointer ObtainEntity
  // hands out holds until that root is erased or the map is cleared. Use it inside the callback
  // and do not keep it.
  static std::map<std::string, Entity> entities;
  return entities;
}

using Reply = std::function<void(bool ok, const engine::JsonNode& data, const std::string& error)>;

// Posts body to root + call with the bearer token; done gets the envelope's
// "data".
void Post(const std::string& root, std::string_view call, const std::string& token, const engine::JsonNode& body,
          Reply done) {
  // The completion handler captures this shared pointer, which keeps the request alive until its
  // reply is read, although Post returns right after sending.
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(root + std::string(call), body.Dump(), "application/json");
  request->SetRequestHeader("Authorization", "Bearer " + token);
  // The same value goes out in both headers: the login ticket for the entity-token call, the
  // entity's token for the function call.
  request->SetRequestHeader("X-EntityToken", token);
  request->set_bounds(engine::WebRequest::kSmallReply);
  try {
    request->SendWebRequest()->OnCompleted([request, done](engine::AsyncOperation&) {
      engine::JsonNode reply;
      // Parsed even when the request failed, because an error reply can carry its reason in the
      // body.
      const bool parsed = engine::JsonNode::TryParse(request->downloadHandler()->text(), reply);
      const engine::JsonNode* data = parsed && reply.IsObject() ? reply.Find("data") : nullptr;
      if (request->result() != engine::WebRequestResult::Success || !data || !data->IsObject()) {
        const engine::JsonNode* message = parsed && reply.IsObject() ? reply.Find("errorMessage") : nullptr;
        // The reply's own message comes first, then the request's error, then the status code. A
        // 200 reply whose body is not JSON, with no request error, fails as "status 200".
        std::string error = message && message->IsString() ? message->text() : request->error();
        if (error.empty()) error = "status " + std::to_string(request->responseCode());
        return done(false, {}, error);
      }
      done(true, *data, {});
    });
  } catch (const std::exception& e) {
    // An exception from starting the request becomes an ordinary failure, so callers handle errors
    // in one place.
    done(false, {}, e.what());
  }
}

// The run's entity of root: the kept one, else the entity-token call after
// the client login.
void ObtainEntity(const std::string& root, std::function<void(const Entity*, const std::string& error)> done) {
  // With a kept entity, done runs before ObtainEntity returns; otherwise it runs when the login
  // and token replies arrive. Callers must cope with both.
  if (auto found = Entities().find(root); found != Entities().end()) return done(&found->second, {});
  BackendSession::Obtain(root, [root, done](const std::string& ticket, const std::string& error) {
    if (ticket.empty()) return done(nullptr, "not logged in: " + error);
    Post(root, kEntityTokenCall, ticket, engine::JsonNode::Object(),
         [root, done](bool ok, const engine::JsonNode& data, const std::string& why) {
           const engine::JsonNode* token = ok ? data.Find("EntityToken") : nullptr;
           const engine::JsonNode* entity = ok ? data.Find("Entity") : nullptr;
           if (!token || !token->IsString() || !entity || !entity->IsObject())
             return done(nullptr, ok ? std::string("the entity token reply names no entity") : why);
           Entity kept{token->text(), {}, {}};
           if (const engine::JsonNode* id = entity->Find("Id"); id && id->IsString()) kept.id = id->text();
           if (const engine::JsonNode* type = entity->Find("Type"); type && type->IsString()) kept.type = type->text();
           // Replaces an entity stored by an overlapping call and passes on the address of the
           // map's own copy, not of the local one.
           done(&Entities().insert_or_assign(root, std::move(kept)).first->second, {});
         });
  });
}

}  // namespace

std::string_view FunctionName(LLAPI key) {
  const auto found = Operations().find(key);
  return found == Operations().end() ? std::string_view{} : found->second.function;
}

bool IsRegistered(LLAPI key) {
  const auto found = Operations().find(key);
  return found != Operations().end() && found->second.registered;
}

void LLApiCall::ExecuteAPICall(const std::string& root, std::string_view functionName,
                               const engine::JsonNode& parameters, LLApiResult done) {
  // The name and parameters are copied into the callback, since the caller's view and reference
  // may be gone by the time the login answers.
  ObtainEntity(root, [root, function = std::string(functionName), parameters, done = std::move(done)](
                         const Entity* entity, const std::string& error) {
    if (!entity) {
      engine::Log::Warning("Function Error: " + error);
      return done(false, {});
    }
    engine::JsonNode key = engine::JsonNode::Object();
    key.Set("Id", engine::JsonNode(entity->id));
    key.Set("Type", engine::JsonNode(entity->type));
    engine::JsonNode body = engine::JsonNode::Object();
    body.Set("Entity", key);
    body.Set("FunctionName", engine::JsonNode(function));
    body.Set("FunctionParameter", parameters);
    body.Set("GeneratePlayStreamEvent", engine::JsonNode(true));
    Post(root, kExecuteFunctionCall, entity->token, body,
         [root, done](bool ok, const engine::JsonNode& data, const std::string& why) {
           // Post reports every failure alike, so a lost connection drops the entity just as a
           // refused token does, at the cost of one more token request.
           if (!ok) {
             // A token the back end no longer takes is asked for again by the next call.
             Entities().erase(root);
             engine::Log::Warning("Function Error: " + why);
             return done(false, {});
           }
           engine::Log::Info("Function Result: " + data.Dump());
           // This "Error" stands beside "FunctionResult" and tells that the function itself failed
           // to run; a null value counts as no error.
           if (const engine::JsonNode* failed = data.Find("Error"); failed && !failed->IsNull()) {
             engine::Log::Warning("LLAPI Completed with Errors: " + failed->Dump());
             return done(false, {});
           }
           const engine::JsonNode* result = data.Find("FunctionResult");
           if (!result || !result->IsObject()) {
             engine::Log::Warning("LLAPI Completed with Errors: the function answered no result object");
             return done(false, {});
           }
           // Inside the result the mere presence of "Error" is a refusal, whatever its value,
           // unlike the test above.
           if (const engine::JsonNode* refused = result->Find("Error")) {
             engine::Log::Warning("LLAPI Execution done with validation error: " + refused->Dump());
             return done(false, {});
           }
           // The result is part of the parsed reply, which lives only until this callback returns.
           // A caller that needs it later must copy it.
           done(true, *result);
         });
  });
}

void LLApiCall::ResetForTests() { Entities().clear(); }

LLApiHandler::LLApiHandler(std::string root) : root_(std::move(root)) {
  // The address may still be empty after this; IsApiAvailable then answers false and PlayerId
  // stays empty.
  if (root_.empty()) root_ = BackendSession::AddressFromEnvironment();
}

bool LLApiHandler::IsApiAvailable() const {
  // The owner's condition is asked first and refuses without a log line; with none set, only the
  // session counts.
  if (available_ && !available_()) return false;
  if (root_.empty() || BackendSession::PlayerId(root_).empty()) {
    engine::Log::Warning("Leagues leaderboard : Player is offline");
    return false;
  }
  return true;
}

std::string LLApiHandler::PlayerId() const { return root_.empty() ? std::string() : BackendSession::PlayerId(root_); }

void LLApiHandler::InitiateApiCall(LLAPI key, const engine::JsonNode& parameters, LLApiResult done) {
  if (!IsRegistered(key) || !IsApiAvailable()) {
    if (done) done(false, {});
    return;
  }
  engine::JsonNode sent = engine::JsonNode::Object();
  sent.Set(LLConstants::KEY_LL_PLAYER_ID, engine::JsonNode(BackendSession::PlayerId(root_)));
  // Parameters that are not an object add nothing, so the function then gets the player id alone.
  if (parameters.IsObject())
    for (std::size_t i = 0; i < parameters.Count(); ++i) sent.Set(parameters.KeyAt(i), parameters[i]);
  TriggerAPICall(FunctionName(key), sent, std::move(done));
}

void LLApiHandler::TriggerAPICall(std::string_view functionName, const engine::JsonNode& parameters, LLApiResult done) {
  if (!IsApiAvailable()) return;
  // The reply code calls done without testing it, and calling an empty std::function throws.
  if (!done) done = [](bool, const engine::JsonNode&) {};
  LLApiCall::ExecuteAPICall(root_, functionName, parameters, std::move(done));
}

}  // namespace leagues

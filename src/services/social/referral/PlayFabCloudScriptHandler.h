#pragma once
// The one way the game calls a function of the back end's cloud script
// (POST Client/ExecuteCloudScript with the function's name, its parameters
// and GeneratePlayStreamEvent true). onSuccess gets the function's result,
// onFailure the back end's error: a function this back end does not know
// answers 400 "CloudScriptNotFound"; a call that never reached it has code 0.
// Every call answers exactly once, on the main thread, and is not retried.

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"
#include "services/accounts/playfab/PlayfabClient.h"

namespace social::referral {

// The cloud-script functions the game calls, by name.
enum class CloudScriptFunction {
  SendOrAskGift = 0,
};
std::string_view FunctionName(CloudScriptFunction function);

constexpr const char* kCloudScriptNotFound = "CloudScriptNotFound";

class PlayFabCloudScriptHandler {
 public:
  using OnSuccess = std::function<void(const engine::JsonNode& result)>;
  using OnFailure = std::function<void(const accounts::PlayfabError& error)>;

  static void ExecuteCloudScript(CloudScriptFunction function, const engine::JsonNode& requestData, OnSuccess onSuccess,
                                 OnFailure onFailure);
  static void ExecuteCloudScript(std::string_view function, const engine::JsonNode& requestData, OnSuccess onSuccess,
                                 OnFailure onFailure);
  // The error as one log line: its name (when the back end gave one) and message.
  static std::string Describe(const accounts::PlayfabError& error);
};

}  // namespace social::referral

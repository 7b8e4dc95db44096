/*
 * Turns a cloud script function into its name and passes the call on to the accounts layer, with
 * the callbacks moved along unchanged.
 */
#include "services/social/referral/PlayFabCloudScriptHandler.h"

#include <utility>

namespace social::referral {

std::string_view FunctionName(CloudScriptFunction function) {
  switch (function) {
    case CloudScriptFunction::SendOrAskGift:
      return "SendOrAskGift";
  }
  // Reached only by a value outside the enum's cases; the name is then empty.
  return {};
}

void PlayFabCloudScriptHandler::ExecuteCloudScript(CloudScriptFunction function, const engine::JsonNode& requestData,
                                                   OnSuccess onSuccess, OnFailure onFailure) {
  ExecuteCloudScript(FunctionName(function), requestData, std::move(onSuccess), std::move(onFailure));
}

void PlayFabCloudScriptHandler::ExecuteCloudScript(std::string_view function, const engine::JsonNode& requestData,
                                                   OnSuccess onSuccess, OnFailure onFailure) {
  accounts::ExecuteCloudScript(function, requestData, std::move(onSuccess), std::move(onFailure));
}

std::string PlayFabCloudScriptHandler::Describe(const accounts::PlayfabError& error) {
  // An error "A" with message "B" reads "A (B)"; without an error name the message stands alone.
  return error.error.empty() ? error.errorMessage : error.error + " (" + error.errorMessage + ")";
}

}  // namespace social::referral

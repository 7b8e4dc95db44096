/*
 * Runs an account function through the cloud save's PlayFab client and routes the completion to
 * the success or the failure callback. The completion captures only those two callbacks, so a
 * running request does not depend on the handler staying alive.
 */
#include "core/cvlogin/CloudScriptHandler.h"

#include <utility>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"

namespace Corvane::Games::CvLogin {

std::string_view ToString(FunctionName function) {
  // A two-way choice: a value added to FunctionName would read as "SetCVIdData" until it gets its
  // own case here.
  return function == FunctionName::GetCVIdData ? "GetCVIdData" : "SetCVIdData";
}

void CloudScriptHandler::ExecuteCloudScript(FunctionName function, const engine::JsonNode& requestData,
                                            OnSuccess onSuccess, OnFailure onFailure) {
  contracts::CloudSave& playfab = contracts::Get<contracts::CloudSave>();
  if (!playfab.IsPlayfabLoggedIn()) {
    engine::Log::Info("PlayFab is not logged in to Execute Cloud Script!");
    return;
  }
  playfab.ExecuteCloudScript(std::string(ToString(function)), requestData,
                             [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                                 bool ok, const engine::JsonNode& result, const std::string& error) {
                               if (ok) {
                                 // Either callback may be left empty; calling an empty
                                 // std::function would throw.
                                 if (onSuccess) onSuccess(result);
                               } else if (onFailure) {
                                 onFailure(error);
                               }
                             });
}

}  // namespace Corvane::Games::CvLogin

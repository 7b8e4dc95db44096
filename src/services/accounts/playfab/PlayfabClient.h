#pragma once
// The player's calls to the back end's accounts, in the PlayFab client's
// shapes: POST <back end>Client/<call> with a JSON body and the run's session
// ticket (BackendSession), answered by the envelope
// {"code":200,"status":"OK","data":{...}} or an error with its message.
//
//   accounts::CallPlayfab("Client/GetUserData", body,
//                         [](bool ok, const engine::JsonNode& data, const std::string& error) { ... });
//
// Every call is bounded (the small-reply time-out) and answers done exactly
// once, on the main thread; without a back end, a login or a network it
// answers false with the reason. The ticket is in no log line and no error
// text.

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace accounts {

using PlayfabDone = std::function<void(bool ok, const engine::JsonNode& data, const std::string& error)>;

// A call that did not succeed: the back end's HTTP status, PlayFab's error
// name ("CloudScriptNotFound", "InvalidParams", ...) and its message. A call
// that never reached the back end (offline, no back end, no answer in time)
// has code 0 and no name; its message says why.
struct PlayfabError {
  int httpCode = 0;
  std::string error;
  std::string errorMessage;
};
using PlayfabSucceeded = std::function<void(const engine::JsonNode& data)>;
using PlayfabFailed = std::function<void(const PlayfabError& error)>;

void CallPlayfab(std::string_view call, const engine::JsonNode& body, PlayfabDone done);
void CallPlayfab(std::string_view call, const engine::JsonNode& body, PlayfabSucceeded onSuccess,
                 PlayfabFailed onFailure);

// ExecuteCloudScript of a function with its parameter; done gets the
// function's result ("FunctionResult").
void ExecuteCloudScript(std::string_view function, const engine::JsonNode& parameter, PlayfabDone done);
void ExecuteCloudScript(std::string_view function, const engine::JsonNode& parameter, PlayfabSucceeded onSuccess,
                        PlayfabFailed onFailure);

}  // namespace accounts

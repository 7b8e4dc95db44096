#pragma once
// One request of the ads to the back end's ads module (AdsProtocol.h) over
// the run's session (BackendSession), with a bounded wait. The reply always
// comes on a later frame, exactly once: status 0 with the reason when there
// is no back end address, no session, no answer within the wait, or the
// request could not be sent.
//
//   ads::claims::AskBackend("POST", "/ads/rewards/claim", &body,
//                           [](int status, const engine::JsonNode& reply, const std::string& error) { ... });

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace ads::claims {

// The longest wait for the ads module's answer once the session is there
// (the session's own first contact is bounded by BackendSession).
inline constexpr double kBackendWaitSeconds = 5.0;

using BackendReply = std::function<void(int status, const engine::JsonNode& reply, const std::string& error)>;

// pathAndQuery starts with "/"; body is sent as JSON when given.
void AskBackend(std::string_view method, std::string pathAndQuery, const engine::JsonNode* body, BackendReply reply);

// Tests shorten the wait (seconds > 0), or restore it (0).
void SetBackendWaitForTests(double seconds);

}  // namespace ads::claims

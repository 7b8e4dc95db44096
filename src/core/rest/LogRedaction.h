#pragma once
// Keeps secrets out of the log. The REST runner logs addresses, reply headers
// and reply bodies, and the account back end's replies carry access and
// refresh tokens, one-time passwords and the like; the log console can upload
// the log, so none of that may reach it in the clear.
//
// A value counts as secret when its key, with letter case, "_", "-" and "."
// ignored, contains one of: password, passwd, otp, token, secret,
// authorization, cookie, apikey, accesskey, sessionid, privatekey. We would
// rather hide a harmless value ("otpResendDuration") than show a secret one.

#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace Vessik::Core::Api {

inline constexpr std::string_view kRedacted = "[REDACTED]";

// Whether a key names a secret (see the top of this file).
bool IsSecretKey(std::string_view key);

// Free text (an address, a non-JSON body): the value after every secret key
// followed by ":" or "=" (quoted or not, also inside escaped JSON), and the
// credential after "Bearer " or "Basic ", become kRedacted.
std::string RedactText(std::string_view text);

// A JSON tree: the value of every member with a secret key becomes kRedacted,
// at any depth; other strings are redacted as free text, and a string that
// holds JSON is redacted as JSON.
engine::JsonNode RedactJson(const engine::JsonNode& node);

// Text that may be JSON: redacted as JSON (and written back compact) when it
// parses, else as free text.
std::string RedactBody(std::string_view text);

}  // namespace Vessik::Core::Api

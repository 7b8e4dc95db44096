#pragma once
// Keeps secrets and personal data out of the log. The REST runner logs
// addresses, reply headers and reply bodies, and the account back end's
// replies carry access and refresh tokens, one-time passwords, e-mail
// addresses and account ids; the log console can upload the log, so none of
// that may reach it in the clear.
//
// With letter case, "_", "-" and "." ignored, a key names
//  - a secret when it contains one of: password, passwd, otp, token, secret,
//    authorization, cookie, apikey, accesskey, sessionid, privatekey;
//  - personal data when it contains one of: email, mailid, contactdetail,
//    mobilenumber, cvid, customerid, playerid, playfabid, referenceid.
// The values of both are hidden. We would rather hide a harmless value
// ("otpResendDuration", "emailVerified") than show a secret one. Free text
// also loses every e-mail address in it, whatever stands before it.

#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace Vessik::Core::Api {

inline constexpr std::string_view kRedacted = "[REDACTED]";

// Whether a key names a secret, personal data, or either (see the top of
// this file).
bool IsSecretKey(std::string_view key);
bool IsPersonalKey(std::string_view key);
bool IsRedactedKey(std::string_view key);

// Free text (an address and its query, a non-JSON body): the value after
// every secret or personal key followed by ":" or "=" (quoted or not, also
// inside escaped JSON), the credential after "Bearer " or "Basic ", and every
// e-mail address become kRedacted.
std::string RedactText(std::string_view text);

// A JSON tree: the value of every member with a secret or personal key
// becomes kRedacted,
// at any depth; other strings are redacted as free text, and a string that
// holds JSON is redacted as JSON.
engine::JsonNode RedactJson(const engine::JsonNode& node);

// Text that may be JSON: redacted as JSON (and written back compact) when it
// parses, else as free text.
std::string RedactBody(std::string_view text);

}  // namespace Vessik::Core::Api

#pragma once
// The e-mail account service the game's account screens talk to, in its own
// request and reply shapes. Every route is a POST under
// "/api/ns/customer/affiliatecv/", public (no session of the back end), with
// a JSON body, and answers "application/json".
//
// Every request carries the service's common headers ("Accept-Language",
// "Content-Type", "COUNTRY", "DEVICE_ID", "DEVICE_TYPE", "CITY",
// "APP_VERSION", "GAME_ID"); a missing or empty "GAME_ID", or a
// "Content-Type" that is not "application/json", answers 400. Every failure
// answers the error shape
//   {"timestamp":<ms>,"message":"<text for the player>","errorType":"<NAME>",
//    "errorDetails":[{"field":"<body field or header>","description":"<text>"}]}
// and every success the reply record of its endpoint (timestamps in
// milliseconds since 1970). The e-mail address, the password and the one-time
// code travel enciphered (FieldCipher.h) with the account key of this data
// folder, the one served in "CV_Login"; a field that does not decipher
// answers 400 "DECRYPTION_FAILED".
//
//   unsec/player/v1/verify        {"mailId":enc} -> {"mailId":<as sent>,"register":<bool>}
//                                 "register": a verified account has this address.
//   unsec/v2/register             {"emailId":enc,"emailVerified":false,"password":enc,
//                                  "confirmPassword":enc,"source":"APP",...optional}
//                                 -> {"timestamp","access_token","token_type":"Bearer",
//                                     "refresh_token","expires_in","scope","status",
//                                     "CVID","xsolla_access_token"}
//                                 A verified account's address answers 409
//                                 "DUPLICATE_EMAIL"; an address registered and
//                                 never verified is registered again (same CVID,
//                                 new password, its earlier tokens dropped).
//   unsec/v2/sendOtp              {"contactType":"EMAIL","contactDetail":enc}
//                                 -> {"timestamp","memberStatus","message","referenceId"}
//                                 a registration's code; 404 "USER_NOT_FOUND"
//                                 before the address is registered.
//   v2/unsec/send/login/otp       {"contactDetail":enc,"contactType":"EMAIL"}
//                                 -> {"timestamp","message","referenceId"}
//                                 a login's code; 404 "USER_NOT_FOUND" for an
//                                 unknown address.
//   unsec/v3/verifyOtp            {"otp":enc,"referenceId"}
//                                 -> {"timestamp","message","status":"SUCCESS",
//                                     "firstLoginRewardDue":<bool>}
//   v4/unsec/verify/login/otp     {"otp":enc,"referenceId"}
//                                 -> {"timestamp","access_token","token_type","refresh_token",
//                                     "expires_in","scope","status","authToken","mobileNumber",
//                                     "profileCompleted","customerTier","gender","message",
//                                     "xsolla_access_token","cvid","firstLoginRewardDue":<bool>}
//                                 Both verify routes take either kind of
//                                 reference id, a registration's or a login's.
//   v1/refreshToken               {"referenceId","refreshToken"}
//                                 -> {"timestamp","expires_in","access_token","token_type",
//                                     "refresh_token","scope"}
//                                 The refresh token rotates: the one sent stops
//                                 working, with the access token issued beside
//                                 it; a used, unknown or expired one, or a
//                                 reference id of another account (a code's or
//                                 a password sign-in's), answers 401.
//   unsec/login                   {"emailId":enc,"password":enc,...optional}
//                                 -> {"timestamp","access_token","token_type","refresh_token",
//                                     "expires_in","scope","status","authToken","mobileNumber",
//                                     "profileCompleted":1,"customer_id","customerTier","gender",
//                                     "message","cvid","referenceId","xsolla_access_token",
//                                     "firstLoginRewardDue","firstLoginRewardId"}
//                                 The sign-in with the password of a verified
//                                 account. A wrong password, an unknown or an
//                                 unverified address answer alike, 401
//                                 "INVALID_CREDENTIALS"; "referenceId" is this
//                                 sign-in's, for the token refresh.
//   sec/v2/changePassword         "Authorization: Bearer <access token>";
//                                 {"cVId","email":enc,"currentPassword":enc,"newPassword":enc,
//                                  "confirmPassword":enc} -> {"timestamp","message"}
//                                 the token's own account and address only; a
//                                 wrong current password answers 401
//                                 "INVALID_CREDENTIALS".
//   sec/v2/update                 "Authorization: ..."; {"emailId":enc,"isEmailVerified",
//                                  "password":enc,"confirmPassword":enc,"source",...optional}
//                                 -> {"message","timestamp"}
//                                 A new password without the current one, for
//                                 a player who signed in with a code at most
//                                 kRecentCodeSeconds before (the session's
//                                 code, kept through its refreshes); otherwise
//                                 403 "REAUTHENTICATION_REQUIRED". The address
//                                 is the account's own (the address does not
//                                 change here) and "isEmailVerified" is the
//                                 back end's to decide, not the caller's.
//                                 A changed password ends the account's other
//                                 sessions; the one that changed it stays.
//   sec/v1/firstLoginReward       "Authorization: ..."; {}
//                                 -> {"timestamp","firstLoginRewardDue","firstLoginRewardId"}
//   sec/v1/firstLoginReward/applied
//                                 "Authorization: ..."; {"firstLoginRewardId"}
//                                 -> {"timestamp","applied":<bool>,"message"}
//                                 the claim and the report of the first-login
//                                 reward (below). Without a live access token
//                                 a secured route answers 401 "UNAUTHORIZED".
//
// Passwords. At least kMinPasswordLength UTF-16 units for a new one (change
// and update), at most kMaxPasswordLength bytes. After kPasswordTries wrong
// passwords in a row (sign-in and change together) the account's password
// is refused for kPasswordLockSeconds (429 "TOO_MANY_ATTEMPTS"), the right
// one too; a right one resets the count. A sign-in by code is not held up.
//
// The first-login reward, once per account, given only when the game says
// it applied it. The account's first sign-in (a verified code, of either
// kind, or a password) offers it to the device that signed in (the
// "DEVICE_ID" header): "firstLoginRewardDue" true with its
// "firstLoginRewardId". It stays offered to that device, at each sign-in and
// at each claim (sec/v1/firstLoginReward), until that device reports it
// applied (sec/v1/firstLoginReward/applied, answered "applied" true again
// for a report made twice); from then on, and on every other device, it is
// false. So a game killed between the reply and its own save finds the
// reward again, and two devices of one account earn it once. The game earns
// the account's gem reward (its CVProgressionData's canClaimReward) only on
// an offer, and a reply without the member counts as false.
//
// One-time codes. No mail is sent: a code of six digits lives ten minutes,
// allows five wrong tries, is used once and stops working when a newer code
// of its kind is sent for the account; only its salted SHA-256 is kept. An
// account is sent at most ten codes an hour (429 "TOO_MANY_REQUESTS").
// Each new code is logged only as "[cvaccounts] one-time code sent for
// reference <referenceId>" (no line carries a code, an e-mail address, a
// password or a token) and goes to
// - the hook set with SetOneTimeCodeHook (tests), and
// - when the back end was started with BackendSettings::oneTimeCodeFile (the
//   program's --otp-file), that file: the latest code alone on one line,
//   mode 0600.
//
// Kept in the back end's file: the accounts (ids from 100001, so the web
// shop's numeric "cvsId" holds them), each address only as a keyed SHA-256,
// each password as PBKDF2-HMAC-SHA256 with its own salt; codes hashed; access
// tokens (an hour), refresh tokens (thirty days) and web-shop tokens, 32
// random bytes each, kept only as their SHA-256; the device a first-login
// reward is offered to as the SHA-256 of its id.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend/BackendModule.h"

namespace platform::backend {
class Backend;
}

namespace platform::backend::cvaccounts {

constexpr const char* kPathPrefix = "/api/ns/customer/affiliatecv";
constexpr const char* kVerifyPlayerPath = "/api/ns/customer/affiliatecv/unsec/player/v1/verify";
constexpr const char* kRegisterPath = "/api/ns/customer/affiliatecv/unsec/v2/register";
constexpr const char* kSendOtpPath = "/api/ns/customer/affiliatecv/unsec/v2/sendOtp";
constexpr const char* kSendLoginOtpPath = "/api/ns/customer/affiliatecv/v2/unsec/send/login/otp";
constexpr const char* kVerifyOtpPath = "/api/ns/customer/affiliatecv/unsec/v3/verifyOtp";
constexpr const char* kVerifyLoginOtpPath = "/api/ns/customer/affiliatecv/v4/unsec/verify/login/otp";
constexpr const char* kRefreshTokenPath = "/api/ns/customer/affiliatecv/v1/refreshToken";
constexpr const char* kLoginPath = "/api/ns/customer/affiliatecv/unsec/login";
constexpr const char* kChangePasswordPath = "/api/ns/customer/affiliatecv/sec/v2/changePassword";
constexpr const char* kUpdateUserPath = "/api/ns/customer/affiliatecv/sec/v2/update";
constexpr const char* kFirstLoginRewardPath = "/api/ns/customer/affiliatecv/sec/v1/firstLoginReward";
constexpr const char* kFirstLoginRewardAppliedPath = "/api/ns/customer/affiliatecv/sec/v1/firstLoginReward/applied";

// The members of the sign-in and claim replies that say the account's
// first-login reward is offered to this device, and which offer it is (see
// above).
constexpr const char* kFirstLoginRewardDue = "firstLoginRewardDue";
constexpr const char* kFirstLoginRewardId = "firstLoginRewardId";
// The remote-configuration key whose record carries the address and secrets.
constexpr const char* kRemoteConfigKey = "CV_Login";
// The purpose the account fields' key and vector are kept under.
constexpr const char* kAccountCipher = "account";

constexpr std::int64_t kCodeSeconds = 10 * 60;
constexpr int kCodeTries = 5;
// At most this many codes, of both kinds, for one account within the window
// (429 "TOO_MANY_REQUESTS" after).
constexpr std::int64_t kCodesPerWindow = 10;
constexpr std::int64_t kCodeWindowSeconds = 60 * 60;
constexpr std::int64_t kAccessTokenSeconds = 60 * 60;
// The password rules and the wrong-password bound (see above).
constexpr std::size_t kMinPasswordLength = 8;
constexpr std::size_t kMaxPasswordLength = 128;
constexpr int kPasswordTries = 5;
constexpr std::int64_t kPasswordLockSeconds = 15 * 60;
// How long after its code a session may set a new password without the
// current one (sec/v2/update).
constexpr std::int64_t kRecentCodeSeconds = 10 * 60;
constexpr std::int64_t kRefreshTokenSeconds = 30 * 24 * 60 * 60;

struct Settings {
  // The service's clock (Unix seconds) for codes and tokens; the machine's
  // when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
  // The PBKDF2 rounds of each new password hash; 0 or less: the service's
  // 100 000. A kept hash names its own, so a run that lowers this (the back
  // end's fuzz target, where each hash would cost a request tens of
  // milliseconds) leaves every kept password working.
  int passwordIterations = 0;
};

BackendModule Module(Settings settings = {});

// Every new one-time code, from the server's threads (empty: none). For tests.
// It runs inside the request that made the code, before the reply: it may
// keep the code, but must not wait on the back end (that request holds its
// file until it answers).
void SetOneTimeCodeHook(std::function<void(const std::string& referenceId, const std::string& code)> hook);

// The account of a verified or unverified registration of that address
// ("100001"), or nothing. For the developer commands and tests.
std::optional<std::string> AccountIdForEmail(Database::Statements& sql, const std::string& email);
std::optional<std::string> AccountIdForEmail(Backend& backend, const std::string& email);

// The account an "Authorization: <type> <access token>" value belongs to
// while the token is live ("100001"), or nothing. For the web shop.
std::optional<std::string> AccountForAccessToken(Database::Statements& sql, const std::string& authorization,
                                                 std::int64_t nowUnixSeconds);

// A new web-shop token of the account (only its SHA-256 kept).
std::string IssueWebShopToken(Database::Statements& sql, const std::string& accountId, std::int64_t nowUnixSeconds);

// Fills the served "CV_Login" record (one text of entries, as remote
// configuration serves it) with this back end's address ("hostUrl") and the
// account key and vector, and switches it on ("isActive" and
// "isRewardEnabled" true), keeping its other members (ServedRecord.h).
void FillServedRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries);

// The error reply of the service's shape, for the web shop as well.
ContentResponse ErrorReply(int status, const std::string& errorType, const std::string& message,
                           const std::string& field = {}, const std::string& description = {});
// Milliseconds since 1970 by that clock's seconds.
std::int64_t Millis(std::int64_t unixSeconds);

}  // namespace platform::backend::cvaccounts

#pragma once
// The partner wallet service (RidoVE, whose currency is D-Ized) in its own
// request and reply shapes, and the game back end's one route that opens a
// wallet session for its player.
//
// The game never holds the partner's client credentials. It asks its own
// back end, under the run's login (a player's route):
//   POST /partners/wallet/session   {"metadata":{"pseudo_user_id":...}} (optional)
//                                   -> {"access_token","linked_phone","is_new_user"}
// and the back end calls the partner's session route with the client id and
// secret it alone keeps (its data file's, made on first start, or the
// settings'), for the session's player id; of the partner's reply only the
// access token, the linked phone and the new-user flag go back to the game.
//
// The partner's routes, all public to the back end (the partner checks its
// own credentials), JSON in and out:
//   POST /s2s/session              "x-client-id", "x-client-secret";
//                                  {"user_id","metadata":{"pseudo_user_id"}}
//                                  -> the session record (user_id, name, ...,
//                                     access_token, refresh_token, linked_phone)
//                                  wrong credentials 401, no user_id 400.
// Every other route wants "user-jwt-token: <access token>" (401 without a
// live one):
//   POST /fe/users/auth/otp/register {"phone_number","countryCode"}
//                                  -> {"authCode":"<whole number>","isNewUser"}
//   POST /fe/users/auth/otp/resend   the same; a new code under a new authCode
//                                  for the number's open registration (404
//                                  without one).
//   POST /fe/users/auth/otp/verify   {"phone_number","countryCode","authCode","otp"}
//                                  -> {"message","linked_phone"} (with its
//                                  dialling code, "+91..."); links the
//                                  number to the wallet. "otp" as text (a
//                                  leading zero kept) or as a whole number of
//                                  at most six digits.
//   GET  /fe/wallet/balance        -> the balance record; every amount is the
//                                  ledger's.
//   POST /fe/wallet/withdraw       (body ignored) withdraws the whole balance
//                                  to the linked phone's wallet: a "DEBIT"
//                                  entry. 403 without a linked phone, 400
//                                  below kMinBalanceToWithdraw.
//   POST /fe/loyalty/event-reward-user-claims/events/{token}
//                                  (body ignored) -> the claim record; pays
//                                  the token's reward event once per wallet
//                                  user, event and sub-id (409 again), 404 for
//                                  a token the service does not know, 403
//                                  while the player's verifiable progress does
//                                  not reach it ("DailyReward#N" wants N days
//                                  on which the back end saw the player's
//                                  wallet: a session opened, a claim made).
//   GET  /fe/wallet/transactions   -> {"transactions":[...newest first, at
//                                  most kMaxTransactions],"last_evaluated_key"}
// Refusals answer {"message":"<text>","code":"<NAME>"} with the status that
// the game's error-code table maps.
//
// One-time codes: six digits, ten minutes, kCodeTries wrong tries, used once;
// a newer code for the account ends the older ones. Only the salted SHA-256
// is kept. No message is sent: each new code goes to the hook set with
// SetOneTimeCodeHook (tests) and, when the back end was started with
// BackendSettings::oneTimeCodeFile, to that file (the latest code alone, mode
// 0600). At most kCodesPerWindow codes an hour per number and per account
// (429). No log line carries a code, a token, a secret or a phone number.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/BackendModule.h"

namespace platform::backend::partners {

constexpr const char* kMintSessionPath = "/partners/wallet/session";
constexpr const char* kSessionPath = "/s2s/session";
constexpr const char* kRegisterOtpPath = "/fe/users/auth/otp/register";
constexpr const char* kResendOtpPath = "/fe/users/auth/otp/resend";
constexpr const char* kVerifyOtpPath = "/fe/users/auth/otp/verify";
constexpr const char* kBalancePath = "/fe/wallet/balance";
constexpr const char* kWithdrawPath = "/fe/wallet/withdraw";
constexpr const char* kRewardClaimPath = "/fe/loyalty/event-reward-user-claims/events";
constexpr const char* kTransactionsPath = "/fe/wallet/transactions";

constexpr const char* kClientIdHeader = "x-client-id";
constexpr const char* kClientSecretHeader = "x-client-secret";
constexpr const char* kUserTokenHeader = "user-jwt-token";

constexpr std::int64_t kCodeSeconds = 10 * 60;
constexpr int kCodeTries = 5;
constexpr std::int64_t kCodesPerWindow = 5;
constexpr std::int64_t kCodeWindowSeconds = 60 * 60;
constexpr std::int64_t kAccessTokenSeconds = 24 * 60 * 60;
constexpr std::int64_t kMinBalanceToWithdraw = 500;
constexpr std::size_t kMaxTransactions = 50;

// A reward event the service pays: its token, the game's name of it
// ("Streak#3"), and the D-Ized it credits.
struct RewardEvent {
  const char* token;
  const char* idInGame;
  std::int64_t amount;
};
// The service's reward events (the game's live-ops record maps its event
// names to these tokens).
const std::vector<RewardEvent>& RewardEvents();

struct Settings {
  // The service's clock (Unix seconds) for codes, tokens and days; the
  // machine's when empty.
  std::function<std::int64_t()> nowUnixSeconds{};
  // The game's client credentials at the partner. Empty: the pair this data
  // file made on its first start (kept in the back end's own file only).
  std::string clientId{};
  std::string clientSecret{};
};

BackendModule Module(Settings settings = {});

// The remote-configuration key of the game's wallet record.
constexpr const char* kRemoteConfigKey = "TRV_RidoVE";
// Fills the served "TRV_RidoVE" record (one text of the fetch's entries):
// "mainServerUrl" becomes this back end's address, "rewardEventIds" the
// service's reward events when none are authored, and no client secret is
// served; its switches ("isActive") stay as authored.
void FillServedRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries);

// Every new one-time code, with its authCode (empty: none). For tests. It
// runs inside the request that made the code: it may keep the code but must
// not wait on the back end.
void SetOneTimeCodeHook(std::function<void(const std::string& authCode, const std::string& code)> hook);

// The client credentials the back end sends as the game (for tests that
// call the partner's session route themselves).
struct ClientCredentials {
  std::string id;
  std::string secret;
};
ClientCredentials ClientCredentialsOf(Database::Statements& sql, const Settings& settings = {});

}  // namespace platform::backend::partners

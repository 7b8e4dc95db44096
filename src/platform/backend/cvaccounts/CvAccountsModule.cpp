/*
 * Runs e-mail accounts: registration, one-time codes, sign-in by code or password, token refresh,
 * password changes and a reward for the first sign-in. Each handler begins with Start, which
 * checks headers and body, then takes its members through helpers that return either a value or a
 * Refusal, so a request is refused at its first fault. Sensitive members arrive enciphered and are
 * deciphered on the way in; addresses, codes, tokens and passwords are stored only as digests. A
 * code or a password leads to IssueTokens, whose row in cv_sessions is what Authorized later looks
 * up for the signed-in routes. The handlers share a Context with the clock and the hashing cost,
 * and otherwise keep their state in the database.
 */
#include "platform/backend/cvaccounts/CvAccountsModule.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/cvaccounts/FieldCipher.h"
#include "platform/backend/cvaccounts/ServedRecord.h"

namespace platform::backend::cvaccounts {
namespace {

using nlohmann::json;

// The cost for new hashes only. Each stored hash carries its own count, so changing this number
// leaves existing passwords working.
constexpr int kPasswordIterations = 100000;
constexpr std::size_t kMaxEmailLength = 254;
// Names a secret of its own for the address digests, separate from the one that deciphers members.
constexpr const char* kEmailHashPurpose = "email-hash";
constexpr const char* kTokenType = "Bearer";
constexpr const char* kScope = "read write";
constexpr const char* kRegisterCode = "register";
constexpr const char* kLoginCode = "login";
// The player reads a refusal's details (the account screens show them).
constexpr const char* kWrongCredentials = "The e-mail address or the password is not right";
constexpr const char* kReauthenticate = "Please enter your current password, or log in with a code to set a new one";
// The tries left of a code a newer one replaced.
constexpr std::int64_t kSuperseded = -1;

// A static inside the function is built at first use and shared by the whole process, so a hook
// set through SetOneTimeCodeHook sees the codes of every module instance.
OneTimeCodeOutbox& Outbox() {
  static OneTimeCodeOutbox outbox("cvaccounts");
  return outbox;
}

// Set up once by Module and passed to the handlers as const. Times are whole Unix seconds; Millis
// converts them where a reply needs milliseconds.
struct Context {
  std::function<std::int64_t()> now;
  int passwordIterations = kPasswordIterations;
};

// A handler's refusal: the reply it answers instead.
struct Refusal {
  ContentResponse reply;
};

// Holds either the value or the reply to send instead. The value comes first, which TAKE relies on
// when it reads index 0.
template <class T>
using Checked = std::variant<T, Refusal>;

// Builds a refusal with exactly one detail, the member at fault. The status is the last argument
// because most refusals here are a plain 400.
Refusal BadField(const std::string& errorType, const std::string& message, const std::string& field,
                 const std::string& description, int status = 400) {
  return {ErrorReply(status, errorType, message, field, description)};
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Text of nothing but spaces gives an empty result: the first loop stops at the end and the second
// has nothing left to drop.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

bool IsJsonContentType(const std::string& contentType) {
  // Parameters after the first semicolon are ignored, so "Application/JSON; charset=utf-8"
  // matches. Without a semicolon find gives npos and substr takes the whole text.
  const std::string type = Lower(Trimmed(contentType.substr(0, contentType.find(';'))));
  return type == "application/json";
}

// The common headers the service wants on every request.
std::optional<Refusal> CheckHeaders(const ContentRequest& request) {
  if (!IsJsonContentType(request.contentType))
    return BadField("BAD_REQUEST", "The request is not JSON", "Content-Type", "Content-Type is application/json");
  // A value of spaces only counts as missing. Beyond that the game's name is not checked or used
  // here.
  if (Trimmed(request.Header("GAME_ID")).empty())
    return BadField("BAD_REQUEST", "The request names no game", "GAME_ID", "GAME_ID is required");
  return std::nullopt;
}

// A body the back end could not take as one JSON object (Body::Json).
ContentResponse UnreadableBody(const std::string& reason) {
  return ErrorReply(400, "BAD_REQUEST", "The request could not be read", "body",
                    "the body is one JSON object (" + reason + ")");
}

// Returns a copy of the body, so a handler owns what it reads and can put members of it into its
// reply.
Checked<json> BodyOf(const BackendCall& call) {
  if (!call.json.is_object()) return Refusal{UnreadableBody("not an object")};
  return call.json;
}

// An absent member, one of another type and an empty text are refused alike. A number is not
// converted: 123 is refused where "123" passes.
Checked<std::string> TextMember(const json& body, const char* name) {
  const auto found = body.find(name);
  if (found == body.end() || !found->is_string() || found->get<std::string>().empty())
    return BadField("BAD_REQUEST", "Something is missing from the request", name, std::string(name) + " is required");
  return found->get<std::string>();
}

// The member must first be a text with content, then decipher, and the plain text must not be
// empty either. Callers can therefore rely on a value of at least one byte.
Checked<std::string> DecipheredMember(Database::Statements& sql, const json& body, const char* name) {
  auto text = TextMember(body, name);
  if (auto* refusal = std::get_if<Refusal>(&text)) return *refusal;
  auto plain = Decipher(SecretsFor(sql, kAccountCipher), std::get<std::string>(text));
  if (!plain || plain->empty())
    return BadField("DECRYPTION_FAILED", "The request could not be read", name,
                    std::string(name) + " does not decipher with this service's key");
  return *plain;
}

// A shape check, not proof that the address exists: one @ that is not first, and a dot after it
// with something on both sides.
bool LooksLikeEmail(const std::string& email) {
  if (email.empty() || email.size() > kMaxEmailLength) return false;
  const std::size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  const std::size_t dot = email.find('.', at + 2);
  if (dot == std::string::npos || dot + 1 >= email.size()) return false;
  for (char c : email)
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return false;
  return true;
}

Checked<std::string> EmailMember(Database::Statements& sql, const json& body, const char* name) {
  auto email = DecipheredMember(sql, body, name);
  if (auto* refusal = std::get_if<Refusal>(&email)) return *refusal;
  const std::string normal = Lower(Trimmed(std::get<std::string>(email)));
  if (!LooksLikeEmail(normal))
    return BadField("INVALID_EMAIL", "Please enter a valid e-mail address", name, "not an e-mail address");
  return normal;
}

// The address is kept only as a keyed digest: enough to find its account.
std::string EmailHash(Database::Statements& sql, const std::string& email) {
  // The address is normalised again because AccountIdForEmail passes in text that has not been
  // through EmailMember. The secret must stay the same for the life of the database: with another
  // key no stored address would be found, and registering again would make a second account.
  return engine::crypto::Sha256Hex(SecretsFor(sql, kEmailHashPurpose).key + "\n" + Lower(Trimmed(email)));
}

engine::crypto::Bytes RandomBytes(std::size_t count) {
  engine::crypto::Bytes bytes(count);
  // RAND_bytes reports success with 1. Throwing keeps a buffer that was never filled from being
  // used as a salt or a code.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("OpenSSL could not give random bytes");
  return bytes;
}

// Derives 32 bytes, which become 64 hexadecimal characters. The same password, salt and count give
// the same text, which is what PasswordMatches builds on.
std::string Pbkdf2(const std::string& password, const engine::crypto::Bytes& salt, int iterations) {
  engine::crypto::Bytes out(32);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    throw std::runtime_error("OpenSSL could not derive the password's hash");
  return engine::crypto::ToHex(out);
}

std::string PasswordHash(const std::string& password, const Context& context) {
  // A fresh salt at each call makes two hashes of the same password differ, so hashes cannot be
  // compared with each other; a check has to go through PasswordMatches. The kept text has four
  // parts split by "$": the scheme, the count, the salt and the digest. With the usual count it
  // begins "pbkdf2-sha256$100000$".
  const engine::crypto::Bytes salt = RandomBytes(16);
  return "pbkdf2-sha256$" + std::to_string(context.passwordIterations) + "$" + engine::crypto::ToHex(salt) + "$" +
         Pbkdf2(password, salt, context.passwordIterations);
}

bool SameDigest(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp takes the same time wherever the first difference lies, so the time of an answer
  // does not tell how much of a digest was right. It needs equal lengths, hence the size test
  // before it.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Reads two digits to a byte, in either letter case: "0aFF" gives 10 and 0*16+10, then 15*16+15 =
// 255. An odd length or any other character gives nothing rather than a shortened result.
std::optional<engine::crypto::Bytes> HexBytes(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  engine::crypto::Bytes bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

// Whether the password is the one PasswordHash kept; a kept value of another
// shape matches nothing.
bool PasswordMatches(const std::string& password, const std::string& kept) {
  std::vector<std::string> parts;
  // Splits at each "$" and keeps empty parts, so a missing field still counts towards the four and
  // a surplus one is noticed.
  for (std::size_t from = 0;;) {
    const std::size_t bar = kept.find('$', from);
    parts.push_back(kept.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
  int iterations = 0;
  try {
    // stoi throws when there is no number or when it does not fit an int. Either way the kept
    // value is taken as not matching, and the request goes on to an ordinary refusal.
    iterations = std::stoi(parts[1]);
  } catch (const std::exception&) {
    return false;
  }
  const auto salt = HexBytes(parts[2]);
  if (iterations <= 0 || !salt) return false;
  // The count and the salt come from the kept text, not from the Context, so hashes made at
  // another cost can still be checked.
  return SameDigest(Pbkdf2(password, *salt, iterations), parts[3]);
}

// Lengths as the game's password rule counts them: UTF-16 units.
std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    // Bytes of the form 10xxxxxx continue a character that was counted at its first byte. A first
    // byte of 0xF0 or above starts a four-byte character, which takes two UTF-16 units. So "ä"
    // (two bytes) counts 1, and an emoji of four bytes counts 2.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string NewCode() {
  // Six digits, each value equally likely.
  for (;;) {
    const engine::crypto::Bytes bytes = RandomBytes(4);
    const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    // 2^32 is 4294967296, not a multiple of 1000000, so a plain remainder would favour the codes
    // up to 967295. Values from the limit up are drawn again; what is left holds each code exactly
    // 4294 times.
    constexpr std::uint32_t kLimit = 4294000000u;  // a multiple of 1000000
    if (value >= kLimit) continue;
    std::string code = std::to_string(value % 1000000);
    // Leading zeros are put back: a value of 4293000042 leaves 42, and four zeros before it make
    // "000042".
    return std::string(6 - code.size(), '0') + code;
  }
}

// The reference id is part of the digest, so the same six digits under two references are stored
// as different hashes, and a code cannot be checked against another reference.
std::string CodeHash(const std::string& referenceId, const std::string& code) {
  return engine::crypto::Sha256Hex(referenceId + "\n" + code);
}

// A new code of that kind for the account; the account's earlier codes of the
// kind stop working. Answers the reference id.
std::string IssueCode(BackendCall& call, const Context& context, std::int64_t account, const char* kind) {
  const std::int64_t now = context.now();
  // Must run before the insert below, or it would withdraw the new code as well. Codes already
  // used keep their row as it is, and a code of the other kind stays usable.
  call.sql.Execute("UPDATE cv_codes SET tries_left = ?3 WHERE account = ?1 AND kind = ?2 AND used_at IS NULL",
                   {account, std::string(kind), kSuperseded});
  const std::string referenceId = RandomHex(16);
  const std::string code = NewCode();
  call.sql.Execute(
      "INSERT INTO cv_codes (reference_id, account, kind, code_hash, expires_at, tries_left, created_at)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      {referenceId, account, std::string(kind), CodeHash(referenceId, code), now + kCodeSeconds,
       std::int64_t{kCodeTries}, now});
  if (call.log) call.log("[cvaccounts] one-time code sent for reference " + referenceId);
  // The code itself goes only to the outbox: the table has its hash and the log line names just
  // the reference id.
  Outbox().Deliver(referenceId, code, call);
  return referenceId;
}

struct Tokens {
  std::string access;
  std::string refresh;
};

// codeVerifiedAt: when the sign-in these tokens continue verified a code
// (none for a registration's or a password's).
Tokens IssueTokens(Database::Statements& sql, std::int64_t account, std::int64_t now,
                   std::optional<std::int64_t> codeVerifiedAt = std::nullopt) {
  // The tokens leave in the reply and only their SHA-256 goes into the row, so a lost token cannot
  // be read back from the database. One row holds both hashes, so deleting it ends the access
  // token and the refresh token together.
  Tokens tokens{RandomHex(32), RandomHex(32)};
  SqlValue verifiedAt;
  // Left unset when no code was verified. SessionOf then gives a session without a time, which
  // UpdateUser refuses.
  if (codeVerifiedAt) verifiedAt = *codeVerifiedAt;
  sql.Execute(
      "INSERT INTO cv_sessions (access_hash, refresh_hash, account, access_expires_at, refresh_expires_at, created_at,"
      " code_verified_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      {engine::crypto::Sha256Hex(tokens.access), engine::crypto::Sha256Hex(tokens.refresh), account,
       now + kAccessTokenSeconds, now + kRefreshTokenSeconds, now, verifiedAt});
  return tokens;
}

// What every reply that hands out tokens carries.
json TokenReply(std::int64_t now, const Tokens& tokens) {
  return json{{"timestamp", Millis(now)},        {"access_token", tokens.access},     {"token_type", kTokenType},
              {"refresh_token", tokens.refresh}, {"expires_in", kAccessTokenSeconds}, {"scope", kScope}};
}

// A sign-in's reply (by code or by password), before what each adds of its own.
json SignedInReply(std::int64_t now, const Tokens& tokens, const std::string& cvid) {
  json reply = TokenReply(now, tokens);
  // update adds these members to the token reply and would replace any of the same name. The empty
  // texts are sent so that the members are present.
  reply.update(json{{"status", "SUCCESS"},
                    {"authToken", ""},
                    {"mobileNumber", ""},
                    {"customerTier", ""},
                    {"gender", ""},
                    {"message", "Logged in"},
                    {"cvid", cvid}});
  return reply;
}

// The live session an "Authorization" value names.
struct Session {
  // The id of the row in cv_accounts, which the secured handlers use instead of any account the
  // body names.
  std::int64_t account = 0;
  // Marks the session that is asking, so that ReplacePassword can end all the others and spare
  // this one.
  std::string accessHash;
  // Empty for a sign-in by password or a registration. A token refresh passes it on unchanged.
  std::optional<std::int64_t> codeVerifiedAt;
};

// Finds the session by the hash of the token, as the token itself is not stored. The join demands
// a verified address, so the tokens Register hands out open nothing here until a code has been
// verified. An access token still works in the very second it expires. AccountForAccessToken uses
// the same conditions, and a change to one belongs in the other.
std::optional<Session> SessionOf(Database::Statements& sql, const std::string& authorization, std::int64_t now) {
  const std::string token = BearerToken(authorization);
  if (token.empty()) return std::nullopt;
  const std::string hash = engine::crypto::Sha256Hex(token);
  const auto rows = sql.Execute(
      "SELECT s.account, s.code_verified_at FROM cv_sessions s JOIN cv_accounts a ON a.id = s.account"
      " WHERE s.access_hash = ?1 AND s.access_expires_at >= ?2 AND a.email_verified = 1",
      {hash, now});
  if (rows.empty()) return std::nullopt;
  Session session{std::get<std::int64_t>(rows[0][0]), hash, std::nullopt};
  if (const auto* at = std::get_if<std::int64_t>(&rows[0][1])) session.codeVerifiedAt = *at;
  return session;
}

// Only the hash is stored, so the token can be given out just this once. Earlier tokens of the
// account are left alone.
std::string NewWebShopToken(Database::Statements& sql, std::int64_t account, std::int64_t now) {
  const std::string token = RandomHex(32);
  sql.Execute("INSERT INTO cv_webshop_tokens (token_hash, account, created_at) VALUES (?1, ?2, ?3)",
              {engine::crypto::Sha256Hex(token), account, now});
  return token;
}

struct Account {
  std::int64_t id = 0;
  bool verified = false;
};

std::optional<Account> FindAccount(Database::Statements& sql, const std::string& email) {
  const auto rows =
      sql.Execute("SELECT id, email_verified FROM cv_accounts WHERE email_hash = ?1", {EmailHash(sql, email)});
  if (rows.empty()) return std::nullopt;
  // The address is unique in the table, so there is at most one row. An unverified account is
  // returned too, and callers must look at the flag where it matters.
  return Account{std::get<std::int64_t>(rows[0][0]), std::get<std::int64_t>(rows[0][1]) != 0};
}

// The common start of every route: the headers, then the body.
Checked<json> Start(const BackendCall& call) {
  if (auto refusal = CheckHeaders(call.request)) return *refusal;
  return BodyOf(call);
}

// The secured routes' session: the live access token of a verified account.
Checked<Session> Authorized(BackendCall& call, const Context& context) {
  // An absent, unknown or expired token and an account not yet verified all give the same 401. The
  // routes themselves are registered as public, so a handler that acts for an account has to call
  // this itself.
  std::optional<Session> session = SessionOf(call.sql, call.request.Header("Authorization"), context.now());
  if (!session) return BadField("UNAUTHORIZED", "Please log in again", "Authorization", "Please log in again", 401);
  return *session;
}

// ---- the first-login reward

// The offer is bound to the device by the SHA-256 of its id.
std::string DeviceOf(const BackendCall& call) {
  // Trimming keeps stray spaces around the header from making the same device look like another
  // one.
  return engine::crypto::Sha256Hex(Trimmed(call.request.Header("DEVICE_ID")));
}

// The account's first-login reward offered to this device: its id while the
// game has not reported it applied and no other device holds the offer (the
// first device to sign in takes it); nothing otherwise.
std::optional<std::string> OfferReward(BackendCall& call, std::int64_t account, std::int64_t now) {
  // Safe to call at every sign-in: the first call ties the reward to the device and makes its id,
  // and later calls from that device give the same id again. Once reward_given_at is set, no
  // device gets an offer. So device A gets an id, device B gets nothing, and A gets its id again
  // until it reports the reward applied.
  const std::string device = DeviceOf(call);
  const auto rows =
      call.sql.Execute("SELECT reward_given_at, reward_id, reward_device FROM cv_accounts WHERE id = ?1", {account});
  if (rows.empty() || !std::holds_alternative<std::monostate>(rows[0][0])) return std::nullopt;
  if (std::holds_alternative<std::monostate>(rows[0][2])) {
    const std::string id = RandomHex(16);
    // The condition on reward_device repeats the test above in the statement itself, so an offer
    // already held by a device cannot be overwritten.
    call.sql.Execute(
        "UPDATE cv_accounts SET reward_id = ?1, reward_device = ?2, reward_offered_at = ?3"
        " WHERE id = ?4 AND reward_device IS NULL",
        {id, device, now, account});
    return id;
  }
  if (std::get<std::string>(rows[0][2]) != device || !std::holds_alternative<std::string>(rows[0][1]))
    return std::nullopt;
  return std::get<std::string>(rows[0][1]);
}

// Both members are always written, with false and an empty text when there is no offer, so the
// game can read them without testing whether they exist.
void AddReward(json& reply, const std::optional<std::string>& offer) {
  reply[kFirstLoginRewardDue] = offer.has_value();
  reply[kFirstLoginRewardId] = offer.value_or("");
}

// ---- passwords

// A new password and its confirmation, deciphered and within the rules.
Checked<std::string> NewPassword(Database::Statements& sql, const json& body, const char* field,
                                 const char* confirmField) {
  // Refusals come in a fixed order: deciphering, the bounds, then the comparison. A password that
  // breaks a bound is reported as such even when its confirmation differs too. Nothing is written
  // here.
  auto password = DecipheredMember(sql, body, field);
  if (auto* refusal = std::get_if<Refusal>(&password)) return *refusal;
  auto confirm = DecipheredMember(sql, body, confirmField);
  if (auto* refusal = std::get_if<Refusal>(&confirm)) return *refusal;
  const std::string& chosen = std::get<std::string>(password);
  // The upper bound is on bytes, which is what the hashing takes in, and the lower one on UTF-16
  // units. "pässword" is 9 bytes and 8 units and passes the lower bound; "passwör" is 8 bytes but
  // 7 units and does not.
  if (chosen.size() > kMaxPasswordLength)
    return BadField("INVALID_PASSWORD", "The password is too long", field,
                    "The password has at most " + std::to_string(kMaxPasswordLength) + " characters");
  if (Utf16Units(chosen) < kMinPasswordLength)
    return BadField("INVALID_PASSWORD", "The password needs at least 8 characters", field,
                    "The password needs at least " + std::to_string(kMinPasswordLength) + " characters");
  if (chosen != std::get<std::string>(confirm))
    return BadField("PASSWORD_MISMATCH", "The passwords do not match", confirmField, "The passwords do not match");
  return chosen;
}

// Checks a password against the account's within the wrong-password bound:
// nothing when it is right (the count starts again), else the refusal.
std::optional<Refusal> CheckPassword(BackendCall& call, std::int64_t account, const std::string& password,
                                     const char* field, std::int64_t now) {
  const auto rows = call.sql.Execute(
      "SELECT password_hash, password_failures, password_locked_until FROM cv_accounts WHERE id = ?1", {account});
  if (rows.empty()) return BadField("INVALID_CREDENTIALS", kWrongCredentials, field, kWrongCredentials, 401);
  // The lock is tested before the password, so even the right one is refused while it lasts. It
  // ends at the stored second itself, since the test is now < until.
  if (const auto* until = std::get_if<std::int64_t>(&rows[0][2]); until && now < *until)
    return BadField("TOO_MANY_ATTEMPTS", "Too many wrong passwords; please try again later or log in with a code",
                    field,
                    "Too many wrong passwords; please try again in " + std::to_string(kPasswordLockSeconds / 60) +
                        " minutes or log in with a code",
                    429);
  // An overlong password is turned away before the costly hashing but counts as a wrong try like
  // any other.
  if (password.size() > kMaxPasswordLength || !PasswordMatches(password, std::get<std::string>(rows[0][0]))) {
    // The count includes the try being made, so the wrong try that brings it to kPasswordTries
    // sets the lock. The count goes back to 0 at the same moment, which gives a full set of tries
    // once the lock is over. The refusal is the same for that try as for the ones before it; only
    // the next one hears of the lock.
    const std::int64_t failures = std::get<std::int64_t>(rows[0][1]) + 1;
    if (failures >= kPasswordTries)
      call.sql.Execute("UPDATE cv_accounts SET password_failures = 0, password_locked_until = ?1 WHERE id = ?2",
                       {now + kPasswordLockSeconds, account});
    else
      call.sql.Execute("UPDATE cv_accounts SET password_failures = ?1 WHERE id = ?2", {failures, account});
    return BadField("INVALID_CREDENTIALS", kWrongCredentials, field, kWrongCredentials, 401);
  }
  // Wrong tries add up only between two right ones: after a success the account starts again from
  // 0 with no lock.
  call.sql.Execute("UPDATE cv_accounts SET password_failures = 0, password_locked_until = NULL WHERE id = ?1",
                   {account});
  return std::nullopt;
}

// A new password for the account: its other sessions end, the one that
// asked stays.
void ReplacePassword(BackendCall& call, const Context& context, const Session& session, const std::string& password) {
  // Setting a password also lifts a lock, so a player who was locked out and signed in with a code
  // can use the new password at once.
  call.sql.Execute(
      "UPDATE cv_accounts SET password_hash = ?1, password_failures = 0, password_locked_until = NULL WHERE id = ?2",
      {PasswordHash(password, context), session.account});
  // The hash, not the account alone, decides which session stays. Each ended session loses its
  // refresh token as well, since both are in the deleted row.
  call.sql.Execute("DELETE FROM cv_sessions WHERE account = ?1 AND access_hash <> ?2",
                   {session.account, session.accessHash});
}

// The address member is the session's account's own.
std::optional<Refusal> SameAddress(Database::Statements& sql, const json& body, const char* field,
                                   std::int64_t account) {
  // An address of another account and one that is not registered get the same answer, so the route
  // does not tell which addresses exist.
  auto email = EmailMember(sql, body, field);
  if (auto* refusal = std::get_if<Refusal>(&email)) return *refusal;
  const auto found = FindAccount(sql, std::get<std::string>(email));
  if (!found || found->id != account)
    return BadField("EMAIL_MISMATCH", "This is not the e-mail address of your account", field,
                    "This is not the e-mail address of your account");
  return std::nullopt;
}

// Unwraps a Checked value or returns its refusal from the enclosing handler. It expands to several
// statements and declares two names, so it must stand in a braced block, not as the body of a bare
// if, and each name can be used once per scope. It returns a ContentResponse; helpers that return
// a Checked value test for the refusal by hand instead.
#define TAKE(var, expr)                                                           \
  auto var##Checked = (expr);                                                     \
  if (auto* refusal = std::get_if<Refusal>(&var##Checked)) return refusal->reply; \
  auto var = std::move(std::get<0>(var##Checked))

// An account that was registered but never verified answers false, just as an unknown address
// does, because Register would still accept it. The address goes back as it was sent, still
// enciphered.
ContentResponse VerifyPlayer(BackendCall& call, const Context&) {
  TAKE(body, Start(call));
  TAKE(email, EmailMember(call.sql, body, "mailId"));
  const auto account = FindAccount(call.sql, email);
  return JsonReply(200, {{"mailId", body["mailId"]}, {"register", account && account->verified}});
}

ContentResponse Register(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(email, EmailMember(call.sql, body, "emailId"));
  TAKE(password, DecipheredMember(call.sql, body, "password"));
  TAKE(confirm, DecipheredMember(call.sql, body, "confirmPassword"));
  // Checked before anything is hashed or written, so a very long text costs no hashing.
  if (password.size() > kMaxPasswordLength)
    return ErrorReply(400, "INVALID_PASSWORD", "The password is too long", "password",
                      "at most " + std::to_string(kMaxPasswordLength) + " characters");
  if (password != confirm)
    return ErrorReply(400, "PASSWORD_MISMATCH", "The passwords do not match", "confirmPassword",
                      "confirmPassword is the same as password");
  if (const auto source = body.find("source"); source != body.end() && !source->is_string())
    return ErrorReply(400, "BAD_REQUEST", "The request could not be read", "source", "source is a text");

  const std::int64_t now = context.now();
  std::int64_t id = 0;
  // The address decides between three cases: a verified account is refused with 409, an unverified
  // one is taken over under its old id, and an unknown one gets a new row.
  if (const auto account = FindAccount(call.sql, email)) {
    if (account->verified)
      return ErrorReply(409, "DUPLICATE_EMAIL", "An account with this e-mail address already exists", "emailId",
                        "already registered");
    // Registered before and never verified: the new registration replaces it.
    id = account->id;
    // Everything the earlier registration gave out has to go with its password: sessions, web shop
    // tokens and open codes. If they stayed, whoever made that registration could still hold a key
    // to the account once it is verified. Here codes of both kinds are withdrawn, unlike in
    // IssueCode.
    call.sql.Execute("UPDATE cv_accounts SET password_hash = ?1 WHERE id = ?2", {PasswordHash(password, context), id});
    call.sql.Execute("DELETE FROM cv_sessions WHERE account = ?1", {id});
    call.sql.Execute("DELETE FROM cv_webshop_tokens WHERE account = ?1", {id});
    call.sql.Execute("UPDATE cv_codes SET tries_left = ?2 WHERE account = ?1 AND used_at IS NULL", {id, kSuperseded});
  } else {
    call.sql.Execute(
        "INSERT INTO cv_accounts (email_hash, password_hash, email_verified, created_at)"
        " VALUES (?1, ?2, 0, ?3)",
        {EmailHash(call.sql, email), PasswordHash(password, context), now});
    id = call.sql.lastInsertId();
  }
  // The tokens are handed out before the address is verified. They are stored like any others, but
  // SessionOf accepts the access token only after a code has been verified.
  json reply = TokenReply(now, IssueTokens(call.sql, id, now));
  reply["status"] = "SUCCESS";
  reply["CVID"] = std::to_string(id);
  reply["xsolla_access_token"] = NewWebShopToken(call.sql, id, now);
  return JsonReply(200, reply);
}

// The common check of the two code routes: the contact is an e-mail address, it has an account,
// and the account is within its bound. The account need not be verified, as the code is what
// verifies it.
Checked<Account> AccountOfContact(BackendCall& call, const Context& context, const json& body) {
  const auto type = body.find("contactType");
  if (type == body.end() || !type->is_string() || type->get<std::string>() != "EMAIL")
    return BadField("BAD_REQUEST", "Codes are sent by e-mail only", "contactType", "contactType is \"EMAIL\"");
  auto email = EmailMember(call.sql, body, "contactDetail");
  if (auto* refusal = std::get_if<Refusal>(&email)) return *refusal;
  const auto account = FindAccount(call.sql, std::get<std::string>(email));
  if (!account)
    return BadField("USER_NOT_FOUND", "No account has this e-mail address", "contactDetail", "not registered", 404);
  // A bound on the codes an account is sent, so its codes cannot be guessed
  // by asking for new ones without end.
  const auto recent = call.sql.Execute("SELECT COUNT(*) FROM cv_codes WHERE account = ?1 AND created_at > ?2",
                                       {account->id, context.now() - kCodeWindowSeconds});
  // Counts the codes of both kinds, used and withdrawn ones included. The count is read before the
  // new code is added, so exactly kCodesPerWindow codes go out and the next request is refused. A
  // code drops out of the count once it is a full window old.
  if (std::get<std::int64_t>(recent[0][0]) >= kCodesPerWindow)
    return BadField("TOO_MANY_REQUESTS", "Too many codes were sent; please try again later", "contactDetail",
                    "at most " + std::to_string(kCodesPerWindow) + " codes an hour", 429);
  return *account;
}

// Works for verified accounts too; the reply's memberStatus tells the game which it is. The code
// is of the register kind, so a login code sent earlier is not withdrawn by it.
ContentResponse SendOtp(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(account, AccountOfContact(call, context, body));
  const std::string referenceId = IssueCode(call, context, account.id, kRegisterCode);
  return JsonReply(200, {{"timestamp", Millis(context.now())},
                         {"memberStatus", account.verified ? "EXISTING" : "NEW"},
                         {"message", "A code has been sent to your e-mail address"},
                         {"referenceId", referenceId}});
}

ContentResponse SendLoginOtp(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(account, AccountOfContact(call, context, body));
  const std::string referenceId = IssueCode(call, context, account.id, kLoginCode);
  return JsonReply(200, {{"timestamp", Millis(context.now())},
                         {"message", "A code has been sent to your e-mail address"},
                         {"referenceId", referenceId}});
}

struct Verified {
  // The account comes from the code's own row, not from the request, so the caller acts for the
  // account the code was sent to.
  std::int64_t account = 0;
  // Empty when the reward has been applied or belongs to another device.
  std::optional<std::string> reward;
};

// Checks the code of a reference id of either kind; a right one is used up,
// verifies the account's address and offers its reward to this device while
// it is this device's to take.
Checked<Verified> VerifyCode(BackendCall& call, const Context& context, const json& body) {
  // The order of the tests matters. A used code is named as used first, and the superseded mark of
  // -1 has to be tested before the test for no tries left, which it would also meet. Only a code
  // that is unused, current and in time gets compared, so only then does a wrong entry cost a try.
  auto code = DecipheredMember(call.sql, body, "otp");
  if (auto* refusal = std::get_if<Refusal>(&code)) return *refusal;
  auto reference = TextMember(body, "referenceId");
  if (auto* refusal = std::get_if<Refusal>(&reference)) return *refusal;
  const std::string& referenceId = std::get<std::string>(reference);
  const auto rows = call.sql.Execute(
      "SELECT account, code_hash, expires_at, tries_left, used_at FROM cv_codes WHERE reference_id = ?1",
      {referenceId});
  if (rows.empty())
    return BadField("INVALID_REFERENCE", "This code is not valid; please ask for a new one", "referenceId",
                    "unknown reference id");
  const std::int64_t now = context.now();
  const std::int64_t account = std::get<std::int64_t>(rows[0][0]);
  if (!std::holds_alternative<std::monostate>(rows[0][4]))
    return BadField("OTP_ALREADY_USED", "This code has been used; please ask for a new one", "otp", "already used");
  if (std::get<std::int64_t>(rows[0][3]) == kSuperseded)
    return BadField("OTP_EXPIRED", "A newer code has been sent; please enter that one", "otp", "superseded");
  if (std::get<std::int64_t>(rows[0][3]) <= 0)
    return BadField("OTP_ATTEMPTS_EXCEEDED", "Too many wrong tries; please ask for a new code", "otp", "no tries left");
  // A code still works in the second it expires; it is refused from the next one on.
  if (now > std::get<std::int64_t>(rows[0][2]))
    return BadField("OTP_EXPIRED", "This code has expired; please ask for a new one", "otp", "expired");
  if (!SameDigest(CodeHash(referenceId, std::get<std::string>(code)), std::get<std::string>(rows[0][1]))) {
    // Counts down from kCodeTries. At 1 the right code is still accepted; a wrong one brings it to
    // 0, and from then on the right code is refused as well.
    call.sql.Execute("UPDATE cv_codes SET tries_left = tries_left - 1 WHERE reference_id = ?1", {referenceId});
    return BadField("INVALID_OTP", "The code is not right", "otp", "wrong code");
  }
  // Marking the code as used stops a second sign-in with it. The row stays, because RefreshToken
  // accepts its reference id as proof that the refresh belongs to the account.
  call.sql.Execute("UPDATE cv_codes SET used_at = ?1 WHERE reference_id = ?2", {now, referenceId});
  call.sql.Execute("UPDATE cv_accounts SET email_verified = 1 WHERE id = ?1", {account});
  return Verified{account, OfferReward(call, account, now)};
}

ContentResponse VerifyOtp(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  // Verifies the address but signs nobody in: no tokens are issued on this route, only the state
  // of the reward is reported.
  TAKE(verified, VerifyCode(call, context, body));
  json reply{{"timestamp", Millis(context.now())}, {"message", "The code is verified"}, {"status", "SUCCESS"}};
  AddReward(reply, verified.reward);
  return JsonReply(200, reply);
}

ContentResponse VerifyLoginOtp(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(verified, VerifyCode(call, context, body));
  const std::int64_t now = context.now();
  // The time is passed twice: as the moment of issue and as the moment a code was verified. The
  // second is what allows UpdateUser to set a password without the current one for a while.
  json reply = SignedInReply(now, IssueTokens(call.sql, verified.account, now, now), std::to_string(verified.account));
  reply["profileCompleted"] = "1";
  reply["xsolla_access_token"] = NewWebShopToken(call.sql, verified.account, now);
  AddReward(reply, verified.reward);
  return JsonReply(200, reply);
}

ContentResponse LoginWithPassword(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(email, EmailMember(call.sql, body, "emailId"));
  TAKE(password, DecipheredMember(call.sql, body, "password"));
  const std::int64_t now = context.now();
  const auto account = FindAccount(call.sql, email);
  // An unknown or unverified address answers as a wrong password does.
  if (!account || !account->verified)
    return ErrorReply(401, "INVALID_CREDENTIALS", kWrongCredentials, "password", kWrongCredentials);
  // Reached only for a verified account, so wrong tries are counted only on accounts that can sign
  // in this way. Tokens are issued after it, never for a refused password.
  if (auto refusal = CheckPassword(call, account->id, password, "password", now)) return refusal->reply;
  const Tokens tokens = IssueTokens(call.sql, account->id, now);
  // This sign-in's reference, which the token refresh names.
  const std::string referenceId = RandomHex(16);
  // A sign-in by password has no code whose reference could be named later, so it gets a reference
  // of its own. Without this row RefreshToken would refuse the session's refresh.
  call.sql.Execute("INSERT INTO cv_sign_ins (reference_id, account, created_at) VALUES (?1, ?2, ?3)",
                   {referenceId, account->id, now});
  const std::string id = std::to_string(account->id);
  json reply = SignedInReply(now, tokens, id);
  reply["profileCompleted"] = 1;
  reply["customer_id"] = id;
  reply["referenceId"] = referenceId;
  reply["xsolla_access_token"] = NewWebShopToken(call.sql, account->id, now);
  AddReward(reply, OfferReward(call, account->id, now));
  return JsonReply(200, reply);
}

ContentResponse ChangePassword(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(session, Authorized(call, context));
  TAKE(cvId, TextMember(body, "cVId"));
  // The id must come as a text and match the session's account. It selects nothing: the account
  // worked on is the session's in any case.
  if (cvId != std::to_string(session.account))
    return ErrorReply(400, "ACCOUNT_MISMATCH", "This is not your account", "cVId", "This is not your account");
  if (auto refusal = SameAddress(call.sql, body, "email", session.account)) return refusal->reply;
  TAKE(current, DecipheredMember(call.sql, body, "currentPassword"));
  // The new password is checked before the current one is tried, so a new password that is too
  // short or mistyped does not use up one of the account's tries.
  TAKE(chosen, NewPassword(call.sql, body, "newPassword", "confirmPassword"));
  const std::int64_t now = context.now();
  if (auto refusal = CheckPassword(call, session.account, current, "currentPassword", now)) return refusal->reply;
  ReplacePassword(call, context, session, chosen);
  return JsonReply(200, {{"timestamp", Millis(now)}, {"message", "Your password has been changed"}});
}

ContentResponse UpdateUser(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(session, Authorized(call, context));
  if (auto refusal = SameAddress(call.sql, body, "emailId", session.account)) return refusal->reply;
  // These members are optional: an absent one passes. One that is present must have the right
  // type, and null is a type of its own, so an explicit null is refused.
  const auto wrongType = [&](const char* member, json::value_t type) {
    const auto found = body.find(member);
    return found != body.end() && found->type() != type;
  };
  for (const auto& [member, type] :
       {std::pair{"isEmailVerified", json::value_t::boolean}, std::pair{"source", json::value_t::string},
        std::pair{"PlayfabBean", json::value_t::object}})
    if (wrongType(member, type))
      return ErrorReply(400, "BAD_REQUEST", "The request could not be read", member, "not of its type");
  TAKE(chosen, NewPassword(call.sql, body, "password", "confirmPassword"));
  const std::int64_t now = context.now();
  // Stands in for the current password, which this route does not ask for. A session from a
  // password sign-in has no code time and is always refused; one from a code passes up to and
  // including kRecentCodeSeconds after it. Refreshing the tokens does not extend this, as the
  // original time is carried over.
  if (!session.codeVerifiedAt || now - *session.codeVerifiedAt > kRecentCodeSeconds)
    return ErrorReply(403, "REAUTHENTICATION_REQUIRED", kReauthenticate, "Authorization", kReauthenticate);
  ReplacePassword(call, context, session, chosen);
  return JsonReply(200, {{"message", "Your password has been set"}, {"timestamp", Millis(now)}});
}

ContentResponse ClaimFirstLoginReward(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(session, Authorized(call, context));
  const std::int64_t now = context.now();
  json reply{{"timestamp", Millis(now)}};
  // Makes the offer if no device holds it yet, so a signed-in game can ask again for a reward it
  // missed in the sign-in's reply and get the same id.
  AddReward(reply, OfferReward(call, session.account, now));
  return JsonReply(200, reply);
}

ContentResponse FirstLoginRewardApplied(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(session, Authorized(call, context));
  TAKE(rewardId, TextMember(body, kFirstLoginRewardId));
  const std::int64_t now = context.now();
  // Matches only when the account, the reward id and the device all fit and nothing has been
  // reported yet, so the first time of application is never overwritten.
  call.sql.Execute(
      "UPDATE cv_accounts SET reward_given_at = ?1"
      " WHERE id = ?2 AND reward_id = ?3 AND reward_device = ?4 AND reward_given_at IS NULL",
      {now, session.account, rewardId, DeviceOf(call)});
  // A report made twice is answered as the first was.
  const bool applied = !call.sql
                            .Execute(
                                "SELECT 1 FROM cv_accounts WHERE id = ?1 AND reward_id = ?2 AND reward_device = ?3"
                                " AND reward_given_at IS NOT NULL",
                                {session.account, rewardId, DeviceOf(call)})
                            .empty();
  return JsonReply(200, {{"timestamp", Millis(now)},
                         {"applied", applied},
                         {"message", applied ? "The reward is applied" : "This device holds no such reward"}});
}

// Trades a refresh token for a new pair, and each refresh token works once. The access token is
// not asked for, as it may have expired long ago.
ContentResponse RefreshToken(BackendCall& call, const Context& context) {
  TAKE(body, Start(call));
  TAKE(referenceId, TextMember(body, "referenceId"));
  TAKE(refreshToken, TextMember(body, "refreshToken"));
  const std::int64_t now = context.now();
  const std::string hash = engine::crypto::Sha256Hex(refreshToken);
  const auto rows = call.sql.Execute(
      "SELECT account, refresh_expires_at, code_verified_at FROM cv_sessions WHERE refresh_hash = ?1", {hash});
  if (rows.empty())
    return ErrorReply(401, "INVALID_REFRESH_TOKEN", "Please log in again", "refreshToken", "not a live refresh token");
  const std::int64_t account = std::get<std::int64_t>(rows[0][0]);
  if (now > std::get<std::int64_t>(rows[0][1])) {
    // An expired session is removed when someone tries to use it, so a second try with the same
    // token is answered as unknown.
    call.sql.Execute("DELETE FROM cv_sessions WHERE refresh_hash = ?1", {hash});
    return ErrorReply(401, "REFRESH_TOKEN_EXPIRED", "Please log in again", "refreshToken", "expired");
  }
  // The reference may come from a code or from a password sign-in, so both tables are searched.
  // The account is part of both conditions, so a reference that belongs to someone else does not
  // help. A refusal here leaves the session in place.
  if (call.sql
          .Execute("SELECT 1 FROM cv_codes WHERE reference_id = ?1 AND account = ?2"
                   " UNION ALL SELECT 1 FROM cv_sign_ins WHERE reference_id = ?1 AND account = ?2",
                   {referenceId, account})
          .empty())
    return ErrorReply(401, "INVALID_REFERENCE", "Please log in again", "referenceId", "not this account's");
  std::optional<std::int64_t> codeVerifiedAt;
  // Keeps the time of the original code instead of setting a new one; otherwise a session could
  // stay recent for UpdateUser just by being refreshed.
  if (const auto* at = std::get_if<std::int64_t>(&rows[0][2])) codeVerifiedAt = *at;
  // Removes the old row first, which ends the old access token too, even if it had time left. The
  // new pair goes into a row of its own.
  call.sql.Execute("DELETE FROM cv_sessions WHERE refresh_hash = ?1", {hash});
  return JsonReply(200, TokenReply(now, IssueTokens(call.sql, account, now, codeVerifiedAt)));
}

#undef TAKE

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Runs at the start and asks for both secrets by name, so neither is asked for the first time in
// the middle of a request.
void MakeSecrets(Database::Statements& sql, const std::string&, const std::string&, std::vector<std::string>&) {
  SecretsFor(sql, kAccountCipher);
  SecretsFor(sql, kEmailHashPurpose);
}

}  // namespace

ContentResponse ErrorReply(int status, const std::string& errorType, const std::string& message,
                           const std::string& field, const std::string& description) {
  // The details are always an array: empty when no field is named, otherwise with one entry.
  nlohmann::json details = nlohmann::json::array();
  if (!field.empty()) details.push_back({{"field", field}, {"description", description}});
  // Uses the machine's clock, not the one in the Context, which is not passed in here. A clock
  // given in the Settings therefore does not show in the timestamps of error replies.
  return JsonReply(status, {{"timestamp", Millis(SystemSeconds())},
                            {"message", message},
                            {"errorType", errorType},
                            {"errorDetails", details}});
}

std::int64_t Millis(std::int64_t unixSeconds) { return unixSeconds * 1000; }

void SetOneTimeCodeHook(std::function<void(const std::string& referenceId, const std::string& code)> hook) {
  Outbox().SetHook(std::move(hook));
}

// Finds unverified accounts as well; the id comes back as decimal text, the form in which replies
// carry it. The address may be given in any letter case and with spaces around it, as EmailHash
// normalises it.
std::optional<std::string> AccountIdForEmail(Database::Statements& sql, const std::string& email) {
  const auto account = FindAccount(sql, email);
  if (!account) return std::nullopt;
  return std::to_string(account->id);
}

std::optional<std::string> AccountIdForEmail(Backend& backend, const std::string& email) {
  std::optional<std::string> id;
  // Runs the lookup in a database call of its own, for callers that have no Statements at hand.
  // The result leaves through the captured variable, since the callback's return value is taken by
  // Run.
  backend.database().Run([&](Database::Statements& sql) {
    id = AccountIdForEmail(sql, email);
    return false;
  });
  return id;
}

// Lets other code accept this module's access tokens without seeing the Session. An empty result
// covers a missing, unknown or expired token and an unverified account.
std::optional<std::string> AccountForAccessToken(Database::Statements& sql, const std::string& authorization,
                                                 std::int64_t nowUnixSeconds) {
  const std::string token = BearerToken(authorization);
  if (token.empty()) return std::nullopt;
  const auto rows = sql.Execute(
      "SELECT s.account FROM cv_sessions s JOIN cv_accounts a ON a.id = s.account"
      " WHERE s.access_hash = ?1 AND s.access_expires_at >= ?2 AND a.email_verified = 1",
      {engine::crypto::Sha256Hex(token), nowUnixSeconds});
  if (rows.empty()) return std::nullopt;
  return std::to_string(std::get<std::int64_t>(rows[0][0]));
}

std::string IssueWebShopToken(Database::Statements& sql, const std::string& accountId, std::int64_t nowUnixSeconds) {
  // The id is the decimal text that AccountIdForEmail gives. stoll throws for a text that does not
  // begin with a number or does not fit.
  return NewWebShopToken(sql, std::stoll(accountId), nowUnixSeconds);
}

void FillServedRecord(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries) {
  // Entries without this key are left untouched; the record is filled in, not created. The call
  // below picks the overload with the longer argument list and hands it the same secrets that
  // DecipheredMember uses.
  if (!entries.contains(kRemoteConfigKey)) return;
  cvaccounts::FillServedRecord(entries, kRemoteConfigKey, {"isActive", "isRewardEnabled"}, "hostUrl", baseUrl,
                               SecretsFor(sql, kAccountCipher));
}

BackendModule Module(Settings settings) {
  auto context = std::make_shared<Context>();
  // The Context must have a clock, as the handlers call it without a test, so the machine's is
  // used when the Settings give none. A count of iterations that is not positive leaves the
  // default.
  context->now = settings.nowUnixSeconds ? std::move(settings.nowUnixSeconds) : &SystemSeconds;
  if (settings.passwordIterations > 0) context->passwordIterations = settings.passwordIterations;
  // Every route is a public POST with a JSON body: the back end's own player session plays no
  // part, and the handlers check the account's token where one is needed. Each route's callable
  // shares the Context and so keeps it alive.
  auto route = [context](const char* path, ContentResponse (*handler)(BackendCall&, const Context&)) {
    return BackendRoute{"POST",
                        path,
                        Access::Public,
                        Body::Json,
                        [context, handler](BackendCall& call) { return handler(call, *context); },
                        &UnreadableBody};
  };
  // The schema is a list of numbered steps. The second step only adds to the tables of the first,
  // so accounts made before it keep their rows, with no failures counted and no reward device. The
  // sequence is set to 100000 before any account exists, which makes the first account's id
  // 100001.
  BackendModule module{
      "cvaccounts",
      {route(kVerifyPlayerPath, &VerifyPlayer), route(kRegisterPath, &Register), route(kSendOtpPath, &SendOtp),
       route(kSendLoginOtpPath, &SendLoginOtp), route(kVerifyOtpPath, &VerifyOtp),
       route(kVerifyLoginOtpPath, &VerifyLoginOtp), route(kRefreshTokenPath, &RefreshToken),
       route(kLoginPath, &LoginWithPassword), route(kChangePasswordPath, &ChangePassword),
       route(kUpdateUserPath, &UpdateUser), route(kFirstLoginRewardPath, &ClaimFirstLoginReward),
       route(kFirstLoginRewardAppliedPath, &FirstLoginRewardApplied)},
      {{1,
        "CREATE TABLE cv_cipher_secrets (purpose TEXT PRIMARY KEY NOT NULL, cipher_key TEXT NOT NULL,"
        " cipher_vector TEXT NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE cv_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email_hash TEXT NOT NULL UNIQUE,"
        " password_hash TEXT NOT NULL, email_verified INTEGER NOT NULL DEFAULT 0, reward_given_at INTEGER,"
        " created_at INTEGER NOT NULL);"
        "INSERT INTO sqlite_sequence (name, seq) VALUES ('cv_accounts', 100000);"
        "CREATE TABLE cv_codes (reference_id TEXT PRIMARY KEY NOT NULL,"
        " account INTEGER NOT NULL REFERENCES cv_accounts (id), kind TEXT NOT NULL, code_hash TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL, tries_left INTEGER NOT NULL, used_at INTEGER, created_at INTEGER NOT NULL)"
        " WITHOUT ROWID;"
        "CREATE INDEX cv_codes_account ON cv_codes (account, kind);"
        "CREATE TABLE cv_sessions (access_hash TEXT PRIMARY KEY NOT NULL, refresh_hash TEXT NOT NULL UNIQUE,"
        " account INTEGER NOT NULL REFERENCES cv_accounts (id), access_expires_at INTEGER NOT NULL,"
        " refresh_expires_at INTEGER NOT NULL, created_at INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE cv_webshop_tokens (token_hash TEXT PRIMARY KEY NOT NULL,"
        " account INTEGER NOT NULL REFERENCES cv_accounts (id), created_at INTEGER NOT NULL) WITHOUT ROWID"},
       // The password sign-in and its bound, the sessions' codes, and the
       // first-login reward offered to one device until it reports it
       // applied (reward_given_at, which the first schema set at the offer:
       // its rows stay given).
       {2,
        "ALTER TABLE cv_accounts ADD COLUMN password_failures INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE cv_accounts ADD COLUMN password_locked_until INTEGER;"
        "ALTER TABLE cv_accounts ADD COLUMN reward_id TEXT;"
        "ALTER TABLE cv_accounts ADD COLUMN reward_device TEXT;"
        "ALTER TABLE cv_accounts ADD COLUMN reward_offered_at INTEGER;"
        "ALTER TABLE cv_sessions ADD COLUMN code_verified_at INTEGER;"
        "CREATE TABLE cv_sign_ins (reference_id TEXT PRIMARY KEY NOT NULL,"
        " account INTEGER NOT NULL REFERENCES cv_accounts (id), created_at INTEGER NOT NULL) WITHOUT ROWID"}}};
  // Set apart from the braces above, which end with the schema steps.
  module.onStart = &MakeSecrets;
  return module;
}

}  // namespace platform::backend::cvaccounts

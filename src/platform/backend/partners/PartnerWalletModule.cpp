/*
 * Runs a small wallet service over SQL tables: it opens sessions, links a mobile number by
 * one-time code, pays reward events, and reports or withdraws the balance. Module builds one
 * shared Context and binds it to the route handlers, which keep their lasting state in the tables.
 * OpenSession must come first for a player, since it creates the user row and the access token
 * that the other wallet handlers look up through UserOf. SendCode then stores a hashed code that
 * VerifyOtp checks before it links the number, and Withdraw refuses to pay without that link.
 * Money exists only as ledger entries: ClaimReward adds credits, Withdraw adds a debit, and
 * BalanceOf sums them.
 */
#include "platform/backend/partners/PartnerWalletModule.h"

#include <openssl/crypto.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/partners/WalletLedger.h"

namespace platform::backend::partners {
namespace {

using nlohmann::json;

// Dividing Unix seconds by this gives a UTC day number, so days change at midnight UTC and not at
// the player's local midnight: 1700000000 / 86400 is day 19675.
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
// The authCode of a code a newer one ended.
constexpr std::int64_t kSuperseded = -1;

// The outbox is made on first use and shared by the whole process, so a hook set through
// SetOneTimeCodeHook sees the codes of every module instance in it.
OneTimeCodeOutbox& Outbox() {
  static OneTimeCodeOutbox outbox("partners");
  return outbox;
}

// Module fills this once and the handlers share it as const. Its clock is set even when the
// settings give none, so handlers call now() without testing it.
struct Context {
  std::function<std::int64_t()> now;
  Settings settings;
};

ContentResponse Refuse(int status, const std::string& code, const std::string& message) {
  return JsonReply(status, {{"message", message}, {"code", code}});
}

// Works in UTC, which is what the literal Z in the format promises; 0 gives
// "1970-01-01T00:00:00Z". gmtime_r writes to the caller's struct, so concurrent calls share no
// buffer.
std::string IsoTime(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, but it needs two buffers
// of equal length, hence the size test before it. An empty first value matches nothing, not even
// an empty second one, so blank credentials can never open a session.
bool SameSecret(const std::string& a, const std::string& b) {
  return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// SQL NULL and values of other types read as an empty string. Callers rely on this: a NULL phone
// becomes "", which means that no number is linked.
std::string Text(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}
// NULL reads as 0 here, so a caller that must tell NULL from a stored 0 has to test for
// std::monostate itself, as VerifyOtp does for used_at.
std::int64_t Int(const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return 0;
}

// Passes the service's clock, so that a clock set in the settings also governs when tokens end.
std::optional<std::string> UserOf(BackendCall& call, const Context& context) {
  return WalletUserOf(call, context.now());
}

ContentResponse Unauthorized() { return Refuse(401, "UNAUTHORIZED", "The wallet session is missing or has ended"); }

// A day the back end saw the player (the service's clock).
void NoteDay(BackendCall& call, const std::string& user, std::int64_t now) {
  // The primary key (user_id, day) together with OR IGNORE keeps one row per player and day, so
  // ten sessions on one day still count as one day in DaysSeen.
  call.sql.Execute("INSERT OR IGNORE INTO wallet_days (user_id, day) VALUES (?1, ?2)", {user, now / kDaySeconds});
}

// The days on which the back end saw the player's wallet (a session opened,
// a reward claimed), by the service's clock.
std::int64_t DaysSeen(BackendCall& call, const std::string& user) {
  const auto rows = call.sql.Execute("SELECT COUNT(*) FROM wallet_days WHERE user_id = ?1", {user});
  return rows.empty() ? 0 : Int(rows[0][0]);
}

// The column name is joined into the statement because SQL parameters can stand for values only,
// not for names. Pass nothing but a column name fixed in the code.
std::string MadeCredentialsId(Database::Statements& sql, const char* column) {
  const auto rows = sql.Execute(std::string("SELECT ") + column + " FROM wallet_client WHERE id = 1");
  return rows.empty() ? std::string() : Text(rows[0][0]);
}

// The session record of the service for the user, with a new access token.
json OpenSession(BackendCall& call, const Context& context, const std::string& user) {
  // Read once, so that the user's creation time, the token's expiry and the noted day all come
  // from the same moment.
  const std::int64_t now = context.now();
  // In SQL, joining with NULL gives NULL, so a user without a linked number yields NULL here and
  // an empty phone below, never a dialling code on its own.
  auto rows = call.sql.Execute(
      "SELECT wallet_address, country || phone, created_at FROM wallet_users WHERE user_id = ?1", {user});
  if (rows.empty()) {
    // The first session creates the wallet. Its address is drawn at random once and then read from
    // the table, so later sessions report the same one.
    call.sql.Execute("INSERT INTO wallet_users (user_id, wallet_address, phone, created_at) VALUES (?1, ?2, NULL, ?3)",
                     {user, "0x" + RandomHex(20), now});
    // Reading the row back lets new and existing users share the code below, which takes rows[0]
    // without a further test.
    rows = call.sql.Execute("SELECT wallet_address, country || phone, created_at FROM wallet_users WHERE user_id = ?1",
                            {user});
  }
  const std::string wallet = Text(rows[0][0]);
  // The linked number with its dialling code ("+919876543210"), empty
  // before one is linked.
  const std::string phone = Text(rows[0][1]);
  const std::string access = RandomHex(32);
  const std::string refresh = RandomHex(32);
  // Only the hash of the access token is stored; the token itself leaves in the reply and cannot
  // be read back from the table. Earlier sessions of the user are not touched, so several tokens
  // can be live at once, each until its own expiry.
  call.sql.Execute("INSERT INTO wallet_sessions (token_hash, user_id, expires_at) VALUES (?1, ?2, ?3)",
                   {engine::crypto::Sha256Hex(access), user, now + kAccessTokenSeconds});
  NoteDay(call, user, now);
  // is_new_user means that no number is linked yet, not that the user row was just made: a player
  // who returns without having linked a number is still reported as new.
  return {{"user_id", user},
          {"name", ""},
          {"username", ""},
          {"email", ""},
          {"device_id", ""},
          {"phonenumber", phone},
          {"level", 0},
          {"rank", 0},
          {"date_joined", IsoTime(Int(rows[0][2]))},
          {"playertag", ""},
          {"location", ""},
          {"location_name", ""},
          {"device_model", ""},
          {"screen_height", ""},
          {"screen_width", ""},
          {"os_name", ""},
          {"os_version", ""},
          {"browser_name", ""},
          {"ridove_id", user},
          {"ridove_wallet_address", wallet},
          {"third_party_client_id", ClientCredentialsOf(call.sql, context.settings).id},
          {"third_party_client_name", "Tarvello"},
          {"namespaced_third_party_user_id", "tarvello:" + user},
          {"wallet_address", wallet},
          {"is_new_user", phone.empty()},
          {"access_token", access},
          {"refresh_token", refresh},
          {"linked_phone", phone}};
}

// Checks the client's credentials before it looks at the body, so a caller with wrong ones gets
// 401 whatever user_id it sent.
ContentResponse PartnerSession(BackendCall& call, const Context& context) {
  const ClientCredentials expected = ClientCredentialsOf(call.sql, context.settings);
  if (!SameSecret(call.request.Header(kClientIdHeader), expected.id) ||
      !SameSecret(call.request.Header(kClientSecretHeader), expected.secret))
    return Refuse(401, "INVALID_CLIENT", "The client is not known");
  const json& user = call.json["user_id"];
  // The order of the tests matters: get<std::string>() throws on a value that is not a string, so
  // the type is tested first. The limit of 128 counts bytes, not characters.
  if (!user.is_string() || user.get<std::string>().empty() || user.get<std::string>().size() > 128)
    return Refuse(400, "INVALID_USER", "user_id is required");
  return JsonReply(200, OpenSession(call, context, user.get<std::string>()));
}

// The game's own route: the back end, as the game's client, opens the
// partner session of its player and hands back only what the game keeps.
ContentResponse MintSession(BackendCall& call, const Context& context) {
  // No client credentials are compared here, because the route is registered for a logged-in
  // player and takes the id from call.player. That id becomes the wallet's user_id, so a partner
  // session opened with the same id reaches the same wallet.
  const json session = OpenSession(call, context, call.player);
  if (call.log) call.log("[partners] wallet session opened for a player");
  return JsonReply(200, {{"access_token", session["access_token"]},
                         {"linked_phone", session["linked_phone"]},
                         {"is_new_user", session["is_new_user"]}});
}

// An Indian mobile number: ten digits, the first 6 to 9.
bool IsMobileNumber(const std::string& number) {
  // The length is tested first, so number[0] is read only from a string of ten characters.
  if (number.size() != 10 || number[0] < '6' || number[0] > '9') return false;
  // std::isdigit is undefined for negative values, which a plain char can hold for bytes above
  // 127; the cast prevents that.
  for (char c : number)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "+91", "91" and an empty code name the one country the wallet serves.
std::optional<std::string> CountryOf(const json& body) {
  const json& code = body["countryCode"];
  if (code.is_null()) return "+91";
  // A whole number is turned into its digits, so 91 and "91" are treated alike.
  std::string text = code.is_string() ? code.get<std::string>() : code.is_number_integer() ? code.dump() : "";
  // Only one leading plus is dropped: "+91" becomes "91" and passes, while "+44" becomes "44" and
  // is refused, as is "++91".
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  if (text.empty() || text == "91") return "+91";
  return std::nullopt;
}

// Draws until the value falls below the limit, then takes it modulo 1000000. A 32-bit value can
// reach 4294967295; without the limit the codes 000000 to 967295 would come up slightly more often
// than the rest. Zeros are put in front so that the code always has six digits: 1234000042 leaves
// 42 and gives "000042".
std::string NewCode() {
  for (;;) {
    const std::string hex = RandomHex(4);
    const std::uint32_t value = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    constexpr std::uint32_t kLimit = 4294000000u;  // a multiple of 1000000
    if (value >= kLimit) continue;
    const std::string code = std::to_string(value % 1000000);
    return std::string(6 - code.size(), '0') + code;
  }
}

// The result lies between 100000000 and 999999999, so it always has nine digits and never collides
// with kSuperseded, which is a mark for tries_left and not an id.
std::int64_t NewAuthCode() {
  const std::string hex = RandomHex(4);
  return 100000000 + static_cast<std::int64_t>(std::stoul(hex, nullptr, 16) % 900000000u);
}

// Sends (to the outbox) a new code for the number; the user's older codes
// stop working. The reply of register and resend.
ContentResponse SendCode(BackendCall& call, const Context& context, const std::string& user, const std::string& phone,
                         const std::string& country) {
  const std::int64_t now = context.now();
  // One query counts the codes of the last hour twice: those of this account, whatever the number,
  // and those to this number, whatever the account. Superseded and used codes count too, so rows
  // of wallet_codes must stay for at least the length of the window or the limits stop holding.
  const auto sent = call.sql.Execute(
      "SELECT (SELECT COUNT(*) FROM wallet_codes WHERE user_id = ?1 AND created_at > ?3),"
      " (SELECT COUNT(*) FROM wallet_codes WHERE phone = ?2 AND created_at > ?3)",
      {user, phone, now - kCodeWindowSeconds});
  // The new code is not in the counts yet, so >= lets five through and refuses the sixth. Refusing
  // here, before the update below, leaves the user's current code working.
  if (Int(sent[0][0]) >= kCodesPerWindow || Int(sent[0][1]) >= kCodesPerWindow)
    return Refuse(429, "TOO_MANY_REQUESTS", "Too many codes were sent; please try again later");
  // Must run before the insert, or it would end the new code as well. It marks all unused codes of
  // the user, also those sent to another number. The mark is below zero, so VerifyOtp turns them
  // down with the same test that catches used-up tries, and the rows remain for the counts above.
  call.sql.Execute("UPDATE wallet_codes SET tries_left = ?2 WHERE user_id = ?1 AND used_at IS NULL",
                   {user, kSuperseded});
  const std::int64_t authCode = NewAuthCode();
  const std::string salt = RandomHex(16);
  const std::string code = NewCode();
  // The hash covers the salt, a newline and the code. VerifyOtp rebuilds exactly this text, so a
  // change to the form here has to be made there too, and it would break the codes still open.
  call.sql.Execute(
      "INSERT INTO wallet_codes (auth_code, user_id, phone, country, code_hash, salt, expires_at, tries_left,"
      " created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
      {authCode, user, phone, country, engine::crypto::Sha256Hex(salt + "\n" + code), salt, now + kCodeSeconds,
       std::int64_t{kCodeTries}, now});
  // The code leaves in clear only here; the reply carries just the authCode, which the player must
  // send back together with the code.
  Outbox().Deliver(std::to_string(authCode), code, call);
  // Looks at the number already linked to the account, not at the one being registered, so a user
  // who changes numbers is not reported as new.
  const auto linked = call.sql.Execute("SELECT phone FROM wallet_users WHERE user_id = ?1", {user});
  const bool isNewUser = linked.empty() || Text(linked[0][0]).empty();
  return JsonReply(200, {{"authCode", std::to_string(authCode)}, {"isNewUser", isNewUser}});
}

// The number of a register, resend or verify body, or the refusal.
std::optional<std::pair<std::string, std::string>> NumberOf(const json& body) {
  // On success the pair holds the ten digits first and the dialling code second, the order in
  // which callers pass them on. A bad number and a country that is not served both give nullopt,
  // and so the same refusal.
  const json& number = body["phone_number"];
  if (!number.is_string() || !IsMobileNumber(number.get<std::string>())) return std::nullopt;
  std::optional<std::string> country = CountryOf(body);
  if (!country) return std::nullopt;
  return std::make_pair(number.get<std::string>(), *country);
}

ContentResponse BadNumber() { return Refuse(400, "INVALID_PHONE_NUMBER", "The mobile number is not valid"); }

ContentResponse RegisterOtp(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  const auto number = NumberOf(call.json);
  if (!number) return BadNumber();
  return SendCode(call, context, *user, number->first, number->second);
}

ContentResponse ResendOtp(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  const auto number = NumberOf(call.json);
  if (!number) return BadNumber();
  // The open registration is any unused code to this number within the last hour, even one that
  // has expired or been superseded. A player whose ten minutes ran out can therefore still ask
  // again, up to an hour after the last code, and the new code counts towards the same limits as
  // in register.
  const auto open = call.sql.Execute(
      "SELECT 1 FROM wallet_codes WHERE user_id = ?1 AND phone = ?2 AND used_at IS NULL AND created_at > ?3",
      {*user, number->first, context.now() - kCodeWindowSeconds});
  if (open.empty()) return Refuse(404, "OTP_NOT_FOUND", "Please ask for a code first");
  return SendCode(call, context, *user, number->first, number->second);
}

// "otp" as text of six digits, or a whole number of at most six digits
// (whose leading zeros a number cannot carry).
std::optional<std::string> CodeOf(const json& otp) {
  // Stays empty for other JSON types and for negative numbers, which the length test below then
  // refuses.
  std::string text;
  if (otp.is_string()) {
    text = otp.get<std::string>();
  } else if (otp.is_number_unsigned() || (otp.is_number_integer() && otp.get<std::int64_t>() >= 0)) {
    text = std::to_string(otp.get<std::int64_t>());
    // Must come before the padding: with seven digits, 6 - text.size() would wrap round to a huge
    // unsigned count. Shorter numbers get their zeros back, so 42 becomes "000042".
    if (text.size() > 6) return std::nullopt;
    text = std::string(6 - text.size(), '0') + text;
  }
  if (text.size() != 6) return std::nullopt;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return text;
}

// Takes the authCode as a number or as the text that SendCode replies with. Eighteen digits always
// fit in 64 bits, whose largest value has nineteen, and the digits are checked first, so
// std::stoll cannot throw.
std::optional<std::int64_t> AuthCodeOf(const json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.empty() || text.size() > 18) return std::nullopt;
    for (char c : text)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoll(text);
  }
  return std::nullopt;
}

// Goes from the cheapest refusal to the costliest: session, number, form of the codes, then state,
// expiry and hash of the stored code. Only a request that passes all of them reaches the two
// updates that spend the code and link the number.
ContentResponse VerifyOtp(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  const auto number = NumberOf(call.json);
  if (!number) return BadNumber();
  const std::optional<std::int64_t> authCode = AuthCodeOf(call.json["authCode"]);
  const std::optional<std::string> code = CodeOf(call.json["otp"]);
  if (!authCode || !code) return Refuse(400, "INVALID_OTP", "The code is not right");
  const std::int64_t now = context.now();
  // The authCode alone is not enough: the row must also belong to this user and this number, so a
  // code sent to one number cannot link another.
  const auto rows = call.sql.Execute(
      "SELECT code_hash, salt, expires_at, tries_left, used_at FROM wallet_codes"
      " WHERE auth_code = ?1 AND user_id = ?2 AND phone = ?3",
      {*authCode, *user, number->first});
  // An unknown, used, superseded or worn-out code gets the same answer, so the reply does not tell
  // which it was. used_at is tested for NULL itself, since Int would turn NULL into 0.
  if (rows.empty() || !std::holds_alternative<std::monostate>(rows[0][4]) || Int(rows[0][3]) <= 0)
    return Refuse(400, "OTP_INVALIDATED", "This code no longer works; please ask for a new one");
  // The moment of expiry already counts as too late: a code made at 1000 expires at 1600, works at
  // 1599 and is refused at 1600.
  if (Int(rows[0][2]) <= now) return Refuse(400, "OTP_EXPIRED", "The code has expired; please ask for a new one");
  // Five wrong tries take tries_left from 5 to 0. After that the test above refuses even the right
  // code, and the player needs a new one.
  if (!SameSecret(engine::crypto::Sha256Hex(Text(rows[0][1]) + "\n" + *code), Text(rows[0][0]))) {
    call.sql.Execute("UPDATE wallet_codes SET tries_left = tries_left - 1 WHERE auth_code = ?1", {*authCode});
    // The wrong try counts although the request is refused.
    return Refuse(400, "INVALID_OTP", "The code is not right");
  }
  // Comes after the hash test, so only someone who holds the right code learns that the number is
  // linked elsewhere. The phone column is unique, so without this test the update below would fail
  // instead of giving a clear refusal. The code is not spent on this path.
  const auto other =
      call.sql.Execute("SELECT 1 FROM wallet_users WHERE phone = ?1 AND user_id != ?2", {number->first, *user});
  if (!other.empty()) return Refuse(409, "PHONE_IN_USE", "This number is linked to another wallet");
  // Spends the code, so sending the same request again gets OTP_INVALIDATED.
  call.sql.Execute("UPDATE wallet_codes SET used_at = ?2 WHERE auth_code = ?1", {*authCode, now});
  // Replaces a number linked earlier; the wallet, its ledger and its sessions stay as they are.
  call.sql.Execute("UPDATE wallet_users SET phone = ?2, country = ?3 WHERE user_id = ?1",
                   {*user, number->first, number->second});
  return JsonReply(200, {{"message", "verified"}, {"linked_phone", number->second + number->first}});
}

// The balance is not stored anywhere but summed from the ledger on each call: credits of 25 and 10
// and a debit of 35 give 0. The table admits only CREDIT and DEBIT, so ELSE means a debit.
// COALESCE turns the NULL sum of a user without entries into 0.
std::int64_t BalanceOf(BackendCall& call, const std::string& user) {
  const auto rows = call.sql.Execute(
      "SELECT COALESCE(SUM(CASE kind WHEN 'CREDIT' THEN amount ELSE -amount END), 0) FROM wallet_ledger"
      " WHERE user_id = ?1",
      {user});
  return Int(rows[0][0]);
}

ContentResponse Balance(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  // The row is there for any live token, because OpenSession creates the user before it stores a
  // session.
  const auto rows = call.sql.Execute("SELECT wallet_address, created_at FROM wallet_users WHERE user_id = ?1", {*user});
  const auto last = call.sql.Execute("SELECT MAX(created_at) FROM wallet_ledger WHERE user_id = ?1", {*user});
  const std::int64_t created = Int(rows[0][1]);
  // MAX over no entries still returns one row, holding NULL; a wallet without entries then shows
  // its creation time as its last change.
  const std::int64_t modified = std::holds_alternative<std::monostate>(last[0][0]) ? created : Int(last[0][0]);
  const std::int64_t balance = BalanceOf(call, *user);
  return JsonReply(200, {{"wallet_address", Text(rows[0][0])},
                         {"earned_balance", balance},
                         {"bought_balance", 0},
                         {"bonus_balance", 0},
                         {"lazy_balance", balance},
                         {"on_chain_balance", 0},
                         {"wallet_transaction_error", false},
                         {"lazy_balance_delta", 0},
                         {"is_lazy_balance_updated", false},
                         {"created_at", IsoTime(created)},
                         {"modified_at", IsoTime(modified)},
                         {"minWalletBalToWithdraw", kMinBalanceToWithdraw}});
}

void Enter(BackendCall& call, const std::string& user, const std::string& kind, std::int64_t amount,
           const std::string& name, std::int64_t now) {
  EnterLedger(call, user, kind, amount, name, now);
}

// Checks the link first, then the balance, so an unlinked player with too little money is told
// about the number. A balance of 499 is refused, while 500 is paid out whole.
ContentResponse Withdraw(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  const auto linked = call.sql.Execute("SELECT phone FROM wallet_users WHERE user_id = ?1", {*user});
  if (linked.empty() || Text(linked[0][0]).empty())
    return Refuse(403, "PHONE_NOT_LINKED", "Please link a mobile number first");
  const std::int64_t balance = BalanceOf(call, *user);
  if (balance < kMinBalanceToWithdraw)
    return Refuse(400, "INSUFFICIENT_BALANCE", "The balance is below the smallest withdrawal");
  const std::int64_t now = context.now();
  // The debit equals the full balance just read, so the sum drops to 0 and a second withdrawal is
  // refused until new rewards reach the minimum again. The minimum also keeps the amount above
  // zero, as the ledger table requires.
  Enter(call, *user, "DEBIT", balance, "Withdraw", now);
  return JsonReply(200, {{"message", "withdrawn"}, {"amount", balance}});
}

// Returns a pointer into the static table of RewardEvents, so it stays valid for the life of the
// program and nobody may delete it; null means an unknown token.
const RewardEvent* EventOfToken(const std::string& token) {
  for (const RewardEvent& event : RewardEvents())
    if (token == event.token) return &event;
  return nullptr;
}

ContentResponse ClaimReward(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  // at() throws if the name is absent, so "token" must match the placeholder in the path that
  // Module registers.
  const std::string token = call.request.pathParams.at("token");
  const RewardEvent* event = EventOfToken(token);
  if (!event) return Refuse(404, "REWARD_EVENT_NOT_FOUND", "This reward event is not known");
  const std::string idInGame = event->idInGame;
  // Splits the game's name at the hash sign: "DailyReward#3" gives the event "DailyReward" and the
  // sub-id "3". "LevelWin" has none, so npos makes substr keep the whole name and the sub-id is
  // empty, which means it can be claimed once per user.
  const std::size_t hash = idInGame.find('#');
  const std::string name = idInGame.substr(0, hash);
  const std::string subId = hash == std::string::npos ? std::string() : idInGame.substr(hash + 1);
  const std::int64_t now = context.now();
  // Noted before the days are counted, so that today is included. With two days seen,
  // DailyReward#2 passes and DailyReward#3 is refused, since 2 < 3. The days need not follow one
  // another. The sub-id is read as a number only for DailyReward, because std::stoll would throw
  // on the empty one of LevelWin.
  NoteDay(call, *user, now);
  // The daily login's day N is earned on the player's N-th day, as the back
  // end saw them: a restore or a reset of the device's progress earns nothing.
  if (name == "DailyReward" && DaysSeen(call, *user) < std::stoll(subId))
    return Refuse(403, "REWARD_NOT_EARNED", "This reward is not earned yet");
  // Gives a repeated claim a clear 409. The table's primary key on the same three columns backs
  // this up: a second row for the same claim cannot be inserted.
  const auto claimed = call.sql.Execute("SELECT 1 FROM wallet_claims WHERE user_id = ?1 AND event = ?2 AND sub_id = ?3",
                                        {*user, name, subId});
  if (!claimed.empty()) return Refuse(409, "REWARD_ALREADY_CLAIMED", "This reward was claimed already");
  const std::string rewardId = RandomHex(16);
  // The claim row stops a second payment and the ledger entry below is the payment, so the two
  // belong together: a claim without its credit would leave the player unpaid and unable to claim
  // again.
  call.sql.Execute(
      "INSERT INTO wallet_claims (user_id, event, sub_id, token, reward_id, amount, created_at)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      {*user, name, subId, token, rewardId, event->amount, now});
  // The entry is named with the full name, such as "Streak#3", and Transactions shows that text as
  // the description.
  Enter(call, *user, "CREDIT", event->amount, idInGame, now);
  return JsonReply(200, {{"userID", *user},
                         {"rewardID", rewardId},
                         {"eventID", token},
                         {"rewardStatus", "GRANTED"},
                         {"createdAt", IsoTime(now)},
                         {"updatedAt", IsoTime(now)},
                         {"rewardAmount", event->amount}});
}

ContentResponse Transactions(BackendCall& call, const Context& context) {
  const std::optional<std::string> user = UserOf(call, context);
  if (!user) return Unauthorized();
  const auto wallet = call.sql.Execute("SELECT wallet_address FROM wallet_users WHERE user_id = ?1", {*user});
  // The address comes from the user row, not from the entries, so all listed transactions carry
  // the wallet's present address.
  const std::string address = wallet.empty() ? std::string() : Text(wallet[0][0]);
  json list = json::array();
  // Times are whole seconds, so entries made within one second tie; seq, which grows with each
  // insert, then puts the later one first. The row is read by position below: 0 uid, 1 kind, 2
  // amount, 3 name, 4 created_at. Keep the column list and those indexes in step.
  call.sql.Visit(
      "SELECT uid, kind, amount, name, created_at FROM wallet_ledger WHERE user_id = ?1"
      " ORDER BY created_at DESC, seq DESC LIMIT ?2",
      {*user, static_cast<std::int64_t>(kMaxTransactions)}, [&](const Database::Statements::Row& row) {
        const std::string kind(row.Text(1));
        // Stored amounts are always positive and the kind gives the direction: a credit goes from
        // "tarvello" to the player's address, a debit from that address to "withdrawal".
        const bool credit = kind == "CREDIT";
        const std::string when = IsoTime(row.Int(4));
        list.push_back({{"uid", std::string(row.Text(0))},
                        {"from_wallet", credit ? "tarvello" : address},
                        {"to_wallet", credit ? address : "withdrawal"},
                        {"amount", row.Int(2)},
                        {"sync_status", "SUCCESS"},
                        {"requesting_system", "TRV"},
                        {"gas_fee_payer", "tarvello"},
                        {"webhook_url", ""},
                        {"description",
                         {{"brandName", "Corvane"},
                          {"gameName", "Tarvello"},
                          {"game_id", "TRV"},
                          {"gamer_id", *user},
                          {"namespaced_third_party_gamer_id", "tarvello:" + *user},
                          {"platformProtocolsTxnAmount", row.Int(2)},
                          {"platformProtocolsTxnDescription", std::string(row.Text(3))},
                          {"platformProtocolsTxnName", std::string(row.Text(3))},
                          {"platformProtocolsTxnType", kind},
                          {"type", kind}}},
                        {"created_at", when},
                        {"modified_at", when}});
      });
  // The key is always empty and the request offers no way to continue, so entries beyond the
  // newest kMaxTransactions are not reachable here, though they still count in the balance.
  return JsonReply(200, {{"transactions", std::move(list)}, {"last_evaluated_key", ""}});
}

ContentResponse UnreadableBody(const std::string& reason) {
  return Refuse(400, "INVALID_BODY", "The request body is not a JSON object: " + reason);
}

// The handler is a template argument, so each route gets its own lambda that captures only the
// context. Every lambda holds a share of it, which keeps the context alive as long as any route
// exists.
template <ContentResponse (*Handler)(BackendCall&, const Context&)>
BackendHandler Bind(std::shared_ptr<const Context> context) {
  return [context](BackendCall& call) { return Handler(call, *context); };
}

}  // namespace

// Finds the session by the hash of the header's token, since the token itself is not stored.
// Missing, unknown and expired tokens all give nullopt. A token opened at T works up to T + 86399
// and no longer at T + 86400.
std::optional<std::string> WalletUserOf(BackendCall& call, std::int64_t now) {
  const std::string token = call.request.Header(kUserTokenHeader);
  if (token.empty()) return std::nullopt;
  const auto rows = call.sql.Execute("SELECT user_id FROM wallet_sessions WHERE token_hash = ?1 AND expires_at > ?2",
                                     {engine::crypto::Sha256Hex(token), now});
  if (rows.empty()) return std::nullopt;
  return Text(rows[0][0]);
}

// Appends one entry and does not look at the balance, so the caller must have checked that a debit
// is covered. The table rejects an amount of zero or less and any kind other than CREDIT and
// DEBIT.
void EnterLedger(BackendCall& call, const std::string& user, const std::string& kind, std::int64_t amount,
                 const std::string& name, std::int64_t now) {
  call.sql.Execute(
      "INSERT INTO wallet_ledger (uid, user_id, kind, amount, name, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {RandomHex(16), user, kind, amount, name, now});
}

// Claims are stored under the parts of idInGame before and after the hash sign, so renaming an
// event here lets players who already claimed it claim it again. A DailyReward needs a whole
// number after the sign, and every amount must be above zero. As each event pays a user once, the
// table is worth 595 to one wallet: 25 for the win, 85 for the daily rewards and 485 for the
// streaks.
const std::vector<RewardEvent>& RewardEvents() {
  static const std::vector<RewardEvent> events = {
      {"trv_level_win", "LevelWin", 25},
      {"trv_daily_reward_1", "DailyReward#1", 5},
      {"trv_daily_reward_2", "DailyReward#2", 5},
      {"trv_daily_reward_3", "DailyReward#3", 10},
      {"trv_daily_reward_4", "DailyReward#4", 10},
      {"trv_daily_reward_5", "DailyReward#5", 15},
      {"trv_daily_reward_6", "DailyReward#6", 15},
      {"trv_daily_reward_7", "DailyReward#7", 25},
      {"trv_streak_1", "Streak#1", 10},
      {"trv_streak_2", "Streak#2", 20},
      {"trv_streak_3", "Streak#3", 30},
      {"trv_streak_4", "Streak#4", 50},
      {"trv_streak_5", "Streak#5", 75},
      {"trv_streak_6", "Streak#6", 100},
      {"trv_streak_7", "Streak#7", 200},
  };
  return events;
}

// The settings count only when both halves are given; with just one of them, both values come from
// the data file, so an id is never paired with a secret from the other source. PartnerSession and
// OpenSession both ask here and therefore agree on the id.
ClientCredentials ClientCredentialsOf(Database::Statements& sql, const Settings& settings) {
  if (!settings.clientId.empty() && !settings.clientSecret.empty()) return {settings.clientId, settings.clientSecret};
  return {MadeCredentialsId(sql, "client_id"), MadeCredentialsId(sql, "client_secret")};
}

// The record is JSON kept as text inside another JSON value, so it is parsed, changed and written
// back as text. If the entry is absent, is not text or does not hold a JSON object, entries stays
// untouched.
void FillServedRecord(Database::Statements&, const std::string& baseUrl, nlohmann::json& entries) {
  const auto found = entries.find(kRemoteConfigKey);
  if (found == entries.end() || !found->is_string()) return;
  // With the last argument false, bad text gives a discarded value instead of an exception, and
  // the is_object test below catches it. The ordered type keeps the authored order of the keys.
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(found->get<std::string>(), nullptr, false);
  if (!record.is_object()) return;
  // operator[] adds a missing key as null, and the next line turns that, or any other wrong type,
  // into an empty object that can be filled.
  nlohmann::ordered_json& data = record["experimentData"];
  if (!data.is_object()) data = nlohmann::ordered_json::object();
  nlohmann::ordered_json& info = data["mainInfoData"];
  if (!info.is_object()) info = nlohmann::ordered_json::object();
  // Trailing slashes are dropped because the route paths begin with one; joining them would
  // otherwise give a double slash.
  std::string address = baseUrl;
  while (!address.empty() && address.back() == '/') address.pop_back();
  info["mainServerUrl"] = address;
  // The game's secret at the partner is its back end's alone.
  info.erase("clientSecret");
  // Ordered objects keep their members in a vector, so adding this key may move the others and
  // leave info dangling. All work on info must be finished before this line.
  nlohmann::ordered_json& tokens = data["rewardEventIds"];
  // A list authored with at least one element is served unchanged; only an absent, empty or
  // wrongly typed one is filled from the table that ClaimReward uses.
  if (!tokens.is_array() || tokens.empty()) {
    tokens = nlohmann::ordered_json::array();
    for (const RewardEvent& event : RewardEvents())
      tokens.push_back({{"idInGame", event.idInGame}, {"idInRidoVE", event.token}});
  }
  *found = record.dump();
}

void SetOneTimeCodeHook(std::function<void(const std::string& authCode, const std::string& code)> hook) {
  Outbox().SetHook(std::move(hook));
}

BackendModule Module(Settings settings) {
  auto context = std::make_shared<Context>();
  // Taken from the settings before they are moved into the context below; after the move the
  // function could no longer be relied on to be there.
  context->now = settings.nowUnixSeconds ? settings.nowUnixSeconds : [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  context->settings = std::move(settings);
  // Handlers get a view they cannot change, so the routes can share one context without altering
  // each other's settings.
  std::shared_ptr<const Context> shared = context;
  const std::string claimPath = std::string(kRewardClaimPath) + "/{token}";
  // The wallet routes are public to the back end because their handlers check the token
  // themselves; a new one must call UserOf before it touches any data. In the schema, phone is
  // unique but may be NULL, and SQLite lets many rows hold NULL, so any number of users can be
  // unlinked. wallet_client admits only the row with id 1, and the closing function fills it only
  // if it is absent, so a restart keeps the same credentials.
  return {"partners",
          {{"POST", kMintSessionPath, Access::Player, Body::None, Bind<&MintSession>(shared)},
           {"POST", kSessionPath, Access::Public, Body::Json, Bind<&PartnerSession>(shared), &UnreadableBody},
           {"POST", kRegisterOtpPath, Access::Public, Body::Json, Bind<&RegisterOtp>(shared), &UnreadableBody},
           {"POST", kResendOtpPath, Access::Public, Body::Json, Bind<&ResendOtp>(shared), &UnreadableBody},
           {"POST", kVerifyOtpPath, Access::Public, Body::Json, Bind<&VerifyOtp>(shared), &UnreadableBody},
           {"GET", kBalancePath, Access::Public, Body::None, Bind<&Balance>(shared)},
           {"POST", kWithdrawPath, Access::Public, Body::None, Bind<&Withdraw>(shared)},
           {"POST", claimPath, Access::Public, Body::None, Bind<&ClaimReward>(shared)},
           {"GET", kTransactionsPath, Access::Public, Body::None, Bind<&Transactions>(shared)}},
          {{1,
            "CREATE TABLE wallet_client (id INTEGER PRIMARY KEY CHECK (id = 1), client_id TEXT NOT NULL,"
            " client_secret TEXT NOT NULL);"
            "CREATE TABLE wallet_users (user_id TEXT PRIMARY KEY NOT NULL, wallet_address TEXT NOT NULL,"
            " phone TEXT UNIQUE, country TEXT, created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE wallet_sessions (token_hash TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL,"
            " expires_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE wallet_codes (auth_code INTEGER PRIMARY KEY, user_id TEXT NOT NULL, phone TEXT NOT NULL,"
            " country TEXT NOT NULL, code_hash TEXT NOT NULL, salt TEXT NOT NULL, expires_at INTEGER NOT NULL,"
            " tries_left INTEGER NOT NULL, used_at INTEGER, created_at INTEGER NOT NULL);"
            "CREATE INDEX wallet_codes_by_user ON wallet_codes (user_id, created_at);"
            "CREATE INDEX wallet_codes_by_phone ON wallet_codes (phone, created_at);"
            "CREATE TABLE wallet_days (user_id TEXT NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (user_id, day))"
            " WITHOUT ROWID;"
            "CREATE TABLE wallet_claims (user_id TEXT NOT NULL, event TEXT NOT NULL, sub_id TEXT NOT NULL,"
            " token TEXT NOT NULL, reward_id TEXT NOT NULL, amount INTEGER NOT NULL, created_at INTEGER NOT NULL,"
            " PRIMARY KEY (user_id, event, sub_id)) WITHOUT ROWID;"
            "CREATE TABLE wallet_ledger (seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL UNIQUE,"
            " user_id TEXT NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('CREDIT', 'DEBIT')),"
            " amount INTEGER NOT NULL CHECK (amount > 0), name TEXT NOT NULL, created_at INTEGER NOT NULL);"
            "CREATE INDEX wallet_ledger_by_user ON wallet_ledger (user_id, created_at)"}},
          [](Database::Statements& sql, const std::string&, const std::string&, std::vector<std::string>&) {
            // The game's credentials at the partner, made once per data file.
            if (sql.Execute("SELECT 1 FROM wallet_client WHERE id = 1").empty())
              sql.Execute("INSERT INTO wallet_client (id, client_id, client_secret) VALUES (1, ?1, ?2)",
                          {"trv-" + RandomHex(8), RandomHex(32)});
          }};
}

}  // namespace platform::backend::partners

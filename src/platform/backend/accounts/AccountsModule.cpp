/*
 * Serves player login, per-player key/value data and a gift inbox as four POST handlers over SQL
 * tables. LogIn turns a title and device pair into a player and a session ticket; the other
 * handlers work on the player already set in the call. Plain values live in user_data, and a
 * successful write request raises the player's counter in data_versions once. The inbox looks like
 * one more key to the client, but UserData builds it from inbox_gifts on each read. A gift passes
 * through SendGift, ClaimGift and GiftApplied in that order, tracked by claimed_at and applied_at,
 * and the last step takes it out of the inbox.
 */
#include "platform/backend/accounts/AccountsModule.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"

namespace platform::backend::accounts {
namespace {

std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// UTC with whole seconds: the milliseconds are a constant, so 0 gives 1970-01-01T00:00:00.000Z.
std::string IsoTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
  return text;
}

// Keys a client may read but not write. The inbox is one because its value is computed from
// inbox_gifts, so a client's text under that key would have no effect on the gifts.
const std::set<std::string>& ReadOnlyKeys() {
  static const std::set<std::string> keys{kInboxKey};
  return keys;
}

ContentResponse Ok(const nlohmann::json& data) {
  return JsonReply(200, {{"code", 200}, {"status", "OK"}, {"data", data}});
}

// The HTTP status is repeated as "code" in the body, so a client can read the outcome from the
// JSON alone.
ContentResponse Error(int status, const std::string& error, int errorCode, const std::string& message) {
  return JsonReply(status, {{"code", status},
                            {"status", status == 400 ? "BadRequest" : "Error"},
                            {"error", error},
                            {"errorCode", errorCode},
                            {"errorMessage", message}});
}

ContentResponse InvalidParams(const std::string& message) { return Error(400, "InvalidParams", 1000, message); }

// A body the back end could not take as one JSON object (Body::Json).
ContentResponse UnreadableBody(const std::string& reason) {
  return InvalidParams("The request's body is one JSON object (" + reason + ")");
}

// Takes a null pointer, so the result of Member can be passed straight in. The length counts
// bytes, not characters: a two-byte UTF-8 letter uses two of them.
bool IsId(const nlohmann::json* value) {
  return value && value->is_string() && !value->get<std::string>().empty() &&
         value->get<std::string>().size() <= kMaxIdLength;
}

// Null means the name is absent or the value is no object at all; a member that holds JSON null
// still gives a pointer. The pointer reaches into object and is good only while object lives
// unchanged.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

// Finds the account by a hash over title and device, creates it when there is none, then opens a
// new session either way. The newline between the two parts keeps "ab" with "c" apart from "a"
// with "bc". The same device under another title is therefore another account.
ContentResponse LogIn(BackendCall& call) {
  const nlohmann::json* title = Member(call.json, "TitleId");
  const nlohmann::json* device = Member(call.json, "AndroidDeviceId");
  if (!IsId(title)) return InvalidParams("TitleId is a text of 1 to 255 bytes");
  if (!IsId(device)) return InvalidParams("AndroidDeviceId is a text of 1 to 255 bytes");
  const nlohmann::json* create = Member(call.json, "CreateAccount");
  // The device id is the account's credential: only its hash is kept.
  const std::string deviceKey =
      engine::crypto::Sha256Hex(title->get<std::string>() + "\n" + device->get<std::string>());
  const auto rows = call.sql.Execute("SELECT player FROM accounts WHERE device_key = ?1", {deviceKey});
  std::string player;
  bool created = false;
  if (!rows.empty()) {
    player = std::get<std::string>(rows[0][0]);
  } else {
    // Only an explicit false stops the creation. A missing CreateAccount, or one that is not a
    // boolean, still makes a new account.
    if (create && create->is_boolean() && !create->get<bool>())
      return Error(400, "AccountNotFound", 1001, "User not found");
    // The player comes first because the accounts row refers to it by id.
    player = Backend::NewPlayer(call.sql);
    call.sql.Execute("INSERT INTO accounts (device_key, title_id, player, created_at) VALUES (?1, ?2, ?3, ?4)",
                     {deviceKey, title->get<std::string>(), player, NowUnixSeconds()});
    created = true;
  }
  const std::string ticket = Backend::NewSession(call.sql, player);
  return Ok({{"PlayFabId", player}, {"SessionTicket", ticket}, {"NewlyCreated", created}});
}

// A player who has never written data has no row here and reads as version 0.
std::int64_t DataVersion(Database::Statements& sql, const std::string& player) {
  const auto rows = sql.Execute("SELECT version FROM data_versions WHERE player = ?1", {player});
  return rows.empty() ? 0 : std::get<std::int64_t>(rows[0][0]);
}

// The first write inserts version 1 and later ones add 1 to the stored number, which is then read
// back for the reply. Sending, claiming or applying a gift does not come through here, so an
// unchanged version says nothing about the inbox.
std::int64_t BumpDataVersion(Database::Statements& sql, const std::string& player) {
  sql.Execute(
      "INSERT INTO data_versions (player, version) VALUES (?1, 1)"
      " ON CONFLICT (player) DO UPDATE SET version = version + 1",
      {player});
  return DataVersion(sql, player);
}

// One gift as the inbox lists it: its fields with the back end's id, source
// and claim.
// A gift's "expiresAt" has passed (a gift without one never expires).
bool Expired(const nlohmann::json& fields, std::int64_t now) {
  // The last second is already too late: with expiresAt 1000 a gift is good at 999 and expired at
  // 1000. An expiresAt that is not an integer, such as a text, counts as no expiry.
  const nlohmann::json* expires = Member(fields, "expiresAt");
  return expires && expires->is_number_integer() && expires->get<std::int64_t>() <= now;
}

// Reads the row by position, so the query must start with kGiftColumns. Stored fields that do not
// parse to an object become an empty one rather than an error. The three names are set after the
// parse so that the columns win over whatever the fields hold. A NULL claimed_at arrives as
// monostate and means unclaimed.
nlohmann::json GiftOf(const SqlRow& row) {
  nlohmann::json gift = nlohmann::json::parse(std::get<std::string>(row[2]), nullptr, false);
  if (!gift.is_object()) gift = nlohmann::json::object();
  gift["messageId"] = std::get<std::string>(row[0]);
  gift["giftSource"] = std::get<std::string>(row[1]);
  gift["claimed"] = !std::holds_alternative<std::monostate>(row[3]);
  return gift;
}

// GiftOf and ClaimGift index into this order: 0 is the id, 1 the source, 2 the fields, 3 the claim
// time. A new column goes at the end, and then the index 5 in InboxValue moves too.
constexpr const char* kGiftColumns = "message_id, source, fields, claimed_at, created_at";

// The player's inbox value: the gifts not yet applied, oldest first; and
// when it last changed.
std::pair<std::string, std::int64_t> InboxValue(Database::Statements& sql, const std::string& player) {
  const auto rows = sql.Execute(std::string("SELECT ") + kGiftColumns +
                                    ", COALESCE(claimed_at, created_at) FROM inbox_gifts"
                                    " WHERE player = ?1 AND applied_at IS NULL ORDER BY seq",
                                {player});
  nlohmann::json gifts = nlohmann::json::array();
  // Stays 0 when no gift is listed, so an empty inbox is dated 1970.
  std::int64_t changed = 0;
  const std::int64_t now = NowUnixSeconds();
  for (const SqlRow& row : rows) {
    // A claimed gift stays listed even past its expiry, until GiftApplied marks it; a client that
    // stopped between claiming and applying finds it again here.
    nlohmann::json gift = GiftOf(row);
    // An expired gift nobody claimed is not offered any more.
    if (!gift["claimed"].get<bool>() && Expired(gift, now)) continue;
    gifts.push_back(std::move(gift));
    // Column 5 is the COALESCE added after kGiftColumns: the claim time if there is one, else the
    // creation time. One gift created at 100 and claimed at 250 beside another created at 200
    // gives 250.
    changed = std::max(changed, std::get<std::int64_t>(row[5]));
  }
  // The list is dumped to text because a data entry's Value is a text, so the client parses it a
  // second time.
  return {nlohmann::json{{"Gifts", gifts}}.dump(), changed};
}

nlohmann::json DataEntry(const std::string& value, std::int64_t updatedAt) {
  return {{"Value", value}, {"LastUpdated", IsoTime(updatedAt)}, {"Permission", "Private"}};
}

// The player's data of the named keys (all when keys is empty).
nlohmann::json UserData(Database::Statements& sql, const std::string& player, const std::vector<std::string>& keys) {
  nlohmann::json data = nlohmann::json::object();
  const std::set<std::string> wanted(keys.begin(), keys.end());
  for (const SqlRow& row : sql.Execute("SELECT key, value, updated_at FROM user_data WHERE player = ?1", {player})) {
    const std::string key = std::get<std::string>(row[0]);
    if (wanted.empty() || wanted.count(key))
      data[key] = DataEntry(std::get<std::string>(row[1]), std::get<std::int64_t>(row[2]));
  }
  // Runs after the table loop, so the computed inbox is what the reply holds under this key.
  if (wanted.empty() || wanted.count(kInboxKey)) {
    const auto [value, changed] = InboxValue(sql, player);
    data[kInboxKey] = DataEntry(value, changed);
  }
  return data;
}

// Keeps two cases apart: nullopt is a malformed list, which callers refuse, while an absent or
// null one is an empty list. What empty means is up to the caller: GetUserData returns all keys,
// UpdateUserData removes none, and GetCVIdData refuses it.
std::optional<std::vector<std::string>> KeyList(const nlohmann::json* keys) {
  std::vector<std::string> list;
  if (!keys || keys->is_null()) return list;
  if (!keys->is_array()) return std::nullopt;
  for (const nlohmann::json& key : *keys) {
    if (!IsId(&key)) return std::nullopt;
    list.push_back(key.get<std::string>());
  }
  return list;
}

ContentResponse GetUserData(BackendCall& call) {
  const auto keys = KeyList(Member(call.json, "Keys"));
  if (!keys) return InvalidParams("Keys is a list of texts of 1 to 255 bytes");
  return Ok({{"Data", UserData(call.sql, call.player, *keys)}, {"DataVersion", DataVersion(call.sql, call.player)}});
}

// Checks the whole request before the first write, so one bad or read-only key refuses it with
// nothing changed. A new check belongs above the line that takes the time.
ContentResponse UpdateUserData(BackendCall& call) {
  const nlohmann::json* data = Member(call.json, "Data");
  const auto removed = KeyList(Member(call.json, "KeysToRemove"));
  if (data && !data->is_null() && !data->is_object()) return InvalidParams("Data is an object of texts");
  if (!removed) return InvalidParams("KeysToRemove is a list of texts of 1 to 255 bytes");
  // Gathers the keys to remove and the keys of Data, so that the read-only test below covers
  // deletions as well as writes.
  std::vector<std::string> touched = *removed;
  if (data && data->is_object()) {
    for (const auto& [key, value] : data->items()) {
      if (key.empty() || key.size() > kMaxIdLength) return InvalidParams("a key is a text of 1 to 255 bytes");
      if (!value.is_string() && !value.is_null()) return InvalidParams("the value of " + key + " is not a text");
      touched.push_back(key);
    }
  }
  for (const std::string& key : touched)
    if (ReadOnlyKeys().count(key)) return Error(400, "DataUpdateNotAllowed", 1002, key + " is read-only");
  const std::int64_t now = NowUnixSeconds();
  if (data && data->is_object()) {
    for (const auto& [key, value] : data->items()) {
      // A null value deletes the key, the same as naming it in KeysToRemove.
      if (value.is_null()) {
        call.sql.Execute("DELETE FROM user_data WHERE player = ?1 AND key = ?2", {call.player, key});
      } else {
        call.sql.Execute(
            "INSERT INTO user_data (player, key, value, updated_at) VALUES (?1, ?2, ?3, ?4)"
            " ON CONFLICT (player, key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at",
            {call.player, key, value.get<std::string>(), now});
      }
    }
  }
  // Removal comes after the writes, so a key named in both Data and KeysToRemove ends up removed.
  for (const std::string& key : *removed)
    call.sql.Execute("DELETE FROM user_data WHERE player = ?1 AND key = ?2", {call.player, key});
  // One step per request, however many keys it touched: three keys written at version 4 give 5. A
  // request that names no keys also counts.
  return Ok({{"DataVersion", BumpDataVersion(call.sql, call.player)}});
}

std::optional<std::string> MessageIdOf(const nlohmann::json& parameter) {
  const nlohmann::json* id = Member(parameter, "messageId");
  if (!IsId(id)) return std::nullopt;
  return id->get<std::string>();
}

// A refusal is an ordinary result with a reason, not an error reply. The order of the tests
// decides the reason: a gift that was claimed and has since expired answers "already claimed".
nlohmann::json ClaimGift(BackendCall& call, const std::string& messageId) {
  const auto rows = call.sql.Execute(
      std::string("SELECT ") + kGiftColumns + " FROM inbox_gifts WHERE player = ?1 AND message_id = ?2",
      {call.player, messageId});
  if (rows.empty()) return {{"claimed", false}, {"reason", "no such gift"}};
  if (!std::holds_alternative<std::monostate>(rows[0][3])) return {{"claimed", false}, {"reason", "already claimed"}};
  if (Expired(GiftOf(rows[0]), NowUnixSeconds())) return {{"claimed", false}, {"reason", "expired"}};
  // The id alone is enough here: message_id is unique, and the query above has already tied it to
  // this player.
  call.sql.Execute("UPDATE inbox_gifts SET claimed_at = ?1 WHERE message_id = ?2", {NowUnixSeconds(), messageId});
  nlohmann::json gift = GiftOf(rows[0]);
  // The row was read before the update, so GiftOf still reports it as unclaimed.
  gift["claimed"] = true;
  return {{"claimed", true}, {"gift", gift}};
}

// Can be repeated without harm: the update touches only a claimed gift not yet applied, so the
// first applied_at stands, and the answer comes from a separate query. A second call again says
// true; an unclaimed or unknown gift says false.
nlohmann::json GiftApplied(BackendCall& call, const std::string& messageId) {
  call.sql.Execute(
      "UPDATE inbox_gifts SET applied_at = ?1"
      " WHERE player = ?2 AND message_id = ?3 AND claimed_at IS NOT NULL AND applied_at IS NULL",
      {NowUnixSeconds(), call.player, messageId});
  const auto rows =
      call.sql.Execute("SELECT 1 FROM inbox_gifts WHERE player = ?1 AND message_id = ?2 AND applied_at IS NOT NULL",
                       {call.player, messageId});
  return {{"applied", !rows.empty()}};
}

ContentResponse ExecuteCloudScript(BackendCall& call, const std::vector<CloudScriptFunction>& more) {
  const nlohmann::json* name = Member(call.json, "FunctionName");
  if (!name || !name->is_string()) return InvalidParams("FunctionName is a text");
  const std::string function = name->get<std::string>();
  const nlohmann::json* given = Member(call.json, "FunctionParameter");
  // A call without FunctionParameter is read as an empty object, so the functions need no case for
  // its absence.
  const nlohmann::json parameter = given ? *given : nlohmann::json::object();
  nlohmann::json result;
  // Built-in names are matched before the added functions, so an entry in more with one of these
  // names is not reached.
  if (function == "ClaimInboxGift" || function == "InboxGiftApplied") {
    const auto messageId = MessageIdOf(parameter);
    if (!messageId) return InvalidParams("messageId is a text of 1 to 255 bytes");
    result = function == "ClaimInboxGift" ? ClaimGift(call, *messageId) : GiftApplied(call, *messageId);
  } else if (function == "SetCVIdData") {
    // Records may be of any JSON type. Each is stored as its dumped text, so the text hi is kept
    // with its quotes, and GetCVIdData parses it back to the same value.
    const nlohmann::json* records = Member(parameter, "data");
    if (!records || !records->is_object()) return InvalidParams("data is an object of records");
    const std::int64_t now = NowUnixSeconds();
    for (const auto& [key, record] : records->items()) {
      if (key.empty() || key.size() > kMaxIdLength || ReadOnlyKeys().count(key))
        return InvalidParams("a key is a text of 1 to 255 bytes, and not a read-only one");
      call.sql.Execute(
          "INSERT INTO user_data (player, key, value, updated_at) VALUES (?1, ?2, ?3, ?4)"
          " ON CONFLICT (player, key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at",
          {call.player, key, record.dump(), now});
    }
    BumpDataVersion(call.sql, call.player);
    result = {{"stored", records->size()}};
  } else if (function == "GetCVIdData") {
    const auto keys = KeyList(Member(parameter, "keys"));
    // An empty or absent list is refused here, where GetUserData would return everything.
    if (!keys || keys->empty()) return InvalidParams("keys is a list of texts of 1 to 255 bytes");
    nlohmann::json data = nlohmann::json::object();
    for (const std::string& key : *keys) {
      const auto rows = call.sql.Execute("SELECT value, updated_at FROM user_data WHERE player = ?1 AND key = ?2",
                                         {call.player, key});
      // A key with no row is left out of Data rather than returned as null.
      if (rows.empty()) continue;
      nlohmann::json value = nlohmann::json::parse(std::get<std::string>(rows[0][0]), nullptr, false);
      // A value written by UpdateUserData need not be JSON. A stored hello does not parse and is
      // returned as that text, while a stored 12 comes back as the number 12.
      if (value.is_discarded()) value = std::get<std::string>(rows[0][0]);
      data[key] = {
          {"Value", value}, {"LastUpdated", IsoTime(std::get<std::int64_t>(rows[0][1]))}, {"Permission", "Private"}};
    }
    result = {{"PlayFabId", call.player}, {"DataVersion", DataVersion(call.sql, call.player)}, {"Data", data}};
  } else {
    const auto other =
        std::find_if(more.begin(), more.end(), [&](const CloudScriptFunction& f) { return f.name == function; });
    // An entry whose run is empty is treated like an unknown name, since calling it would throw.
    if (other == more.end() || !other->run)
      return Error(400, "CloudScriptNotFound", 1003, "No function named " + function + " was found");
    CloudScriptAnswer answer = other->run(call, parameter);
    // A non-empty invalidParams turns the answer into a 400, and its result is dropped.
    if (!answer.invalidParams.empty()) return InvalidParams(answer.invalidParams);
    result = std::move(answer.result);
  }
  return Ok({{"FunctionName", function}, {"FunctionResult", result}, {"Logs", nlohmann::json::array()}});
}

}  // namespace

// Inserts the gift under a temporary id, then renames it after its row number: row 42 becomes
// gift-42. The rename comes before the next insert, so two gifts to one player within the same
// second do not collide on the UNIQUE message_id.
std::string SendGift(Database::Statements& sql, const std::string& player, const std::string& source,
                     const nlohmann::json& fields) {
  nlohmann::json kept = fields.is_object() ? fields : nlohmann::json::object();
  // These names belong to GiftOf, which fills them from the columns; a caller's copies are not
  // stored.
  for (const char* own : {"messageId", "giftSource", "claimed"}) kept.erase(own);
  // The id is the gift's row, made unique before it is known.
  const std::string pending = "pending-" + std::to_string(NowUnixSeconds()) + "-" + player;
  sql.Execute("INSERT INTO inbox_gifts (message_id, player, source, fields, created_at) VALUES (?1, ?2, ?3, ?4, ?5)",
              {pending, player, source, kept.dump(), NowUnixSeconds()});
  // Must be read right after the insert, before another insert changes it.
  const std::string messageId = "gift-" + std::to_string(sql.lastInsertId());
  sql.Execute("UPDATE inbox_gifts SET message_id = ?1 WHERE message_id = ?2", {messageId, pending});
  return messageId;
}

// Accepts two shapes. A record with an object under "data" is taken in parts, with "enable" and
// "clear" beside it; otherwise the whole record becomes the gift's data. So {"gold":5} and
// {"data":{"gold":5}} make the same gift. Bad input throws std::invalid_argument, and all but the
// unknown player is found before the database is used.
SupportGift SendSupportGift(Database& database, const std::string& player, const nlohmann::json& repair,
                            std::int64_t expiresAt) {
  if (!repair.is_object()) throw std::invalid_argument("a support gift's record is one JSON object");
  const nlohmann::json* data = Member(repair, "data");
  const bool parts = data && data->is_object();
  nlohmann::json fields = {{"to", player},
                           {"from", "CustomerSupport"},
                           {"giftName", "CustomerSupport"},
                           {"expiresAt", expiresAt},
                           {"data", parts ? *data : repair}};
  if (parts) {
    for (const auto& [name, value] : repair.items()) {
      if (name == "data") continue;
      if (name != "enable" && name != "clear")
        throw std::invalid_argument("a support gift holds \"data\", \"enable\" and \"clear\", not \"" + name + "\"");
      if (!value.is_object()) throw std::invalid_argument("a support gift's \"" + name + "\" is one JSON object");
      fields[name] = value;
    }
  }
  // Equal to now is refused too, matching Expired, which would already hide such a gift.
  if (expiresAt <= NowUnixSeconds()) throw std::invalid_argument("a support gift's expiry is in the future");
  SupportGift gift{{}, expiresAt};
  // The player check and the insert share one run, and the check names the missing player in its
  // message. The new id leaves through the captured gift.
  database.Run([&](Database::Statements& sql) {
    if (sql.Execute("SELECT 1 FROM players WHERE id = ?1", {player}).empty())
      throw std::invalid_argument("the back end has no player " + player);
    gift.messageId = SendGift(sql, player, "CustomerSupport", fields);
    return true;
  });
  return gift;
}

// The added functions are moved into the handler itself, so they live as long as the route that
// calls them.
BackendModule Module(std::vector<CloudScriptFunction> moreFunctions) {
  auto executeCloudScript = [more = std::move(moreFunctions)](BackendCall& call) {
    return ExecuteCloudScript(call, more);
  };
  // Login is the one public route, since it is where a client gets its session. Each route names
  // UnreadableBody for a body that is not one JSON object, which gives that case the same
  // InvalidParams reply as the handlers' own checks.
  return {"accounts",
          {{"POST", kLoginPath, Access::Public, Body::Json, &LogIn, &UnreadableBody},
           {"POST", kGetUserDataPath, Access::Player, Body::Json, &GetUserData, &UnreadableBody},
           {"POST", kUpdateUserDataPath, Access::Player, Body::Json, &UpdateUserData, &UnreadableBody},
           {"POST", kExecuteCloudScriptPath, Access::Player, Body::Json, executeCloudScript, &UnreadableBody}},
          {{1,
            "CREATE TABLE accounts ("
            " device_key TEXT PRIMARY KEY NOT NULL,"
            " title_id TEXT NOT NULL,"
            " player TEXT NOT NULL REFERENCES players (id),"
            " created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE user_data ("
            " player TEXT NOT NULL REFERENCES players (id),"
            " key TEXT NOT NULL,"
            " value TEXT NOT NULL,"
            " updated_at INTEGER NOT NULL,"
            " PRIMARY KEY (player, key)) WITHOUT ROWID;"
            "CREATE TABLE data_versions ("
            " player TEXT PRIMARY KEY NOT NULL REFERENCES players (id),"
            " version INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE inbox_gifts ("
            " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
            " message_id TEXT NOT NULL UNIQUE,"
            " player TEXT NOT NULL REFERENCES players (id),"
            " source TEXT NOT NULL,"
            " fields TEXT NOT NULL,"
            " created_at INTEGER NOT NULL,"
            " claimed_at INTEGER,"
            " applied_at INTEGER)"}}};
}

}  // namespace platform::backend::accounts

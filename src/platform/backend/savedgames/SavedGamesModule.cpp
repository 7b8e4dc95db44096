#include "platform/backend/savedgames/SavedGamesModule.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/JsonBody.h"

namespace platform::backend::savedgames {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxAccountLength = 128;

bool IsAccount(const std::string& account) {
  if (account.empty() || account.size() > kMaxAccountLength) return false;
  return std::all_of(account.begin(), account.end(), [](char c) { return c > ' ' && c < 127; });
}

// The account a request's token was issued for; empty when it carries none the
// sign-in issued.
std::string AccountOf(BackendCall& call) {
  const std::string token = BearerToken(call.request.authorization);
  if (token.empty()) return {};
  const auto rows = call.sql.Execute("SELECT account FROM savedgame_sessions WHERE token_hash = ?1",
                                     {engine::crypto::Sha256Hex(token)});
  return rows.empty() ? std::string() : std::get<std::string>(rows[0][0]);
}

struct Slot {
  std::string data;  // Base64
  std::string description;
  std::int64_t lastModifiedMillis = 0;
  std::int64_t playedMillis = 0;
};

std::optional<Slot> ReadSlot(Database::Statements& sql, const std::string& account, const std::string& name) {
  auto rows = sql.Execute(
      "SELECT data, description, last_modified_ms, played_ms FROM savedgames WHERE account = ?1 AND name = ?2",
      {account, name});
  if (rows.empty()) return std::nullopt;
  return Slot{std::move(std::get<std::string>(rows[0][0])), std::move(std::get<std::string>(rows[0][1])),
              std::get<std::int64_t>(rows[0][2]), std::get<std::int64_t>(rows[0][3])};
}

// Takes the slot's data (a cloud save's few hundred kilobytes are not copied).
void WriteSlot(Database::Statements& sql, const std::string& account, const std::string& name, Slot& slot) {
  std::vector<SqlValue> values;
  values.reserve(6);
  values.emplace_back(account);
  values.emplace_back(name);
  values.emplace_back(std::move(slot.data));
  values.emplace_back(slot.description);
  values.emplace_back(slot.lastModifiedMillis);
  values.emplace_back(slot.playedMillis);
  sql.Execute(
      "INSERT INTO savedgames (account, name, data, description, last_modified_ms, played_ms)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
      " ON CONFLICT (account, name) DO UPDATE SET data = excluded.data, description = excluded.description,"
      " last_modified_ms = excluded.last_modified_ms, played_ms = excluded.played_ms",
      values);
  slot.data = std::move(std::get<std::string>(values[2]));
}

json Metadata(const std::string& name, const Slot& slot) {
  return {{"name", name},
          {"description", slot.description},
          {"lastModifiedMillis", slot.lastModifiedMillis},
          {"playedTimeMillis", slot.playedMillis}};
}

// Runs `work` for the account of the request's token and a valid slot name.
template <typename Work>
ContentResponse ForSlot(BackendCall& call, Work work) {
  const std::string account = AccountOf(call);
  if (account.empty()) return MessageReply(401, "Bad credentials");
  const std::string& name = call.request.pathParams.at("name");
  if (!IsSlotName(name)) return MessageReply(400, "A saved game's name is letters, digits, '_', '-' and '.'");
  return work(account, name);
}

// Compares two digests in time that does not depend on where they differ.
bool SameDigest(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

// The account proves itself with its credential: the first sign-in of an
// account keeps the credential's hash, and every later one must carry the
// same credential. Without it, or with another, the sign-in issues nothing.
ContentResponse SignIn(BackendCall& call) {
  const json& body = call.json;
  const auto account = body.is_object() ? body.find("account") : body.end();
  if (account == body.end() || !account->is_string() || !IsAccount(account->get<std::string>()))
    return MessageReply(400, "A sign-in names its account: {\"account\":\"<id>\",\"credential\":\"<secret>\"}");
  const auto credential = body.find("credential");
  if (credential == body.end()) return MessageReply(401, "Bad credentials");
  if (!credential->is_string() || !IsCredential(credential->get<std::string>()))
    return MessageReply(400, "A sign-in's \"credential\" is " + std::to_string(kMinCredentialLength) + " to " +
                                 std::to_string(kMaxCredentialLength) + " printable characters");
  const std::string id = account->get<std::string>();
  const std::string hash = engine::crypto::Sha256Hex(credential->get<std::string>());
  // The first sign-in keeps its credential; a second one at the same moment
  // finds the first one's row and is checked against it.
  call.sql.Execute(
      "INSERT INTO savedgame_accounts (account, credential_hash, created_at) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (account) DO NOTHING",
      {id, hash, SystemMillis() / 1000});
  const auto kept = call.sql.Execute("SELECT credential_hash FROM savedgame_accounts WHERE account = ?1", {id});
  if (kept.empty() || !SameDigest(std::get<std::string>(kept[0][0]), hash)) {
    if (call.log) call.log("[savedgames] a sign-in with a credential the account does not hold was refused");
    return MessageReply(401, "Bad credentials");
  }
  const std::string token = RandomHex(32);
  call.sql.Execute("INSERT INTO savedgame_sessions (token_hash, account, created_at) VALUES (?1, ?2, ?3)",
                   {engine::crypto::Sha256Hex(token), id, SystemMillis() / 1000});
  return JsonReply(200, {{"account", id}, {"token", token}});
}

ContentResponse Open(BackendCall& call) {
  return ForSlot(call, [&](const std::string& account, const std::string& name) {
    std::optional<Slot> slot = ReadSlot(call.sql, account, name);
    if (!slot) {
      slot = Slot{};
      WriteSlot(call.sql, account, name, *slot);
    }
    return JsonReply(200, Metadata(name, *slot));
  });
}

ContentResponse Read(BackendCall& call) {
  return ForSlot(call, [&](const std::string& account, const std::string& name) {
    // The reply is written around the stored Base64 as SQLite hands it over
    // (the same text JsonReply gives, its members in order), without a copy
    // of the snapshot of its own or a run through the JSON writer.
    constexpr std::string_view kOpen = "{\"data\":\"";
    std::string body;
    Slot slot;
    bool plain = true;
    const std::size_t rows = call.sql.Visit(
        "SELECT data, description, last_modified_ms, played_ms FROM savedgames WHERE account = ?1 AND name = ?2",
        {account, name}, [&](const Database::Statements::Row& row) {
          const std::string_view data = row.Text(0);
          plain = PlainJsonTextLength(data) == data.size();
          if (plain) {
            body.reserve(kOpen.size() + data.size() + 256);
            body.append(kOpen).append(data);
          } else {
            slot.data.assign(data);
          }
          slot.description.assign(row.Text(1));
          slot.lastModifiedMillis = row.Int(2);
          slot.playedMillis = row.Int(3);
        });
    if (rows == 0) return MessageReply(404, "No saved game of that name");
    if (!plain) return JsonReply(200, {{"metadata", Metadata(name, slot)}, {"data", slot.data}});
    ContentResponse reply = JsonReply(200, Metadata(name, slot));
    body.append("\",\"metadata\":").append(reply.body).append("}");
    reply.body = std::move(body);
    return reply;
  });
}

ContentResponse Commit(BackendCall& call, const std::function<std::int64_t()>& now) {
  return ForSlot(call, [&](const std::string& account, const std::string& name) {
    json& body = call.json;
    const auto data = body.is_object() ? body.find("data") : body.end();
    const auto modified = body.is_object() ? body.find("lastModifiedMillis") : body.end();
    if (data == body.end() || !data->is_string() || !engine::crypto::IsBase64(data->get_ref<const std::string&>()) ||
        modified == body.end() || !modified->is_number_integer() || modified->get<std::int64_t>() < 0)
      return MessageReply(400, "A commit carries \"data\" (Base64) and \"lastModifiedMillis\"");
    const auto description = body.find("description");
    const auto played = body.find("playedTimeMillis");
    if ((description != body.end() && !description->is_string()) ||
        (played != body.end() && (!played->is_number_integer() || played->get<std::int64_t>() < 0)))
      return MessageReply(400, "\"description\" is a text and \"playedTimeMillis\" a count");

    const std::optional<Slot> old = ReadSlot(call.sql, account, name);
    Slot slot = old.value_or(Slot{});
    const std::int64_t stamp = std::min(modified->get<std::int64_t>(), now());
    // The most recently saved copy wins; the same moment goes to the later commit.
    if (old && stamp < old->lastModifiedMillis)
      return JsonReply(200, {{"metadata", Metadata(name, *old)}, {"kept", false}});
    slot.data = std::move(data->get_ref<std::string&>());
    slot.lastModifiedMillis = stamp;
    if (description != body.end()) slot.description = description->get<std::string>();
    if (played != body.end()) slot.playedMillis = played->get<std::int64_t>();
    WriteSlot(call.sql, account, name, slot);
    return JsonReply(200, {{"metadata", Metadata(name, slot)}, {"kept", true}});
  });
}

ContentResponse Remove(BackendCall& call) {
  return ForSlot(call, [&](const std::string& account, const std::string& name) {
    call.sql.Execute("DELETE FROM savedgames WHERE account = ?1 AND name = ?2", {account, name});
    ContentResponse reply;
    reply.status = 204;
    return reply;
  });
}

}  // namespace

BackendModule Module(std::function<std::int64_t()> nowMillis) {
  if (!nowMillis) nowMillis = &SystemMillis;
  return {"savedgames",
          {{"POST", kSignInPath, Access::Public, Body::Json, &SignIn},
           {"POST", kOpenPath, Access::Public, Body::None, &Open},
           {"GET", kSnapshotPath, Access::Public, Body::None, &Read, {}, Data::Reads},
           {"PUT", kSnapshotPath, Access::Public, Body::Json,
            [nowMillis](BackendCall& call) { return Commit(call, nowMillis); }},
           {"DELETE", kSnapshotPath, Access::Public, Body::None, &Remove}},
          {{1,
            "CREATE TABLE savedgame_sessions ("
            " token_hash TEXT PRIMARY KEY NOT NULL,"
            " account TEXT NOT NULL,"
            " created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE savedgames ("
            " account TEXT NOT NULL,"
            " name TEXT NOT NULL,"
            " data TEXT NOT NULL,"
            " description TEXT NOT NULL,"
            " last_modified_ms INTEGER NOT NULL,"
            " played_ms INTEGER NOT NULL,"
            " PRIMARY KEY (account, name)) WITHOUT ROWID"},
           // The accounts' credentials. The tokens the sign-in issued before it
           // asked for one were given to whoever named an account: none stays good.
           {2,
            "CREATE TABLE savedgame_accounts ("
            " account TEXT PRIMARY KEY NOT NULL,"
            " credential_hash TEXT NOT NULL,"
            " created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "DELETE FROM savedgame_sessions"},
           // The saves in a table of rows, found through an index of their
           // account and name alone. Keyed by account and name themselves, a
           // save's few hundred kilobytes were part of its key: every step of
           // a look-up compared against whole rows, copying each one it met
           // out of its overflow pages (several saves read for every one
           // served), and the file kept a second copy of the rows its inner
           // pages held.
           {3,
            "CREATE TABLE savedgames_rows ("
            " account TEXT NOT NULL,"
            " name TEXT NOT NULL,"
            " data TEXT NOT NULL,"
            " description TEXT NOT NULL,"
            " last_modified_ms INTEGER NOT NULL,"
            " played_ms INTEGER NOT NULL,"
            " UNIQUE (account, name));"
            "INSERT INTO savedgames_rows (account, name, data, description, last_modified_ms, played_ms)"
            " SELECT account, name, data, description, last_modified_ms, played_ms FROM savedgames;"
            "DROP TABLE savedgames;"
            "ALTER TABLE savedgames_rows RENAME TO savedgames"}}};
}

}  // namespace platform::backend::savedgames

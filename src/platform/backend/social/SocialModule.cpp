/*
 * Answers a player's social calls: referring to an existing player as a newcomer, linking to a
 * user of an authored social network, and exchanging requests, scores and pictures with that
 * user's friends. At each start the authored people and friendships replace their tables and the
 * pictures are read into memory shared by the picture handlers. Links, requests, scores and
 * referrals are kept across starts. Me must come first for a player: it writes the link through
 * which the request and score handlers find the player's network user, and without it they answer
 * 403. Referrals take a separate way in, as a cloud script function, and need no link.
 */
#include "platform/backend/social/SocialModule.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace platform::backend::social {
namespace {

// Whole seconds, the unit of every created_at and updated_at written here and of the age check on
// a new player.
std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A refusal by the referral rules is an ordinary result with a reason; only malformed parameters
// go to invalidParams.
nlohmann::json NotSent(const std::string& reason) { return {{"sent", false}, {"reason", reason}}; }

// The caller is the invitee and "receiver" the inviter, who gets the gift. Every check comes
// before the first write, so a refused call leaves neither a gift nor a referral row.
accounts::CloudScriptAnswer SendOrAskGift(BackendCall& call, const nlohmann::json& parameter) {
  accounts::CloudScriptAnswer answer;
  // A parameter that is not an object gets its own end(), and the test below refuses it before any
  // member is read.
  const auto receiverAt = parameter.is_object() ? parameter.find("receiver") : parameter.end();
  if (!parameter.is_object() || receiverAt == parameter.end() || !receiverAt->is_string() ||
      receiverAt->get<std::string>().empty() || receiverAt->get<std::string>().size() > accounts::kMaxIdLength) {
    answer.invalidParams = "receiver is a text of 1 to 255 bytes";
    return answer;
  }
  const auto typeAt = parameter.find("giftType");
  // giftType may be left out; when present it must be exactly "Referral".
  if (typeAt != parameter.end() && (!typeAt->is_string() || typeAt->get<std::string>() != "Referral")) {
    answer.invalidParams = "giftType is \"Referral\"";
    return answer;
  }
  const std::string inviter = receiverAt->get<std::string>();
  const std::string invitee = call.player;
  if (inviter == invitee) {
    answer.result = NotSent("a player cannot refer itself");
    return answer;
  }
  // The inviter must hold an account already; a made-up id ends here, before anything is sent to
  // it.
  if (call.sql.Execute("SELECT 1 FROM accounts WHERE player = ?1", {inviter}).empty()) {
    answer.result = NotSent("no such inviter");
    return answer;
  }
  // The oldest of the player's accounts counts, so adding another account later does not make the
  // player new again.
  const auto created = call.sql.Execute("SELECT MIN(created_at) FROM accounts WHERE player = ?1", {invitee});
  // MIN over no rows still gives one row, holding NULL. get_if then returns null, and a player
  // without an account is refused as not new.
  const std::int64_t* since = created.empty() ? nullptr : std::get_if<std::int64_t>(&created[0][0]);
  // An age of exactly kNewPlayerSeconds still passes; one second more is refused.
  if (!since || NowUnixSeconds() - *since > kNewPlayerSeconds) {
    answer.result = NotSent("only a new player can be referred");
    return answer;
  }
  // A player can be referred once, whoever the inviter is. invitee is also the table's primary
  // key, so a second row could not be inserted.
  if (!call.sql.Execute("SELECT 1 FROM referrals WHERE invitee = ?1", {invitee}).empty()) {
    answer.result = NotSent("already referred");
    return answer;
  }
  const auto count = call.sql.Execute("SELECT COUNT(*) FROM referrals WHERE inviter = ?1", {inviter});
  // COUNT gives one row even when there are no referrals, so it is read unchecked. An inviter
  // already at kMaxReferralsPerInviter gets no more.
  if (std::get<std::int64_t>(count[0][0]) >= kMaxReferralsPerInviter) {
    answer.result = NotSent("the inviter has all its referrals");
    return answer;
  }
  // The gift goes first because the referral row stores the message id it returns.
  const std::string messageId = accounts::SendGift(call.sql, inviter, kFriendsSource,
                                                   {{"to", inviter}, {"from", invitee}, {"giftName", "Referral"}});
  call.sql.Execute("INSERT INTO referrals (invitee, inviter, message_id, created_at) VALUES (?1, ?2, ?3, ?4)",
                   {invitee, inviter, messageId, NowUnixSeconds()});
  answer.result = {{"sent", true}, {"messageId", messageId}};
  return answer;
}

// The success envelope of the social routes; Error gives the matching one for failures, with the
// same "code" and "status" members.
ContentResponse Ok(const nlohmann::json& data) {
  return JsonReply(200, {{"code", 200}, {"status", "OK"}, {"data", data}});
}

// Only 400 is named "BadRequest"; the 403, 404 and 409 used here all carry "Error". errorCode is
// the same for every failure, so a client tells them apart by "error" or "code".
ContentResponse Error(int status, const std::string& error, const std::string& message) {
  return JsonReply(status, {{"code", status},
                            {"status", status == 400 ? "BadRequest" : "Error"},
                            {"error", error},
                            {"errorCode", 1000},
                            {"errorMessage", message}});
}

// Handed to each POST route in Module, so that a body that cannot be read is answered in the same
// envelope as the handlers' own errors.
ContentResponse UnreadableBody(const std::string& reason) {
  return Error(400, "InvalidParams", "The request's body is one JSON object (" + reason + ")");
}

// A missing member and one that is not a text both read as empty, so callers need one check for
// both.
std::string Text(const nlohmann::json& object, const char* key) {
  const auto at = object.find(key);
  return at != object.end() && at->is_string() ? at->get<std::string>() : std::string();
}

// 1 to 64 ASCII digits. Scores uses it as a digits test too, and Picture relies on it to refuse an
// empty id.
bool IsNetworkId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

// The network's people and friendships as authored; a bad file or entry is
// a warning, and leaves the network without it.
void LoadNetwork(Database::Statements& sql, const std::string& contentRoot, std::vector<std::string>& warnings) {
  // Both tables are emptied before the file is opened, so a missing or bad file leaves an empty
  // network, not the last start's. network_links and network_scores stay, and apply again to a
  // user whose id is authored once more.
  sql.Execute("DELETE FROM network_friends");
  sql.Execute("DELETE FROM network_users");
  std::ifstream in(contentRoot + "/" + kNetworkFile);
  if (!in) {
    warnings.push_back(std::string("no social network file (") + kNetworkFile + "); the network has nobody");
    return;
  }
  // With exceptions off, a syntax error gives a discarded value, which is not an object and so
  // falls into the warning below.
  const nlohmann::json network = nlohmann::json::parse(in, nullptr, false);
  if (!network.is_object() || !network.contains("users") || !network["users"].is_array()) {
    warnings.push_back(std::string(kNetworkFile) +
                       " is not {\"users\":[...],\"friends\":[...]}; the network has nobody");
    return;
  }
  for (const nlohmann::json& user : network["users"]) {
    // An entry that is not an object gets an empty id, which IsNetworkId refuses like a missing
    // one.
    const std::string id = user.is_object() ? Text(user, "id") : std::string();
    if (!IsNetworkId(id)) {
      warnings.push_back(std::string(kNetworkFile) + ": a user without a numeric id is left out");
      continue;
    }
    // The whole entry is kept as JSON text, from which names, gender, age range and picture are
    // read later. Of two entries with the same id the later one stands.
    sql.Execute("INSERT OR REPLACE INTO network_users (id, profile) VALUES (?1, ?2)", {id, user.dump()});
  }
  // A file without friendships is accepted without a warning; its users are already stored.
  if (!network.contains("friends") || !network["friends"].is_array()) return;
  for (const nlohmann::json& pair : network["friends"]) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      warnings.push_back(std::string(kNetworkFile) + ": a friendship is not a pair of ids; it is left out");
      continue;
    }
    const std::string a = pair[0].get<std::string>();
    const std::string b = pair[1].get<std::string>();
    // The query finds two rows only when both ids are known: for "1" and "2" with only "1"
    // authored it finds one, and the pair is left out. This needs the users loaded first.
    if (a == b || sql.Execute("SELECT 1 FROM network_users WHERE id = ?1 OR id = ?2", {a, b}).size() != 2) {
      warnings.push_back(std::string(kNetworkFile) + ": a friendship names an unknown user; it is left out");
      continue;
    }
    // Each friendship is stored both ways, ["1","2"] as (1,2) and (2,1), so the queries need to
    // look only at column a. IGNORE lets the file repeat a pair or give it reversed.
    sql.Execute("INSERT OR IGNORE INTO network_friends (a, b) VALUES (?1, ?2)", {a, b});
    sql.Execute("INSERT OR IGNORE INTO network_friends (a, b) VALUES (?1, ?2)", {b, a});
  }
}

// The space is put in only when both names are there, so a single name stands without one.
std::string FullName(const nlohmann::json& profile) {
  const std::string first = Text(profile, "first_name");
  const std::string last = Text(profile, "last_name");
  return first.empty() || last.empty() ? first + last : first + " " + last;
}

// An unknown user reads as an empty object, from which Text gives empty names.
nlohmann::json ProfileOf(Database::Statements& sql, const std::string& id) {
  const auto rows = sql.Execute("SELECT profile FROM network_users WHERE id = ?1", {id});
  if (rows.empty()) return nlohmann::json::object();
  return nlohmann::json::parse(std::get<std::string>(rows[0][0]), nullptr, false);
}

// The network user the session's player is; empty before /Social/Me.
std::string NetworkUserOf(Database::Statements& sql, const std::string& player) {
  // The player is the table's key, so there is at most one row.
  const auto rows = sql.Execute("SELECT network_id FROM network_links WHERE player = ?1", {player});
  return rows.empty() ? std::string() : std::get<std::string>(rows[0][0]);
}

// Links the session's player to a network user, then answers that user's profile with the friends
// who are linked too.
ContentResponse Me(BackendCall& call) {
  const std::string id = Text(call.json, "networkId");
  if (!IsNetworkId(id)) return Error(400, "InvalidParams", "networkId is the network's numeric user id");
  if (call.sql.Execute("SELECT 1 FROM network_users WHERE id = ?1", {id}).empty())
    return Error(404, "NetworkUserNotFound", "the network has no such user");
  const auto owner = call.sql.Execute("SELECT player FROM network_links WHERE network_id = ?1", {id});
  // network_id is unique in the table, so without this check another player's id would make the
  // insert below fail instead of answering 409. The same player may log in again.
  if (!owner.empty() && std::get<std::string>(owner[0][0]) != call.player)
    return Error(409, "NetworkUserTaken", "another player is this network user");
  // A player who names another free id moves to it, and the old one becomes free. Scores are kept
  // by network id, so they stay with the old one.
  call.sql.Execute(
      "INSERT INTO network_links (player, network_id) VALUES (?1, ?2)"
      " ON CONFLICT (player) DO UPDATE SET network_id = excluded.network_id",
      {call.player, id});
  const nlohmann::json profile = ProfileOf(call.sql, id);
  nlohmann::json me = {{"id", id}, {"name", FullName(profile)}};
  if (profile.contains("gender") && profile["gender"].is_string()) me["gender"] = profile["gender"];
  if (profile.contains("age_range") && profile["age_range"].is_object()) me["age_range"] = profile["age_range"];
  nlohmann::json friends = nlohmann::json::array();
  // The join keeps only friends some player is linked to. Ids are texts, so they sort as texts
  // ("10" before "9"), and the limit cuts in that order.
  for (const SqlRow& row :
       call.sql.Execute("SELECT f.b FROM network_friends f JOIN network_links l ON l.network_id = f.b"
                        " WHERE f.a = ?1 ORDER BY f.b LIMIT ?2",
                        {id, static_cast<std::int64_t>(kFriendsLimit)})) {
    const std::string friendId = std::get<std::string>(row[0]);
    friends.push_back({{"id", friendId}, {"name", FullName(ProfileOf(call.sql, friendId))}});
  }
  // With no linked friends the member is left out, not sent as an empty list.
  if (!friends.empty()) me["friends"] = {{"data", friends}};
  return Ok(me);
}

// Writes a request to each friend no player is linked to, the opposite choice to the friends Me
// lists. The caller does not name the recipients.
ContentResponse AppRequests(BackendCall& call) {
  const std::string me = NetworkUserOf(call.sql, call.player);
  if (me.empty()) return Error(403, "NotLinked", "the player has not logged in to the network");
  std::string to;
  std::vector<std::string> recipients;
  for (const SqlRow& row :
       call.sql.Execute("SELECT f.b FROM network_friends f WHERE f.a = ?1"
                        " AND NOT EXISTS (SELECT 1 FROM network_links l WHERE l.network_id = f.b) ORDER BY f.b",
                        {me}))
    recipients.push_back(std::get<std::string>(row[0]));
  // One id is shared by all recipients of a call; the table's key is the id with the recipient. A
  // further call makes a new id and new rows for the same friends.
  const std::string request = "req-" + RandomHex(8);
  for (const std::string& recipient : recipients) {
    call.sql.Execute("INSERT INTO app_requests (request_id, player, recipient, created_at) VALUES (?1, ?2, ?3, ?4)",
                     {request, call.player, recipient, NowUnixSeconds()});
    // Recipients are joined by commas, such as "12,34".
    to += (to.empty() ? "" : ",") + recipient;
  }
  nlohmann::json answer = {{"request", request}};
  // With nobody to ask, "to" is left out; the request id is still answered although no row carries
  // it.
  if (!to.empty()) answer["to"] = to;
  return Ok(answer);
}

ContentResponse Scores(BackendCall& call) {
  const std::string me = NetworkUserOf(call.sql, call.player);
  if (me.empty()) return Error(403, "NotLinked", "the player has not logged in to the network");
  const std::string score = Text(call.json, "score");
  // The score stays a text of fixed width: "0000000042" is taken, "42" is refused.
  if (score.size() != 10 || !IsNetworkId(score)) return Error(400, "InvalidParams", "score is a text of 10 digits");
  // The latest score sent replaces the stored one, even when it is lower.
  call.sql.Execute(
      "INSERT INTO network_scores (network_id, score, updated_at) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (network_id) DO UPDATE SET score = excluded.score, updated_at = excluded.updated_at",
      {me, score, NowUnixSeconds()});
  return Ok({{"stored", true}});
}

// The network users' pictures this server holds, read at each start.
struct Pictures {
  // Each element is one PNG file's bytes; PictureOf picks an index into this list.
  std::vector<std::string> files;
};

void LoadPictures(Pictures& pictures, const std::string& contentRoot, std::vector<std::string>& warnings) {
  std::vector<std::filesystem::path> files;
  std::error_code listed;
  // With an error code given, a missing folder yields no entries instead of throwing, and ends in
  // the warning below.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(contentRoot) / kPicturesFolder, listed))
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  // The folder is listed in no particular order. Sorting keeps a user's picture the same from one
  // start to the next as long as the files are the same.
  std::sort(files.begin(), files.end());
  pictures.files.clear();
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A file that cannot be opened is skipped, which moves the later ones down an index.
    if (in) pictures.files.push_back(bytes.str());
  }
  if (pictures.files.empty())
    warnings.push_back(std::string("social: no pictures under ") + kPicturesFolder + ", the network's users have none");
}

// Picks a picture by the 32-bit FNV-1a hash of the id, so a user keeps it without anything being
// stored. Id "1" hashes to 873244444, which with 5 pictures gives index 4. A different number of
// pictures reassigns most users. count must not be 0; Picture checks that before calling.
std::size_t PictureOf(std::string_view id, std::size_t count) {
  std::uint32_t hash = 2166136261u;
  for (const char c : id) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash % count;
}

// A user's picture address: its own secure one as authored, else this
// server's picture of it.
std::string PictureAddress(const BackendCall& call, const Pictures& pictures, const std::string& id,
                           const nlohmann::json& profile) {
  const std::string authored = Text(profile, "picture");
  // Only an https address is served as authored; any other text falls through to this server's own
  // picture.
  if (authored.starts_with("https://")) return authored;
  if (pictures.files.empty()) return {};
  // The address leads back to Picture, which takes the id from the file name. An id is digits
  // only, so it needs no escaping.
  return call.baseUrl + "Social/Pictures/" + id + ".png";
}

ContentResponse Picture(BackendCall& call, const Pictures& pictures) {
  const std::string& file = call.request.pathParams.at("file");
  constexpr std::string_view kExtension = ".png";
  // A name without the extension gives an empty id, which the check below answers with 404.
  const std::string id = file.ends_with(kExtension) ? file.substr(0, file.size() - kExtension.size()) : std::string();
  // The order matters: the table is asked only for a well-formed id, and an empty picture list is
  // refused before PictureOf would divide by its size.
  if (!IsNetworkId(id) || pictures.files.empty() ||
      call.sql.Execute("SELECT 1 FROM network_users WHERE id = ?1", {id}).empty())
    return MessageReply(404, "No such picture");
  ContentResponse picture;
  picture.contentType = "image/png";
  picture.body = pictures.files[PictureOf(id, pictures.files.size())];
  return picture;
}

ContentResponse FriendScores(BackendCall& call, const Pictures& pictures) {
  const std::string me = NetworkUserOf(call.sql, call.player);
  if (me.empty()) return Error(403, "NotLinked", "the player has not logged in to the network");
  nlohmann::json data = nlohmann::json::array();
  // Linked friends are chosen as in Me; the LEFT JOIN also keeps those who have no score yet.
  for (const SqlRow& row :
       call.sql.Execute("SELECT f.b, s.score FROM network_friends f JOIN network_links l ON l.network_id = f.b"
                        " LEFT JOIN network_scores s ON s.network_id = f.b WHERE f.a = ?1 ORDER BY f.b LIMIT ?2",
                        {me, static_cast<std::int64_t>(kFriendsLimit)})) {
    const std::string id = std::get<std::string>(row[0]);
    const nlohmann::json profile = ProfileOf(call.sql, id);
    nlohmann::json entry = {{"id", id},
                            {"first_name", Text(profile, "first_name")},
                            {"last_name", Text(profile, "last_name")},
                            {"picture", {{"data", {{"url", PictureAddress(call, pictures, id, profile)}}}}}};
    // A friend without a score has NULL here, so get_if returns null and the entry goes out
    // without "scores".
    if (const std::string* score = std::get_if<std::string>(&row[1]))
      entry["scores"] = {{"data", nlohmann::json::array({{{"score", *score}}})}};
    data.push_back(entry);
  }
  return Ok({{"data", data}});
}

}  // namespace

// Binds the routes, the tables and the start step together.
BackendModule Module() {
  // Shared by the start step, which fills it, and the two picture handlers, which read it; their
  // captures keep it alive after this function returns.
  auto pictures = std::make_shared<Pictures>();
  BackendModule module{
      "social",
      {{"POST", kMePath, Access::Player, Body::Json, &Me, &UnreadableBody},
       {"POST", kAppRequestsPath, Access::Player, Body::Json, &AppRequests, &UnreadableBody},
       {"POST", kScoresPath, Access::Player, Body::Json, &Scores, &UnreadableBody},
       {"POST", kFriendScoresPath, Access::Player, Body::Json,
        [pictures](BackendCall& call) { return FriendScores(call, *pictures); }, &UnreadableBody, Data::Reads},
       {"GET",
        kPicturesPath,
        Access::Public,
        Body::None,
        [pictures](BackendCall& call) { return Picture(call, *pictures); },
        {},
        Data::Reads}},
      {{1,
        "CREATE TABLE referrals ("
        " invitee TEXT PRIMARY KEY NOT NULL REFERENCES players (id),"
        " inviter TEXT NOT NULL REFERENCES players (id),"
        " message_id TEXT NOT NULL,"
        " created_at INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE INDEX referrals_by_inviter ON referrals (inviter);"},
       {2,
        "CREATE TABLE network_users ("
        " id TEXT PRIMARY KEY NOT NULL,"
        " profile TEXT NOT NULL) WITHOUT ROWID;"
        "CREATE TABLE network_friends ("
        " a TEXT NOT NULL,"
        " b TEXT NOT NULL,"
        " PRIMARY KEY (a, b)) WITHOUT ROWID;"
        "CREATE TABLE network_links ("
        " player TEXT PRIMARY KEY NOT NULL REFERENCES players (id),"
        " network_id TEXT NOT NULL UNIQUE) WITHOUT ROWID;"
        "CREATE TABLE app_requests ("
        " request_id TEXT NOT NULL,"
        " player TEXT NOT NULL REFERENCES players (id),"
        " recipient TEXT NOT NULL,"
        " created_at INTEGER NOT NULL,"
        " PRIMARY KEY (request_id, recipient)) WITHOUT ROWID;"
        "CREATE TABLE network_scores ("
        " network_id TEXT PRIMARY KEY NOT NULL,"
        " score TEXT NOT NULL,"
        " updated_at INTEGER NOT NULL) WITHOUT ROWID;"}}};
  // Runs at each start, so changed people, friendships and pictures take effect with a restart.
  // Problems with them become warnings.
  module.onStart = [pictures](Database::Statements& sql, const std::string& contentRoot, const std::string&,
                              std::vector<std::string>& warnings) {
    LoadNetwork(sql, contentRoot, warnings);
    LoadPictures(*pictures, contentRoot, warnings);
  };
  return module;
}

// SendOrAskGift is offered by name here and not as a route of Module, yet it writes the referrals
// table that Module's first migration creates, so it needs that module's tables in place.
std::vector<accounts::CloudScriptFunction> CloudScriptFunctions() { return {{kSendOrAskGift, &SendOrAskGift}}; }

}  // namespace platform::backend::social

/*
 * Serves the ad routes on top of one table, ad_impressions, whose rows move in one direction: Open
 * inserts a showing, RewardCallback completes it once and decides whether it is rewarded, and
 * Claim marks a rewarded one as claimed. Each step depends on what the step before it wrote, so a
 * claim without an accepted callback finds nothing to grant. The amount is not kept in the row but
 * looked up by RewardFor when the claim is granted. OfferWall stands apart from the table and only
 * builds a signed address from the settings. The handlers share one AdsState, which Module builds
 * and the start step completes with the authored placement table.
 */
#include "platform/backend/ads/AdsModule.h"

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/crypto/Crypto.h"
#include "engine/net/WebForm.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace platform::backend::ads {
namespace {

using nlohmann::json;

// Counted in bytes, not characters: a text of 256 bytes passes and one of 257 is treated by
// TextField as if it were missing.
constexpr std::size_t kMaxField = 256;

// A missing member, one that is not a text and one that is too long all give the same empty
// result, so a caller cannot tell them apart. An empty text is returned as it is; callers that
// need content test for that themselves.
std::optional<std::string> TextField(const json& object, const char* name) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  std::string text = it->get<std::string>();
  if (text.size() > kMaxField) return std::nullopt;
  return text;
}

// Digits pass because isupper is false for them. The casts to unsigned char are needed: the cctype
// functions are undefined for a negative char other than EOF.
bool IsLowerHex(const std::string& text, std::size_t length) {
  if (text.size() != length) return false;
  for (const char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

// 8-4-4-4-12 hexadecimal digits.
bool IsUuid(const std::string& text) {
  // The dash positions follow from the group lengths: 8, then 8+1+4 = 13, 18 and 23, and 23+1+12
  // gives the length 36. Unlike the secret's check, both letter cases are accepted here.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// One placement's reward in the placement table.
struct PlacementReward {
  std::string name;  // "Coins", "Percent", "Gems"
  double amount = 0;
};
using PlacementTable = std::map<std::string, PlacementReward>;

// One instance is shared by the handlers, which get it as const. Module sets the settings and the
// problem text, and the start step sets the table, so a request changes only the database.
struct AdsState {
  AdsSettings settings;
  // Why the wall cannot be signed; empty when it can.
  std::string offerWallProblem;
  // The content folder's table, read at each start.
  PlacementTable authored;

  std::int64_t Now() const { return settings.nowMillis ? settings.nowMillis() : SystemMillis(); }
};

// Gives the first problem found, so a missing value is reported before a malformed one. The text
// is both the start's warning and the message of the 503 reply; it names the variables but must
// not contain their values.
std::string OfferWallProblem(const AdsSettings& settings) {
  if (settings.offerWallKey.empty() || settings.offerWallSecret.empty())
    return std::string("The offer wall is not set up: the back end has no partner key (") + kOfferWallKeyVariable +
           ") or secret (" + kOfferWallSecretVariable + ")";
  if (!IsUuid(settings.offerWallKey)) return "The offer wall's partner key is not a hyphenated UUID";
  if (!IsLowerHex(settings.offerWallSecret, 32))
    return "The offer wall's secret is not 32 lower-case hexadecimal characters";
  if (!settings.offerWallHost.starts_with("https://") || settings.offerWallHost.size() <= 8)
    return "The offer wall's host is not an https address";
  return {};
}

// An "AdsData" record's rewards: the first entry naming each placement with
// a usable amount (a number of 0 or more).
PlacementTable TableOf(const json& record) {
  PlacementTable table;
  const auto rewards = record.is_object() ? record.find("rewardsData") : record.end();
  if (rewards == record.end() || !rewards->is_array()) return table;
  for (const json& entry : *rewards) {
    const std::optional<std::string> placement = TextField(entry, "placement");
    const auto amount = entry.is_object() ? entry.find("rewardAmount") : entry.end();
    // An entry that cannot be used is skipped before it reaches the table, so it does not block a
    // later entry for the same placement. With amounts -1, 5 and 9 for one placement, -1 is
    // skipped, 5 is stored and 9 is ignored, because emplace keeps the value already there.
    if (!placement || amount == entry.end() || !amount->is_number() || !(amount->get<double>() >= 0)) continue;
    table.emplace(*placement, PlacementReward{TextField(entry, "rewardName").value_or(""), amount->get<double>()});
  }
  return table;
}

// A served record's own data: the experiment envelope's "experimentData"
// (an object, or a text holding one), else the record itself.
json ServedRecord(Database::Statements& sql, const std::string& key) {
  const std::optional<std::string> text = remoteconfig::ServedValue(sql, key);
  if (!text) return json();
  // Parsing runs with exceptions off: broken JSON gives a discarded value, which is not an object
  // and so becomes null. Callers take null as a record that names nothing.
  json record = json::parse(*text, nullptr, false);
  if (!record.is_object()) return json();
  const auto data = record.find("experimentData");
  if (data == record.end()) return record;
  // The inner text may itself be broken or hold something other than an object, and this is not
  // checked here. Every use of the result must therefore test is_object first, as TableOf and
  // RewardFor do.
  if (data->is_string()) return json::parse(data->get<std::string>(), nullptr, false);
  return *data;
}

// The reward the back end pays for one showing of the placement: the served
// "AdsData" entry, else (the capped TV) the served capped-TV record's gems,
// else the authored table's entry; none when nothing names it.
std::optional<PlacementReward> RewardFor(const AdsState& state, Database::Statements& sql,
                                         const std::string& placement) {
  // The served record is read again at each grant, so a changed amount applies to the next claim,
  // even for an ad that was shown before the change.
  const PlacementTable served = TableOf(ServedRecord(sql, "AdsData"));
  if (const auto it = served.find(placement); it != served.end()) return it->second;
  if (placement == "Capped_TV") {
    const json cappedTv = ServedRecord(sql, "TRV_CappedTv");
    const auto gems = cappedTv.is_object() ? cappedTv.find("rewardAmount") : cappedTv.end();
    if (gems != cappedTv.end() && gems->is_number() && gems->get<double>() >= 0)
      return PlacementReward{"Gems", gems->get<double>()};
  }
  if (const auto it = state.authored.find(placement); it != state.authored.end()) return it->second;
  return std::nullopt;
}

// The content folder's placement table; an empty one (with the reason)
// when its file cannot be read.
PlacementTable ReadPlacementTable(const std::string& contentRoot, std::vector<std::string>& warnings) {
  const std::string path = contentRoot + "/" + kPlacementTableFile;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  const json record = in ? json::parse(text.str(), nullptr, false) : json();
  if (!record.is_object()) {
    warnings.push_back("no placement table in " + path +
                       "; a rewarded ad pays an amount only where the served \"AdsData\" names one");
    // A missing or broken file does not stop the start. The authored table stays empty, and
    // RewardFor then finds an amount only in the served records.
    return {};
  }
  return TableOf(record);
}

// The ad unit and the format must have content, while the placement may be an empty text. The
// format is stored as sent: one other than kRewardedFormat is recorded too, but RewardCallback
// never marks it rewarded.
ContentResponse Open(const AdsState& state, BackendCall& call) {
  const std::optional<std::string> adUnit = TextField(call.json, "adUnitId");
  const std::optional<std::string> placement = TextField(call.json, "placement");
  const std::optional<std::string> format = TextField(call.json, "adFormat");
  if (!adUnit || adUnit->empty() || !placement || !format || format->empty())
    return MessageReply(400,
                        "An impression names its ad: {\"adUnitId\":\"<unit>\",\"placement\":\"<placement>\","
                        "\"adFormat\":\"REWARDED\"|\"INTER\"} (texts of at most 256 characters)");
  const std::string id = RandomHex(16);
  // The required length is stored with the showing, so RewardCallback measures against the length
  // the client was told, even if the setting differs by then.
  call.sql.Execute(
      "INSERT INTO ad_impressions (id, player, ad_unit, placement, format, opened_at_ms, length_s)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      {id, call.player, *adUnit, *placement, *format, state.Now(), std::int64_t{state.settings.adSeconds}});
  return JsonReply(200, {{"impressionId", id}, {"seconds", state.settings.adSeconds}});
}

// The network's server-to-server reward callback. Only the network, which
// holds the shared secret, can sign it: a player's client cannot mark its
// own showing rewarded.
ContentResponse RewardCallback(const AdsState& state, BackendCall& call) {
  if (state.settings.networkSecret.empty())
    return MessageReply(503, std::string("The back end has no ad network secret (") + kNetworkSecretVariable +
                                 "): no reward callback is taken");
  // The signature covers the body's bytes exactly as they arrived. Writing call.json out again
  // could change spacing or member order and so give another digest. The check comes before any
  // field is used, so an unsigned request learns nothing about an impression.
  const std::string expected = engine::crypto::ToHex(engine::crypto::HmacSha256(
      engine::crypto::AsBytes(state.settings.networkSecret), engine::crypto::AsBytes(call.request.body)));
  if (!engine::crypto::EqualInConstantTime(call.request.Header(kSignatureHeader), expected))
    return MessageReply(401, "The reward callback does not carry the network's signature");
  const std::optional<std::string> id = TextField(call.json, "impressionId");
  const std::optional<std::string> placement = TextField(call.json, "placement");
  if (!id || id->empty() || !placement)
    return MessageReply(400,
                        "A reward callback names its showing: {\"impressionId\":\"<id>\",\"placement\":"
                        "\"<placement>\",\"adUnitId\":\"<unit>\"}");
  const auto rows = call.sql.Execute(
      "SELECT format, opened_at_ms, length_s, completed_at_ms, rewarded, placement FROM ad_impressions"
      " WHERE id = ?1",
      {*id});
  // An unknown id is a normal answer with "rewarded" false, not an error status.
  if (rows.empty()) return JsonReply(200, {{"rewarded", false}});
  const SqlRow& row = rows[0];
  // A set completion time means an earlier callback has decided. Its stored result is repeated and
  // the conditions below are not tried again.
  if (!std::holds_alternative<std::monostate>(row[3]))
    return JsonReply(200, {{"rewarded", std::get<std::int64_t>(row[4]) != 0}});
  const std::int64_t now = state.Now();
  // The times are in milliseconds and the length in seconds, hence the factor 1000. For a showing
  // opened at 10000 with a length of 5, a callback at 14999 gives 4999 < 5000 and is not rewarded,
  // while one at 15000 is. The refusal is final too, since the row is completed either way.
  const bool rewarded = std::get<std::string>(row[0]) == kRewardedFormat &&
                        std::get<std::string>(row[5]) == *placement &&
                        now - std::get<std::int64_t>(row[1]) >= std::get<std::int64_t>(row[2]) * 1000;
  call.sql.Execute(
      "UPDATE ad_impressions SET completed_at_ms = ?2, rewarded = ?3 WHERE id = ?1 AND completed_at_ms IS NULL",
      {*id, now, std::int64_t{rewarded ? 1 : 0}});
  return JsonReply(200, {{"rewarded", rewarded}});
}

// The update's condition carries all the rules: the showing belongs to this player, was opened for
// this placement, is rewarded and is not yet claimed. RETURNING gives a row only when the update
// changed one, and that row is the grant.
ContentResponse Claim(const AdsState& state, BackendCall& call) {
  const std::optional<std::string> id = TextField(call.json, "impressionId");
  const std::optional<std::string> placement = TextField(call.json, "placement");
  if (!id || id->empty() || !placement)
    return MessageReply(400, "A claim names its ad: {\"impressionId\":\"<id>\",\"placement\":\"<placement>\"}");
  // One statement decides: two claims of the same ad cannot both see it unclaimed.
  const auto granted = call.sql.Execute(
      "UPDATE ad_impressions SET claimed = 1, claimed_at_ms = ?4"
      " WHERE id = ?1 AND player = ?2 AND placement = ?3 AND rewarded = 1 AND claimed = 0 RETURNING id",
      {*id, call.player, *placement, state.Now()});
  if (!granted.empty()) {
    json answer{{"granted", true}};
    // A placement without an amount is still granted; the two reward members are then left out of
    // the answer.
    if (const std::optional<PlacementReward> reward = RewardFor(state, call.sql, *placement)) {
      answer["rewardName"] = reward->name;
      answer["rewardAmount"] = reward->amount;
    }
    return JsonReply(200, answer);
  }
  // The update matched nothing, so if a rewarded row exists for the same id, player and placement,
  // it can only have failed on claimed = 0. Without such a row the reason is "no-record", which
  // also covers another player's showing.
  const bool claimedBefore =
      !call.sql
           .Execute("SELECT 1 FROM ad_impressions WHERE id = ?1 AND player = ?2 AND placement = ?3 AND rewarded = 1",
                    {*id, call.player, *placement})
           .empty();
  return JsonReply(200, {{"granted", false}, {"reason", claimedBefore ? kReasonClaimed : kReasonNoRecord}});
}

ContentResponse OfferWall(const AdsState& state, BackendCall& call) {
  const auto uid = call.request.params.find(std::string(kOfferWallUserParam));
  if (uid == call.request.params.end() || uid->second.empty() || uid->second.size() > kMaxField)
    return MessageReply(400, "The offer wall's address is for one user: ?uid=<user id> (at most 256 characters)");
  if (!state.offerWallProblem.empty()) return MessageReply(503, state.offerWallProblem);
  return JsonReply(200, {{"url", OfferWallUrl(state.settings, uid->second)}});
}

}  // namespace

std::string OfferWallUrl(const AdsSettings& settings, const std::string& userId) {
  const std::string hash = engine::crypto::Md5Hex(userId + settings.offerWallSecret);
  std::string url = settings.offerWallHost;
  while (url.ends_with('/')) url.pop_back();
  url += "/earn?appId=" + engine::WebForm::Escape(kOfferWallAppId);
  url += "&key=" + engine::WebForm::Escape(settings.offerWallKey);
  url += "&uid=" + engine::WebForm::Escape(userId);
  url += "&hash=" + engine::WebForm::Escape(hash);
  return url;
}

BackendModule Module(AdsSettings settings) {
  auto state = std::make_shared<AdsState>();
  // A negative length counts as 0, which lets a callback at the opening time itself be rewarded.
  if (settings.adSeconds < 0) settings.adSeconds = 0;
  state->settings = std::move(settings);
  state->offerWallProblem = OfferWallProblem(state->settings);
  // Turns a plain handler function into a route's callable. Each callable holds its own share of
  // the state, so the state lives as long as any route or the start step does.
  auto with = [state](ContentResponse (*handler)(const AdsState&, BackendCall&)) {
    return [state, handler](BackendCall& call) { return handler(*state, call); };
  };
  return BackendModule{
      "ads",
      {{"POST", std::string(kImpressionsPath), Access::Player, Body::Json, with(&Open)},
       {"POST", std::string(kRewardCallbackPath), Access::Public, Body::Json, with(&RewardCallback)},
       {"POST", std::string(kClaimPath), Access::Player, Body::Json, with(&Claim)},
       {"GET", std::string(kOfferWallPath), Access::Player, Body::None, with(&OfferWall), {}, Data::Reads}},
      {{1,
        "CREATE TABLE ad_impressions ("
        " id TEXT PRIMARY KEY NOT NULL,"
        " player TEXT NOT NULL,"
        " ad_unit TEXT NOT NULL,"
        " placement TEXT NOT NULL,"
        " format TEXT NOT NULL,"
        " opened_at_ms INTEGER NOT NULL,"
        " length_s INTEGER NOT NULL,"
        " completed_at_ms INTEGER,"
        " rewarded INTEGER NOT NULL DEFAULT 0 CHECK (rewarded IN (0, 1)),"
        " claimed INTEGER NOT NULL DEFAULT 0 CHECK (claimed IN (0, 1)),"
        " claimed_at_ms INTEGER);"
        "CREATE INDEX ad_impressions_by_player ON ad_impressions (player)"}},
      [state](Database::Statements&, const std::string& contentRoot, const std::string&,
              std::vector<std::string>& warnings) {
        // The problems found here are warnings only: the module still starts, and the routes
        // concerned answer 503 until the settings are put right.
        state->authored = ReadPlacementTable(contentRoot, warnings);
        if (state->settings.networkSecret.empty())
          warnings.push_back(std::string("no ad network secret (") + kNetworkSecretVariable +
                             "): the network's reward callbacks are refused, so no rewarded ad is paid");
        if (!state->offerWallProblem.empty()) warnings.push_back(state->offerWallProblem);
      }};
}

}  // namespace platform::backend::ads

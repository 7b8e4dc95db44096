#include "platform/backend/ads/AdsModule.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/crypto/Crypto.h"
#include "engine/net/WebForm.h"

namespace platform::backend::ads {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxField = 256;

std::optional<std::string> TextField(const json& object, const char* name) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  std::string text = it->get<std::string>();
  if (text.size() > kMaxField) return std::nullopt;
  return text;
}

bool IsLowerHex(const std::string& text, std::size_t length) {
  if (text.size() != length) return false;
  for (const char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

// 8-4-4-4-12 hexadecimal digits.
bool IsUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

struct AdsState {
  AdsSettings settings;
  // Why the wall cannot be signed; empty when it can.
  std::string offerWallProblem;

  std::int64_t Now() const { return settings.nowMillis ? settings.nowMillis() : SystemMillis(); }
};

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

ContentResponse Open(const AdsState& state, BackendCall& call) {
  const std::optional<std::string> adUnit = TextField(call.json, "adUnitId");
  const std::optional<std::string> placement = TextField(call.json, "placement");
  const std::optional<std::string> format = TextField(call.json, "adFormat");
  if (!adUnit || adUnit->empty() || !placement || !format || format->empty())
    return MessageReply(400,
                        "An impression names its ad: {\"adUnitId\":\"<unit>\",\"placement\":\"<placement>\","
                        "\"adFormat\":\"REWARDED\"|\"INTER\"} (texts of at most 256 characters)");
  const std::string id = RandomHex(16);
  call.sql.Execute(
      "INSERT INTO ad_impressions (id, player, ad_unit, placement, format, opened_at_ms, length_s)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      {id, call.player, *adUnit, *placement, *format, state.Now(), std::int64_t{state.settings.adSeconds}});
  return JsonReply(200, {{"impressionId", id}, {"seconds", state.settings.adSeconds}});
}

ContentResponse Complete(const AdsState& state, BackendCall& call) {
  const std::optional<std::string> id = TextField(call.json, "impressionId");
  if (!id || id->empty()) return MessageReply(400, "A showing's end names it: {\"impressionId\":\"<id>\"}");
  const auto rows = call.sql.Execute(
      "SELECT format, opened_at_ms, length_s, completed_at_ms, rewarded FROM ad_impressions"
      " WHERE id = ?1 AND player = ?2",
      {*id, call.player});
  if (rows.empty()) return JsonReply(200, {{"rewarded", false}});
  const SqlRow& row = rows[0];
  if (!std::holds_alternative<std::monostate>(row[3]))
    return JsonReply(200, {{"rewarded", std::get<std::int64_t>(row[4]) != 0}});
  const std::int64_t now = state.Now();
  const bool rewarded = std::get<std::string>(row[0]) == kRewardedFormat &&
                        now - std::get<std::int64_t>(row[1]) >= std::get<std::int64_t>(row[2]) * 1000;
  call.sql.Execute("UPDATE ad_impressions SET completed_at_ms = ?3, rewarded = ?4 WHERE id = ?1 AND player = ?2",
                   {*id, call.player, now, std::int64_t{rewarded ? 1 : 0}});
  return JsonReply(200, {{"rewarded", rewarded}});
}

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
  if (!granted.empty()) return JsonReply(200, {{"granted", true}});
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
  if (settings.adSeconds < 0) settings.adSeconds = 0;
  state->settings = std::move(settings);
  state->offerWallProblem = OfferWallProblem(state->settings);
  auto with = [state](ContentResponse (*handler)(const AdsState&, BackendCall&)) {
    return [state, handler](BackendCall& call) { return handler(*state, call); };
  };
  return BackendModule{
      "ads",
      {{"POST", std::string(kImpressionsPath), Access::Player, Body::Json, with(&Open)},
       {"POST", std::string(kCompletePath), Access::Player, Body::Json, with(&Complete)},
       {"POST", std::string(kClaimPath), Access::Player, Body::Json, with(&Claim)},
       {"GET", std::string(kOfferWallPath), Access::Player, Body::None, with(&OfferWall)}},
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
      [state](Database::Statements&, const std::string&, const std::string&, std::vector<std::string>& warnings) {
        if (!state->offerWallProblem.empty()) warnings.push_back(state->offerWallProblem);
      }};
}

}  // namespace platform::backend::ads

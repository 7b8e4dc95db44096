#include "platform/backend/social/SocialModule.h"

#include <chrono>
#include <string>

namespace platform::backend::social {
namespace {

std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json NotSent(const std::string& reason) { return {{"sent", false}, {"reason", reason}}; }

accounts::CloudScriptAnswer SendOrAskGift(BackendCall& call, const nlohmann::json& parameter) {
  accounts::CloudScriptAnswer answer;
  const auto receiverAt = parameter.is_object() ? parameter.find("receiver") : parameter.end();
  if (!parameter.is_object() || receiverAt == parameter.end() || !receiverAt->is_string() ||
      receiverAt->get<std::string>().empty() || receiverAt->get<std::string>().size() > accounts::kMaxIdLength) {
    answer.invalidParams = "receiver is a text of 1 to 255 bytes";
    return answer;
  }
  const auto typeAt = parameter.find("giftType");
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
  if (call.sql.Execute("SELECT 1 FROM accounts WHERE player = ?1", {inviter}).empty()) {
    answer.result = NotSent("no such inviter");
    return answer;
  }
  const auto created = call.sql.Execute("SELECT MIN(created_at) FROM accounts WHERE player = ?1", {invitee});
  const std::int64_t* since = created.empty() ? nullptr : std::get_if<std::int64_t>(&created[0][0]);
  if (!since || NowUnixSeconds() - *since > kNewPlayerSeconds) {
    answer.result = NotSent("only a new player can be referred");
    return answer;
  }
  if (!call.sql.Execute("SELECT 1 FROM referrals WHERE invitee = ?1", {invitee}).empty()) {
    answer.result = NotSent("already referred");
    return answer;
  }
  const auto count = call.sql.Execute("SELECT COUNT(*) FROM referrals WHERE inviter = ?1", {inviter});
  if (std::get<std::int64_t>(count[0][0]) >= kMaxReferralsPerInviter) {
    answer.result = NotSent("the inviter has all its referrals");
    return answer;
  }
  const std::string messageId = accounts::SendGift(call.sql, inviter, kFriendsSource,
                                                   {{"to", inviter}, {"from", invitee}, {"giftName", "Referral"}});
  call.sql.Execute("INSERT INTO referrals (invitee, inviter, message_id, created_at) VALUES (?1, ?2, ?3, ?4)",
                   {invitee, inviter, messageId, NowUnixSeconds()});
  answer.result = {{"sent", true}, {"messageId", messageId}};
  return answer;
}

}  // namespace

BackendModule Module() {
  return {"social",
          {},
          {{1,
            "CREATE TABLE referrals ("
            " invitee TEXT PRIMARY KEY NOT NULL REFERENCES players (id),"
            " inviter TEXT NOT NULL REFERENCES players (id),"
            " message_id TEXT NOT NULL,"
            " created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE INDEX referrals_by_inviter ON referrals (inviter);"}}};
}

std::vector<accounts::CloudScriptFunction> CloudScriptFunctions() { return {{kSendOrAskGift, &SendOrAskGift}}; }

}  // namespace platform::backend::social

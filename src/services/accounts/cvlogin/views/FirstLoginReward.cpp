/*
 * Carries an account's first-login reward from a back end reply into the game's progression record
 * and then confirms it to the back end. An offer waits in memory between the sign-in reply and the
 * screen that takes it, while the id of an earned reward stays in the saved preferences until its
 * report is answered. Resume puts the offers it asks for through the same parsing and earning, and
 * starts nothing while a request is under way.
 */
#include "services/accounts/cvlogin/views/FirstLoginReward.h"

#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/accounts/AccountsKeys.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/CvLoginClient.h"

namespace Corvane::Games::CvLogin {

namespace {

constexpr const char* kRewardTag = "CvLogin";

const SavedKey& KeptKey() { return accounts::kAccountsKeys["CvLoginRewardToReport"]; }

// The offer of a reply, or of its data record.
std::optional<std::string> OfferOf(std::string_view replyJson) {
  engine::JsonNode reply;
  if (!engine::JsonNode::TryParse(replyJson, reply) || !reply.IsObject()) return std::nullopt;
  const engine::JsonNode* holder = &reply;
  // The holder is chosen by where the due flag sits:
  // {"resData":{"firstLoginRewardDue":true,"firstLoginRewardId":"a1"}} yields "a1", but a flag at
  // the top level, even a false one, keeps the data record from being looked at.
  if (!reply.Find("firstLoginRewardDue"))
    if (const engine::JsonNode* data = reply.Find("resData"); data && data->IsObject()) holder = data;
  const engine::JsonNode* due = holder->Find("firstLoginRewardDue");
  if (!due || !due->IsBool() || !due->AsBool()) return std::nullopt;
  const engine::JsonNode* id = holder->Find("firstLoginRewardId");
  // A due reward without a text id is still an offer and yields an empty string, which callers
  // must tell apart from no offer.
  return id && id->IsString() ? id->text() : std::string();
}

bool Applied(const std::string& result) {
  engine::JsonNode reply;
  if (!engine::JsonNode::TryParse(result, reply) || !reply.IsObject()) return false;
  const engine::JsonNode* data = reply.Find("resData");
  const engine::JsonNode* applied = data && data->IsObject() ? data->Find("applied") : nullptr;
  return applied && applied->IsBool() && applied->AsBool();
}

}  // namespace

void FirstLoginReward::NoteOffer(std::string_view replyJson) { noted_ = OfferOf(replyJson); }

std::optional<std::string> FirstLoginReward::TakeOffer() {
  std::optional<std::string> offer = std::move(noted_);
  // Moving from an optional leaves it holding a moved-from string, so this reset is what makes the
  // offer usable only once.
  noted_.reset();
  return offer;
}

std::string FirstLoginReward::KeptOffer() { return KeptKey().GetString(); }

bool FirstLoginReward::Earn(const std::string& rewardId) {
  auto progression = Vessik::Core::Dependency::DependencyResolver::Resolve<ICVProgressionManager>();
  // Without the game's record nothing is kept, so nothing is reported: the
  // back end offers it again.
  if (!progression) return false;
  // A kept id means an earlier call already changed the record, so only the report is repeated. An
  // empty id cannot be recognised this way; for it the record alone decides.
  if (!rewardId.empty() && KeptOffer() == rewardId) {
    engine::Log::Info("The first-login reward of this offer is kept already; it is reported again", kRewardTag);
    Report(rewardId);
    return false;
  }
  LoginFlow::Modals::CVProgressionData data = progression->CVProgressionData();
  if (data.canClaimReward && !data.isRewardClaimed) {
    engine::Log::Info("An earned first-login reward waits for its claim; the new offer waits on the back end",
                      kRewardTag);
    return false;
  }
  // The gems are the account's: an earlier account's claim on this device
  // does not use up this one's.
  data.canClaimReward = true;
  data.isRewardClaimed = false;
  progression->set_CVProgressionData(data);
  if (!rewardId.empty()) KeptKey().SetString(rewardId);
  // The record and the id are durable together before the back end hears
  // that the reward is applied.
  engine::PlayerPrefs::Save();
  engine::Log::Info("The first-login reward is earned", kRewardTag);
  if (!rewardId.empty()) Report(rewardId);
  return true;
}

void FirstLoginReward::Report(const std::string& rewardId) {
  asking_ = true;
  CvLoginClient()->FirstLoginRewardApplied(rewardId, [rewardId](bool ok, const std::string& result) {
    asking_ = false;
    if (!ok) {
      engine::Log::Warning("The first-login reward's report did not reach the back end; it is made again later",
                           kRewardTag);
      return;
    }
    if (!Applied(result))
      engine::Log::Warning("The back end holds no such first-login reward for this device; the kept offer is dropped",
                           kRewardTag);
    else
      engine::Log::Info("The back end has the first-login reward as applied", kRewardTag);
    // An answer that arrived ends the kept offer whether or not it says applied; only a failed
    // call leaves the id for Resume. The comparison spares a different id kept while this report
    // was under way.
    if (KeptOffer() == rewardId) KeptKey().SetString("");
  });
}

void FirstLoginReward::Resume() {
  if (asking_) return;
  std::shared_ptr<ICvLoginClient> client = CvLoginClient();
  if (!client->IsSignedIn()) return;
  if (const std::string kept = KeptOffer(); !kept.empty()) {
    Report(kept);
    return;
  }
  asking_ = true;
  client->ClaimFirstLoginReward([](bool ok, const std::string& result) {
    // Cleared before Earn, which may start a report that raises the flag again; clearing it
    // afterwards would let another request start during that report.
    asking_ = false;
    if (!ok) return;
    const std::optional<std::string> offer = OfferOf(result);
    if (!offer) return;
    engine::Log::Info("The back end offers the account's first-login reward again", kRewardTag);
    if (Earn(*offer) && onEarned) onEarned();
  });
}

void FirstLoginReward::ResetForTests() {
  noted_.reset();
  asking_ = false;
  onEarned = nullptr;
}

}  // namespace Corvane::Games::CvLogin

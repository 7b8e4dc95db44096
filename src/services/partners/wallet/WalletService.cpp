#include "services/partners/wallet/WalletService.h"

#include <cctype>
#include <typeindex>
#include <utility>

#include "app/localisation/Localization.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "state/global/Global.h"

namespace partners::wallet {
namespace {

using Corvane::RidoVE::Apis::ApiTypes;
using Corvane::RidoVE::Apis::RidoveApiCallback;
using Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo;
using Corvane::RidoVE::Modals::Progressions::ProgressionData;
namespace Responses = Corvane::RidoVE::Apis::Modals::Responses;
using StandIn = ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler;

constexpr int kLevelsPerStreet = 40;

bool IsBlank(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// The registry's handler of "TRV_RidoVE"; null while another object is there.
std::shared_ptr<LiveOpsDataHandler> Handler() {
  return std::dynamic_pointer_cast<LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>());
}

template <class Record>
std::optional<Record> Read(const RidoveApiCallback& reply) {
  if (!reply.response) return std::nullopt;
  return engine::FromJson<Record>(*reply.response, engine::JsonReadOptions::Lenient());
}

}  // namespace

// --- The live-ops record ---

void LiveOpsDataHandler::SetRidoveData(std::string_view rawJson) {
  if (IsBlank(rawJson)) return;
  if (rawJson == "null") {
    record_ = {};
  } else {
    std::optional<Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo> parsed =
        engine::FromJson<Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo>(rawJson,
                                                                            engine::JsonReadOptions::Lenient());
    if (!parsed) {
      engine::Log::Error("[Ridove] LiveOps Data - \"TRV_RidoVE\" is no wallet record; the wallet keeps its record");
      return;
    }
    record_ = std::move(*parsed);
  }
  // The record holds no secret of the game's: the session is the back end's.
  engine::Log::Info("[Ridove] LiveOps Data - " + engine::ToJson(record_));
  if (onApplied_) onApplied_();
}

// --- The main handler ---

RidoveMainHandler::RidoveMainHandler() {
  api_ = std::make_unique<Corvane::RidoVE::Apis::MainApiHandler>(
      [this] { return IsKillSwitchEnabled(); }, [this] { return LiveOps().mainInfoData; },
      [this] { return data_.authToken; }, [] { return BackendSession::AddressFromEnvironment(); });
}

RidoveMainHandler::~RidoveMainHandler() {
  *alive_ = false;
  if (auto handler = Handler()) handler->set_onApplied({});
}

const LiveOpsCoreInfo& RidoveMainHandler::LiveOps() const {
  static const LiveOpsCoreInfo kDefaults{};
  const std::shared_ptr<LiveOpsDataHandler> handler = Handler();
  // The registry keeps the handler for the run, so the record outlives the call.
  return handler ? handler->LiveOpsCoreInfo() : kDefaults;
}

bool RidoveMainHandler::IsKillSwitchEnabled() { return !LiveOps().isActive; }

void RidoveMainHandler::InitializeDependencies() {
  // Once per run: a second registration would drop the record held.
  const auto& types = ::DependencyResolver::types();
  const auto mapped = types.find(std::type_index(typeid(StandIn)));
  if (mapped == types.end() || mapped->second.implementation != typeid(LiveOpsDataHandler))
    ::DependencyResolver::Register<StandIn, LiveOpsDataHandler>();
  if (auto handler = Handler()) handler->set_onApplied([this] { OnLiveOpsApplied(); });
}

void RidoveMainHandler::LoadData() { LoadProgression(); }

void RidoveMainHandler::LoadProgression() {
  const std::string text = kRidovePlayerProgression.GetString();
  if (text.empty()) {
    progression_ = {};
    return;
  }
  std::optional<ProgressionData> read = engine::FromJson<ProgressionData>(text);
  if (!read) {
    engine::Log::Error("[Ridove] PlayerProgression data does not read; the wallet starts a new progression");
    progression_ = {};
    return;
  }
  progression_ = std::move(*read);
}

void RidoveMainHandler::set_isIntroDone(bool done) { progression_.isIntroDone = done; }

void RidoveMainHandler::SaveData(bool now) {
  kRidovePlayerProgression.SetString(engine::ToJson(progression_));
  if (now) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::optional<std::string> RidoveMainHandler::RidoVEProgressData() { return engine::ToJson(progression_); }

void RidoveMainHandler::set_RidoVEProgressData(const std::string& json) {
  std::optional<ProgressionData> restored = engine::FromJson<ProgressionData>(json);
  if (!restored) {
    engine::Log::Warning("[Ridove] The cloud copy's partner progression does not read; the device keeps its own");
    return;
  }
  progression_ = std::move(*restored);
  SaveData(false);
}

void RidoveMainHandler::PerformChallenge() {
  if (performChallenge_) performChallenge_();
}

void RidoveMainHandler::Invoke(ApiTypes type, const std::vector<std::string>& paths, const engine::JsonNode* data,
                               Corvane::RidoVE::Apis::ApiCallBackDelegate callBack) {
  api_->Invoke(type, paths, data, {}, std::move(callBack));
}

bool RidoveMainHandler::HasReachedUnlockCondition() const {
  const auto& trigger = LiveOps().unlockTrigger;
  if (trigger.isSingleTriggerValue) return false;
  const int slot = trigger.triggerOption.restaurant * kLevelsPerStreet + trigger.triggerOption.level - 1;
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  if (slot < 0 || slot >= static_cast<int>(stars.size())) return false;
  return stars[static_cast<std::size_t>(slot)] > 0;
}

std::string RidoveMainHandler::GetErrorMessage(const std::optional<std::string>& errorCode) const {
  const std::string key = errorCode ? LiveOps().ErrorKeyFor(*errorCode) : std::string();
  return Localization::Get(key.empty() ? std::string_view("encounterError") : std::string_view(key));
}

void RidoveMainHandler::OnLiveOpsApplied() {
  if (IsKillSwitchEnabled() || data_.isInvokedOnce) return;
  // After the run's login with the back end: at once when it has answered.
  BackendSession::LogIn([alive = std::weak_ptr<bool>(alive_), this](const std::string& token, const std::string&) {
    if (alive.expired() || token.empty()) return;
    CheckAndInvokeSessionApi();
  });
}

void RidoveMainHandler::CheckAndInvokeSessionApi() {
  engine::Log::Info(std::string("[Ridove] Check and Invoke Session API - IsInvokedOnce - ") +
                    (data_.isInvokedOnce ? "True" : "False"));
  if (data_.isInvokedOnce) return;
  data_.isInvokedOnce = true;
  engine::Log::Info("[Ridove] IsInvokedOnce made true. Invoking Session API");
  InvokeSessionAPI();
}

void RidoveMainHandler::InvokeSessionAPI(std::function<void(bool)> done) {
  engine::JsonNode metadata = engine::JsonNode::Object();
  metadata.Set("pseudo_user_id",
               Global::firebasePseudoID ? engine::JsonNode(*Global::firebasePseudoID) : engine::JsonNode());
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("metadata", std::move(metadata));
  Invoke(ApiTypes::Session, {}, &body,
         [alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](const RidoveApiCallback& reply) {
           if (alive.expired()) return;
           std::optional<Responses::WalletSession> session;
           if (reply.isSuccess) session = Read<Responses::WalletSession>(reply);
           if (!session || session->access_token.empty()) {
             engine::Log::Info("[RidoVE] - Session API call failed due to error " +
                               (reply.isSuccess ? std::string("a reply without a session") : reply.error));
             if (done) done(false);
             return;
           }
           data_.authToken = session->access_token;
           data_.linkedPhoneNum = session->linked_phone;
           data_.linkedPhoneISDCode = "+91";
           engine::Log::Info("[Ridove] Session API successful");
           InvokeGetBalanceAPI();
           if (done) done(true);
         });
}

void RidoveMainHandler::InvokeGetBalanceAPI(std::function<void(bool)> done) {
  if (!data_.HasRidoveAuthToken()) {
    if (done) done(false);
    return;
  }
  Invoke(ApiTypes::GetBalance, {}, nullptr,
         [alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](const RidoveApiCallback& reply) {
           if (alive.expired()) return;
           std::optional<Responses::GetBalance> balance;
           if (reply.isSuccess) balance = Read<Responses::GetBalance>(reply);
           if (!balance) {
             engine::Log::Info("[RidoVE] - Get Balance API call failed due to error " +
                               (reply.isSuccess ? std::string("a reply that is no balance") : reply.error));
             if (done) done(false);
             return;
           }
           data_.mainBalance = balance->lazy_balance;
           data_.localBalance = balance->earned_balance;
           data_.minWithdrawAmount = balance->minWalletBalToWithdraw;
           engine::Log::Info("[RidoVE] - Get Balance API successful");
           if (done) done(true);
         });
}

void RidoveMainHandler::ClaimRewardEvent(const std::string& eventId,
                                         std::function<void(contracts::PartnerRewardAnswer)> answer) {
  using Outcome = contracts::PartnerRewardAnswer::Outcome;
  auto reply = [&answer](Outcome outcome, int amount, std::string message) {
    if (answer) answer(contracts::PartnerRewardAnswer{outcome, amount, std::move(message)});
  };
  if (IsKillSwitchEnabled() || !HasReachedUnlockCondition()) return reply(Outcome::Unavailable, 0, {});
  const std::string token = LiveOps().GetRewardToken(eventId);
  if (token.empty()) return reply(Outcome::NoToken, 0, {});
  if (!data_.HasRidoveAuthToken()) {
    engine::Log::Info("[RidoVE] - Reward Event " + eventId + " not claimed: no wallet session");
    return reply(Outcome::Failed, 0, GetErrorMessage(std::nullopt));
  }
  Invoke(ApiTypes::CreateRewardEvent, {token}, nullptr,
         [alive = std::weak_ptr<bool>(alive_), this, eventId, answer = std::move(answer)](const RidoveApiCallback& r) {
           if (alive.expired()) return;
           std::optional<Responses::CreateEventReward> granted;
           if (r.isSuccess) granted = Read<Responses::CreateEventReward>(r);
           if (!granted) {
             const std::string message = GetErrorMessage(r.isSuccess ? std::nullopt : r.errorCode);
             engine::Log::Info("[RidoVE] - Error Message for RewardEvent API - " + message);
             engine::Log::Info("[RidoVE] - Reward Event API call failed due to error " +
                               (r.isSuccess ? std::string("a reply that is no reward") : r.error));
             if (answer) answer(contracts::PartnerRewardAnswer{Outcome::Failed, 0, message});
             return;
           }
           engine::Log::Info("[RidoVE] - Reward Event API successful for " + eventId + ", status " +
                             granted->rewardStatus);
           data_.kCashGiven = granted->rewardAmount;
           InvokeGetBalanceAPI();
           if (answer) answer(contracts::PartnerRewardAnswer{Outcome::Granted, granted->rewardAmount, {}});
         });
}

void InstallWalletForRun(engine::Engine&, RidoveMainHandler* serving) {
  if (!serving) return;
  serving->InitializeDependencies();
}

}  // namespace partners::wallet

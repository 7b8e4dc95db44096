/*
 * Runs the partner wallet for one run of the game, from the live-ops record to the phone login,
 * balance, withdrawal, transactions and reward claims. A usable record leads, after the back-end
 * login, to one session call, whose access token the later balance, withdrawal and reward calls
 * need. Replies are stored in data_ first and then announced by signals, so screens read the new
 * values. Each reply callback tests a weak copy of alive_ before it touches the handler. The
 * player's progression is kept apart from this, as JSON text on the device and in the cloud copy.
 */
#include "services/partners/wallet/WalletService.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <typeindex>
#include <utility>

#include "app/localisation/Localization.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/text/Format.h"
#include "services/partners/wallet/WalletHud.h"
#include "services/partners/wallet/WalletScreens.h"
#include "services/partners/wallet/WalletSignals.h"
#include "services/store/webshopui/XsollaOnboarding.h"
#include "state/global/Global.h"

namespace partners::wallet {
namespace {

using Corvane::RidoVE::Apis::ApiTypes;
using Corvane::RidoVE::Apis::RidoveApiCallback;
using Corvane::RidoVE::Modals::LiveOps::LiveOpsCoreInfo;
using Corvane::RidoVE::Modals::Progressions::ProgressionData;
namespace Responses = Corvane::RidoVE::Apis::Modals::Responses;
using StandIn = ::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler;

// Turns a street and a level into one index of the stars list; see HasReachedUnlockCondition.
constexpr int kLevelsPerStreet = 40;

// True for empty text as well. The cast matters because std::isspace is undefined for a negative
// char, which bytes of non-ASCII text can be.
bool IsBlank(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// The registry's handler of "TRV_RidoVE"; null while another object is there.
std::shared_ptr<LiveOpsDataHandler> Handler() {
  return std::dynamic_pointer_cast<LiveOpsDataHandler>(::DependencyResolver::Resolve<StandIn>());
}

// Gives nullopt both for a reply without a body and for a body that does not parse, so callers
// handle a bad answer in one branch, even when isSuccess is true.
template <class Record>
std::optional<Record> Read(const RidoveApiCallback& reply) {
  if (!reply.response) return std::nullopt;
  return engine::FromJson<Record>(*reply.response, engine::JsonReadOptions::Lenient());
}

Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

// Empty text passes, as there is no character to fail it; callers that need at least one digit
// must test the length themselves.
bool IsDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The reply's authCode, a whole number written as text.
std::optional<std::int64_t> AuthCodeOf(const Responses::RegisterOtp& reply) {
  // Eighteen digits at most, since the largest such number, 999999999999999999, still fits in 64
  // bits. With the digit test this means std::stoll has no input on which it would throw.
  if (reply.authCode.empty() || reply.authCode.size() > 18 || !IsDigits(reply.authCode)) return std::nullopt;
  return std::stoll(reply.authCode);
}

}  // namespace

bool IsAcceptedMobileNumber(std::string_view typed) {
  // The length is tested first so that typed[0] and the nine characters after it exist. The first
  // digit must be 6 to 9: "9876543210" passes, "5876543210" does not.
  if (typed.size() < 10 || typed[0] < '6' || typed[0] > '9') return false;
  return IsDigits(typed.substr(1, 9));
}

// The code stays text, so leading zeros count: "004217" is whole, "4217" is not.
bool IsWholeOneTimeCode(std::string_view typed) { return typed.size() == 6 && IsDigits(typed); }

// --- The live-ops record ---

void LiveOpsDataHandler::SetRidoveData(std::string_view rawJson) {
  // Blank text changes nothing and does not run onApplied_, unlike "null", which resets the record
  // to its defaults and does run it.
  if (IsBlank(rawJson)) return;
  if (rawJson == "null") {
    record_ = {};
  } else {
    // Parsed into a separate value first, so text that fails to read leaves record_ as it was.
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
  // Runs last because the main handler's callback reads the record again through LiveOps() and
  // must find the new one.
  if (onApplied_) onApplied_();
}

// --- The main handler ---

RidoveMainHandler::RidoveMainHandler() {
  // The API handler gets functions instead of values, so it can ask for the switch, the addresses
  // and the token as they stand at the time of a call. The token is still empty here and changes
  // with each session.
  api_ = std::make_unique<Corvane::RidoVE::Apis::MainApiHandler>(
      [this] { return IsKillSwitchEnabled(); }, [this] { return LiveOps().mainInfoData; },
      [this] { return data_.authToken; }, [] { return BackendSession::AddressFromEnvironment(); });
}

RidoveMainHandler::~RidoveMainHandler() {
  *alive_ = false;
  // The registry's handler outlives this object and its callback holds this, so the callback has
  // to be removed before the object goes.
  if (auto handler = Handler()) handler->set_onApplied({});
}

// Returns a reference, so the fallback record is static: a local one would be gone by the time the
// caller read it. Do not keep the reference across SetRidoveData, which replaces the contents.
const LiveOpsCoreInfo& RidoveMainHandler::LiveOps() const {
  static const LiveOpsCoreInfo kDefaults{};
  const std::shared_ptr<LiveOpsDataHandler> handler = Handler();
  // The registry keeps the handler for the run, so the record outlives the call.
  return handler ? handler->LiveOpsCoreInfo() : kDefaults;
}

// The switch is the inverse of the record's isActive: when it is on, no session is started and
// reward claims answer Unavailable.
bool RidoveMainHandler::IsKillSwitchEnabled() { return !LiveOps().isActive; }

void RidoveMainHandler::InitializeDependencies() {
  // Once per run: a second registration would drop the record held.
  const auto& types = ::DependencyResolver::types();
  // Compares the registered implementation, not just the presence of an entry, so a different
  // object mapped to the same type is replaced by the wallet's handler.
  const auto mapped = types.find(std::type_index(typeid(StandIn)));
  if (mapped == types.end() || mapped->second.implementation != typeid(LiveOpsDataHandler))
    ::DependencyResolver::Register<StandIn, LiveOpsDataHandler>();
  // Set on each call, also when the type was already registered, so the handler reports to this
  // object.
  if (auto handler = Handler()) handler->set_onApplied([this] { OnLiveOpsApplied(); });
}

void RidoveMainHandler::LoadData() { LoadProgression(); }

void RidoveMainHandler::LoadProgression() {
  // No text means nothing was saved yet: the progression starts at its defaults without an error
  // in the log. Text that does not parse ends in the same state, but is logged.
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

// Changes the progression in memory only; it reaches the device's text with the next SaveData.
void RidoveMainHandler::set_isIntroDone(bool done) { progression_.isIntroDone = done; }

// Only the wallet's icon is handled here; the others go to the web shop's function of the same
// name. False when the wallet's HUD view does not exist.
bool RidoveMainHandler::AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) {
  if (icon != contracts::OnBoardingHudIcon::ridoveHud) return store::webshopui::AddCanvasObjToHudIcon(icon);
  Corvane::Tarvello::RidoVE::Ui::RidoveHudIconView* hud = Corvane::Tarvello::RidoVE::Ui::RidoveHudIconView::Instance();
  return hud && hud->AddCanvasObjToHudIcon();
}

void RidoveMainHandler::RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon) {
  if (icon != contracts::OnBoardingHudIcon::ridoveHud) return store::webshopui::RemoveCanvasObjToHudIcon(icon);
  if (auto* hud = Corvane::Tarvello::RidoVE::Ui::RidoveHudIconView::Instance()) hud->RemoveCanvasObjToHudIcon();
}

// False when there is no screen manager or no wallet screen took the key, so the caller can tell
// that the key is still unused.
bool RidoveMainHandler::WalletOnBack() {
  Corvane::Tarvello::RidoVE::Ui::RidoveUIManager* screens = Corvane::Tarvello::RidoVE::Ui::RidoveUIManager::Instance();
  return screens && screens->OnBack();
}

// The device's text is written in both cases and before the cloud save, so the upload starts with
// the current progression already stored.
void RidoveMainHandler::SaveData(bool now) {
  kRidovePlayerProgression.SetString(engine::ToJson(progression_));
  if (now) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::optional<std::string> RidoveMainHandler::RidoVEProgressData() { return engine::ToJson(progression_); }

void RidoveMainHandler::set_RidoVEProgressData(const std::string& json) {
  // Read into a separate value, so a cloud copy that does not parse cannot wipe the progression in
  // memory.
  std::optional<ProgressionData> restored = engine::FromJson<ProgressionData>(json);
  if (!restored) {
    engine::Log::Warning("[Ridove] The cloud copy's partner progression does not read; the device keeps its own");
    return;
  }
  progression_ = std::move(*restored);
  // With false the restored progression goes to the device's text without starting an upload of
  // what has just come from the cloud.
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
  // Streets count from 0 and levels from 1: street 2, level 5 gives 2 * 40 + 5 - 1 = 84.
  const int slot = trigger.triggerOption.restaurant * kLevelsPerStreet + trigger.triggerOption.level - 1;
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  // A record may name a level outside the list, and street 0 with level 0 gives -1. Such a trigger
  // counts as not reached and must not index the list.
  if (slot < 0 || slot >= static_cast<int>(stars.size())) return false;
  return stars[static_cast<std::size_t>(slot)] > 0;
}

// Both a missing code and a code the record has no key for end in the general "encounterError"
// text, so the player is shown a message either way.
std::string RidoveMainHandler::GetErrorMessage(const std::optional<std::string>& errorCode) const {
  const std::string key = errorCode ? LiveOps().ErrorKeyFor(*errorCode) : std::string();
  return Localization::Get(key.empty() ? std::string_view("encounterError") : std::string_view(key));
}

// The error's name is tried first; only when it is empty or has no key in the record does the
// error code decide.
std::string RidoveMainHandler::GetErrorMessage(const RidoveApiCallback& failed) const {
  if (!failed.errorName.empty()) {
    const std::string key = LiveOps().ErrorKeyFor(failed.errorName);
    if (!key.empty()) return Localization::Get(key);
  }
  return GetErrorMessage(failed.errorCode);
}

void RidoveMainHandler::TrackAnalytics(const std::string& eventName, const std::vector<double>& metrics,
                                       const std::vector<std::string>& attributes) {
  // At least four metrics and four attributes are sent, with "0" and "null" filling the empty
  // places; longer lists are sent whole. Two attributes, for example, leave custom_attrib_3 and
  // custom_attrib_4 as "null". The log line shows just the given values.
  constexpr std::size_t kSlots = 4;
  std::map<std::string, std::string> fields;
  std::string metricsText, attributesText;
  for (std::size_t i = 0; i < std::max(kSlots, metrics.size()); ++i) {
    const std::string value = i < metrics.size() ? engine::Format("{0}", metrics[i]) : std::string("0");
    fields["custom_metric_" + std::to_string(i + 1)] = value;
    if (i < metrics.size()) metricsText += value;
  }
  for (std::size_t i = 0; i < std::max(kSlots, attributes.size()); ++i) {
    fields["custom_attrib_" + std::to_string(i + 1)] = i < attributes.size() ? attributes[i] : std::string("null");
    if (i < attributes.size()) attributesText += attributes[i];
  }
  engine::Log::Info("[Daily Challenge][RidoVE] Track Analytics - Event Name - " + eventName + ",metrics - " +
                    metricsText + ", attributes - " + attributesText);
  contracts::Get<contracts::Analytics>().TrackEvent(eventName, fields, false);
}

void RidoveMainHandler::TrackCurrencySourced(const std::string& inGameId) {
  // The part after '#' is the sub-id, empty when there is no '#'. "Streak#3" gives "3", and so the
  // attributes "streak", "ms_3", "" and "KCash".
  const std::size_t hash = inGameId.find('#');
  const std::string subId = hash == std::string::npos ? std::string() : inGameId.substr(hash + 1);
  std::vector<std::string> attributes;
  if (inGameId.find("Streak") != std::string::npos) {
    attributes = {"streak", "ms_" + subId, ""};
  } else if (inGameId.find("DailyReward") != std::string::npos) {
    attributes = {"Daily Reward Claim", subId, ""};
  }
  attributes.emplace_back("KCash");
  // Reads kCashGiven and localBalance from data_, so the granted amount must be stored before this
  // is called; the balance is the last one received.
  TrackAnalytics("currency_sourced",
                 {0, 0, static_cast<double>(data_.localBalance), static_cast<double>(data_.kCashGiven)}, attributes);
}

// Unix seconds from clock_ when one is set, else from the server time. The cool-down is both
// started and measured with this clock, so the two ends agree.
std::int64_t RidoveMainHandler::Now() const {
  return clock_ ? clock_() : Corvane::Engine::Utilities::ServerTime::Now().ToUnixTimeSeconds();
}

std::int64_t RidoveMainHandler::CodeCoolDownLeft(std::int64_t nowUnixSeconds) const {
  // Zero means that no code has been asked for yet, so there is nothing to wait for.
  if (codeAskedAt_ == 0) return 0;
  // Asked at 1000 with a cool-down of 60: at 1045 there are 15 seconds left, at 1070 the result is
  // -10 and 0 is returned. The length is read from the record each time, so a new record also
  // changes a wait already running.
  const std::int64_t left = codeAskedAt_ + LiveOps().otpCoolDownSeconds - nowUnixSeconds;
  return left > 0 ? left : 0;
}

void RidoveMainHandler::RegisterOtp(const std::string& phoneNumber, const std::string& countryCode,
                                    WalletCallDone done) {
  // Holds done by reference, so it may be used only for the refusals before done is moved into the
  // reply's callback.
  auto answer = [&done](bool ok, std::string message) {
    if (done) done(WalletCallAnswer{ok, std::move(message)});
  };
  if (!IsAcceptedMobileNumber(phoneNumber)) return answer(false, Localization::Get("ridoVELoginPopupText3"));
  // The open flag and the cool-down are shared with ResendOtp, so a first request and a resend
  // cannot overlap or follow each other too soon.
  if (codeRequestOpen_ || CodeCoolDownLeft(Now()) > 0) return answer(false, Localization::Get("ridoVECodeWait"));
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("phone_number", engine::JsonNode(phoneNumber));
  body.Set("countryCode", engine::JsonNode(countryCode));
  // Set before the call, because the callback clears it; set afterwards, a reply arriving within
  // Invoke would leave it on and block further requests.
  codeRequestOpen_ = true;
  Invoke(ApiTypes::RegisterOtp, {}, &body,
         [alive = std::weak_ptr<bool>(alive_), this, phoneNumber, countryCode,
          done = std::move(done)](const RidoveApiCallback& reply) {
           // Must stay the first test: alive_ goes with the handler, and after that this is no
           // longer valid. The caller's done is then not run.
           if (alive.expired()) return;
           codeRequestOpen_ = false;
           std::optional<std::int64_t> authCode;
           if (reply.isSuccess)
             if (auto read = Read<Responses::RegisterOtp>(reply)) authCode = AuthCodeOf(*read);
           // A successful reply without a usable authCode is a failure too, since VerifyOtp has to
           // send that number back.
           if (!authCode) {
             const std::string message = GetErrorMessage(reply);
             engine::Log::Info("[RidoVE] - Error Message for Register API - " + message);
             if (done) done(WalletCallAnswer{false, message});
             return;
           }
           // Here the wait starts with the accepted reply, so a failed request can be repeated at
           // once. The number and country code are likewise kept only now, for ResendOtp and
           // VerifyOtp to send.
           codeAskedAt_ = Now();
           data_.phoneNumber = phoneNumber;
           data_.countryCode = countryCode;
           data_.authCode = *authCode;
           if (done) done(WalletCallAnswer{true, {}});
         });
}

void RidoveMainHandler::ResendOtp(WalletCallDone done) {
  auto answer = [&done](bool ok, std::string message) {
    if (done) done(WalletCallAnswer{ok, std::move(message)});
  };
  // Needs a session token and the number stored by a successful RegisterOtp; without them no
  // request goes out and the cool-down is not touched.
  if (!data_.HasRidoveAuthToken() || data_.phoneNumber.empty()) return answer(false, GetErrorMessage(std::nullopt));
  if (codeRequestOpen_ || CodeCoolDownLeft(Now()) > 0) return answer(false, Localization::Get("ridoVECodeWait"));
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("phone_number", engine::JsonNode(data_.phoneNumber));
  body.Set("countryCode", engine::JsonNode(data_.countryCode));
  codeRequestOpen_ = true;
  // The cool-down restarts at the tap, whatever the answer.
  codeAskedAt_ = Now();
  Invoke(ApiTypes::ResendOtp, {}, &body,
         [alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](const RidoveApiCallback& reply) {
           if (alive.expired()) return;
           codeRequestOpen_ = false;
           std::optional<std::int64_t> authCode;
           if (reply.isSuccess)
             if (auto read = Read<Responses::ResendOtp>(reply)) authCode = AuthCodeOf(*read);
           if (!authCode) {
             const std::string message = GetErrorMessage(reply);
             engine::Log::Info("[RidoVE] - Error Message for Resend API - " + message);
             if (done) done(WalletCallAnswer{false, message});
             return;
           }
           // Replaces the earlier authCode, so VerifyOtp pairs the typed code with the latest
           // request. After a failed resend the earlier one stays.
           data_.authCode = *authCode;
           engine::Log::Info("[RidoVE] - Resend API successful");
           if (done) done(WalletCallAnswer{true, {}});
         });
}

void RidoveMainHandler::VerifyOtp(const std::string& code, WalletCallDone done) {
  auto answer = [&done](bool ok, std::string message) {
    if (done) done(WalletCallAnswer{ok, std::move(message)});
  };
  // Checked on the device first, so an incomplete code gets its message without a call to the
  // partner.
  if (!IsWholeOneTimeCode(code)) return answer(false, Localization::Get("ridoVEWrongCode"));
  if (data_.phoneNumber.empty()) return answer(false, GetErrorMessage(std::nullopt));
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("phone_number", engine::JsonNode(data_.phoneNumber));
  body.Set("countryCode", engine::JsonNode(data_.countryCode));
  body.Set("authCode", engine::JsonNode(data_.authCode));
  body.Set("otp", engine::JsonNode(code));
  // The callback is mutable so that done can be moved on into the session call; in a const one
  // std::move would only copy it.
  Invoke(ApiTypes::VerifyOtp, {}, &body,
         [alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](const RidoveApiCallback& reply) mutable {
           if (alive.expired()) return;
           if (!reply.isSuccess) {
             const std::string message = GetErrorMessage(reply);
             // The event carries the player's message when the partner gave an error code, else
             // the raw error text.
             TrackAnalytics("Kgen-login", {}, {"[RidoVE] -login fail", reply.errorCode ? message : reply.error});
             engine::Log::Info("[RidoVE] - Error Message for Verify OTP API - " + message);
             if (done) done(WalletCallAnswer{false, message});
             return;
           }
           engine::Log::Info("[RidoVE] - Verify OTP API successful");
           TrackAnalytics("Kgen-login", {}, {"[RidoVE] - login success", ""});
           // Sent twice: now, as the code is accepted, and again after the session call, when the
           // linked number may have changed.
           Hub().Fire(Corvane::Tarvello::RidoVE::Signals::UpdateWalletScreenSignal{});
           // The new session brings the linked number.
           InvokeSessionAPI([alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](bool) {
             if (alive.expired()) return;
             Hub().Fire(Corvane::Tarvello::RidoVE::Signals::UpdateWalletScreenSignal{});
             if (done) done(WalletCallAnswer{true, {}});
           });
         });
}

void RidoveMainHandler::Withdraw(WalletCallDone done) {
  if (!data_.HasRidoveAuthToken()) {
    if (done) done(WalletCallAnswer{false, GetErrorMessage(std::nullopt)});
    return;
  }
  // The whole balance goes: the one asked for, as a balance refresh still on
  // its way may land before the reply and read the ledger after the debit.
  const std::int64_t asked = data_.localBalance;
  Invoke(ApiTypes::WithdrawAPI, {}, nullptr,
         [alive = std::weak_ptr<bool>(alive_), this, asked, done = std::move(done)](const RidoveApiCallback& reply) {
           if (alive.expired()) return;
           if (!reply.isSuccess) {
             const std::string message = GetErrorMessage(reply);
             engine::Log::Info("[RidoVE] - Withdraw API call failed due to error " + message);
             if (done) done(WalletCallAnswer{false, message});
             return;
           }
           engine::Log::Info("[RidoVE] - Withdraw API successful");
           data_.withdrawnBalance = asked;
           // Started but not waited for: done may run while data_ still holds the balance from
           // before the withdrawal.
           InvokeGetBalanceAPI();
           if (done) done(WalletCallAnswer{true, {}});
         });
}

void RidoveMainHandler::GetTransactions(WalletCallDone done) {
  if (!data_.HasRidoveAuthToken()) {
    if (done) done(WalletCallAnswer{false, GetErrorMessage(std::nullopt)});
    return;
  }
  Invoke(ApiTypes::GetTransactions, {}, nullptr,
         [alive = std::weak_ptr<bool>(alive_), this, done = std::move(done)](const RidoveApiCallback& reply) {
           if (alive.expired()) return;
           std::optional<Responses::GetTransactions> list;
           if (reply.isSuccess) list = Read<Responses::GetTransactions>(reply);
           if (!list) {
             engine::Log::Info("[RidoVE] - Get Transaction API call failed due to error " +
                               (reply.isSuccess ? std::string("a reply that is no list") : reply.error));
             // The error code is passed on only for a failed call; a successful reply that does
             // not read gets the general message.
             if (done) done(WalletCallAnswer{false, GetErrorMessage(reply.isSuccess ? std::nullopt : reply.errorCode)});
             return;
           }
           // Cleared only after the new list has been read, so a failed call leaves the earlier
           // transactions in place.
           data_.transactions.clear();
           for (const Responses::Transaction& t : list->transactions) {
             Corvane::RidoVE::Modals::TransactionData entry;
             // The description is optional: without it the row keeps its time and amount, with an
             // empty name and type.
             if (t.description) {
               entry.eventName = t.description->platformProtocolsTxnName;
               entry.transactionType = t.description->platformProtocolsTxnType;
             }
             entry.dateTime = t.created_at;
             entry.amount = t.amount;
             data_.transactions.push_back(std::move(entry));
           }
           engine::Log::Info("[RidoVE] - Get Transactions API successful, " +
                             std::to_string(data_.transactions.size()) + " entries");
           Hub().Fire(Corvane::Tarvello::RidoVE::Signals::TransactionDataReceivedSignal{});
           if (done) done(WalletCallAnswer{true, {}});
         });
}

void RidoveMainHandler::OnLiveOpsApplied() {
  // Can run for each record applied during the run; the flag stops it once the session call has
  // been made.
  if (IsKillSwitchEnabled() || data_.isInvokedOnce) return;
  // After the run's login with the back end: at once when it has answered.
  BackendSession::LogIn([alive = std::weak_ptr<bool>(alive_), this](const std::string& token, const std::string&) {
    // An empty token means there is no back-end session. isInvokedOnce stays false then, so a
    // later record can start another try.
    if (alive.expired() || token.empty()) return;
    CheckAndInvokeSessionApi();
  });
}

void RidoveMainHandler::CheckAndInvokeSessionApi() {
  engine::Log::Info(std::string("[Ridove] Check and Invoke Session API - IsInvokedOnce - ") +
                    (data_.isInvokedOnce ? "True" : "False"));
  // Tested again because several records may be applied before the login answers, each leaving a
  // callback that ends here; the first sets the flag and the rest stop.
  if (data_.isInvokedOnce) return;
  data_.isInvokedOnce = true;
  engine::Log::Info("[Ridove] IsInvokedOnce made true. Invoking Session API");
  InvokeSessionAPI();
}

// Run at the start and again after a verified code. On failure the token and linked number already
// held stay as they are, and done gets false.
void RidoveMainHandler::InvokeSessionAPI(std::function<void(bool)> done) {
  engine::JsonNode metadata = engine::JsonNode::Object();
  // The key is sent even when there is no id, with a JSON null as its value.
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
           // Stored before InvokeGetBalanceAPI, which refuses to run without a token.
           data_.authToken = session->access_token;
           data_.linkedPhoneNum = session->linked_phone;
           // Not read from the reply: India's code is fixed here, in line with the ten-digit
           // numbers starting with 6 to 9 that the login accepts.
           data_.linkedPhoneISDCode = "+91";
           engine::Log::Info("[Ridove] Session API successful");
           InvokeGetBalanceAPI();
           if (done) done(true);
         });
}

void RidoveMainHandler::InvokeGetBalanceAPI(std::function<void(bool)> done) {
  // Without a session no request is sent and no signal fires; done hears false at once.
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
           // All three values come from one reply and are stored before the signal, so a listener
           // does not see a new balance beside an old minimum.
           data_.mainBalance = balance->lazy_balance;
           data_.localBalance = balance->earned_balance;
           data_.minWithdrawAmount = balance->minWalletBalToWithdraw;
           engine::Log::Info("[RidoVE] - Get Balance API successful");
           Hub().Fire(Corvane::Tarvello::RidoVE::Signals::OnGetBalanceAPICallBackReceivedSignal{});
           if (done) done(true);
         });
}

void RidoveMainHandler::ClaimRewardEvent(const std::string& eventId,
                                         std::function<void(contracts::PartnerRewardAnswer)> answer) {
  using Outcome = contracts::PartnerRewardAnswer::Outcome;
  auto reply = [&answer](Outcome outcome, int amount, std::string message) {
    if (answer) answer(contracts::PartnerRewardAnswer{outcome, amount, std::move(message)});
  };
  // The refusals are ordered: first a wallet that is off or not yet unlocked, then an event
  // without a token in the record, and last a missing session, which alone of the three brings a
  // message for the player.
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
           // Stored before TrackCurrencySourced, which reports it. The balance refresh comes
           // after, so the event is built before that refresh is asked for.
           data_.kCashGiven = granted->rewardAmount;
           TrackCurrencySourced(eventId);
           InvokeGetBalanceAPI();
           if (answer) answer(contracts::PartnerRewardAnswer{Outcome::Granted, granted->rewardAmount, {}});
         });
}

void InstallWalletForRun(engine::Engine&, RidoveMainHandler* serving) {
  // A null handler leaves the registry untouched.
  if (!serving) return;
  serving->InitializeDependencies();
}

}  // namespace partners::wallet

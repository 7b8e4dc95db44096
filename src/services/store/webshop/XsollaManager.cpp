/*
 * Runs the web shop's conversation with the account back end. A purchase-data reply is deciphered,
 * its orders are granted and saved through the progress manager, and then the redeem request goes
 * out for the orders still unconfirmed. The redeem reply marks the confirmed ids. Both replies
 * share one deciphering path, which leaves the stored progress alone, so a reply that fails there
 * grants and redeems nothing. Outside services are reached through the ports handed to the
 * constructor, and replies reach the manager only while it is alive.
 */
#include "services/store/webshop/XsollaManager.h"

#include <string>
#include <utility>

#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "services/store/webshop/XsollaSignals.h"

namespace store::webshop {

namespace Model = ::Corvane::Xsolla::Model;
namespace Signals = ::Corvane::Xsolla::Signals;
namespace XManager = ::Corvane::Xsolla::Manager;

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Ids 12 and 15 give "12,15"; the comma goes in only once the text holds something, so there is
// none in front.
std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string text;
  for (int32_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

}  // namespace

XsollaManager::XsollaManager() : XsollaManager(GamePorts()) {}

// The ports are moved into the member first and copied from there, since the parameter is empty
// after the move. The progress manager is built before the context's order callback, which needs
// its pointer, and loads the saved record while being built.
XsollaManager::XsollaManager(XsollaManagerPorts ports) : ports_(std::move(ports)) {
  context_ = std::make_shared<XManager::XsollaApiContext>();
  context_->record = ports_.record;
  context_->isOnline = ports_.isOnline;
  context_->cvId = ports_.account.cvId;
  context_->tokenType = ports_.account.tokenType;
  context_->accessToken = ports_.account.accessToken;
  context_->timeStamp = ports_.timeStamp;
  context_->deviceType = ports_.deviceType;
  context_->transport = ports_.transport;
  mainApiHandler_ = std::make_unique<XManager::XsollaMainApiHandler>(context_);
  encryption_ = std::make_unique<XManager::XsollaEncryptionHandler>(ports_.record);
  progress_ = std::make_unique<XManager::XsollaProgressManager>(ports_.saveToCloud);
  // The list is worked out at each call, so it holds the orders that are unredeemed at that
  // moment, including those left from earlier runs.
  context_->unredeemedOrders = [progress = progress_.get()] {
    return progress->ProgressionData().GetUnRedeemedOrders();
  };
}

void XsollaManager::Invoke(Model::XsollaApiTypes type, engine::JsonNode data, XManager::ApiCallBackDelegate callBack) {
  mainApiHandler_->Invoke(type, {}, std::move(data), {}, std::move(callBack));
}

void XsollaManager::InvokeGetTokenAPIOnce() {
  if (isInvokedFromCitySelection_) return;
  isInvokedFromCitySelection_ = true;
  InvokeGetTokenAPI();
}

void XsollaManager::InvokeGetTokenAPI() {
  if (ports_.account.cvId().empty()) return;
  // A reply can come after the manager is gone. `alive_` dies with the manager, so the expired
  // weak pointer keeps the callback from using a dangling `this`.
  std::weak_ptr<bool> alive = alive_;
  Invoke(Model::XsollaApiTypes::GetToken, engine::JsonNode::Object(), [this, alive](const Response& r) {
    if (!alive.expired()) CallBackGetToken(r);
  });
}

void XsollaManager::CallBackGetToken(const Response& response) {
  // The reply carries the token: its body is never logged.
  engine::Log::Info("[Xsolla] statusCode => " + response.statusCode);
  if (response.statusCode != "200") return;
  auto reply = engine::FromJson<Model::XsollaGetTokenCallBack>(response.responseMessage);
  if (!reply) {
    engine::Log::Error("[Xsolla] The token reply does not read as the token record; the stored token stays");
    return;
  }
  // A reply without a token leaves the stored one in place instead of overwriting it with nothing.
  if (!reply->xsolla_access_token.empty() && ports_.account.setXsollaAccessToken)
    ports_.account.setXsollaAccessToken(reply->xsolla_access_token);
}

void XsollaManager::InvokeGetPurchaseAPI() {
  // Not the feature's switch: an order the player paid for is fetched and
  // granted whether or not the web shop is offered (the switch only keeps its
  // screens and art away).
  if (ports_.account.cvId().empty() || !ports_.isOnline() || !ports_.isServerTimeFetched()) return;
  std::weak_ptr<bool> alive = alive_;
  Invoke(Model::XsollaApiTypes::GetPurchaseData, engine::JsonNode::Object(), [this, alive](const Response& r) {
    if (!alive.expired()) CallBack(r);
  });
}

template <class T>
std::optional<T> XsollaManager::ReadEnciphered(const Response& response, std::string& why) {
  auto envelope = engine::FromJson<Model::XsollaSuccessCallBack>(response.responseMessage);
  if (!envelope || envelope->data.empty()) {
    why = "the reply has no enciphered data";
    return std::nullopt;
  }
  std::optional<std::string> plain =
      XManager::DecryptWebShopText(envelope->data, ports_.record().secretKey, ports_.record().ivKey, &why);
  if (!plain) return std::nullopt;
  auto record = engine::FromJson<T>(*plain);
  if (!record) why = "the deciphered reply does not read as the expected record";
  return record;
}

// The detailed reason goes to the log only; the signal carries a general text for the player.
void XsollaManager::Failed(const std::string& what, const std::string& why) {
  engine::Log::Error("[Xsolla] " + what + ": " + why + "; nothing was granted or changed");
  Hub::Me().Fire(
      Signals::XsollaWebShopFailedSignal{"The web shop could not load your orders. Please try again later."});
}

void XsollaManager::CallBack(const Response& response) {
  engine::Log::Info("[Xsolla] statusCode => " + response.statusCode);
  // This path skips CommonEnd: nothing has changed yet, and the request repeated after a refresh
  // comes back through this method.
  if (response.statusCode == "400") {
    // An expired access token: one refresh per run, which asks again.
    isGetPurchaseDataApiInitiated_ = false;
    RefreshToken();
    return;
  }
  if (response.statusCode != "200") {
    // Status "0" stands for no answer and only warns, without the failure signal; an empty status
    // passes silently.
    if (response.statusCode == "0")
      engine::Log::Warning("[Xsolla] The purchase-data request got no answer; the next city-map visit asks again");
    else if (!response.statusCode.empty())
      Failed("The purchase-data request failed", "status " + response.statusCode);
    // Even after a failed request the popup check runs, so orders granted earlier but not shown
    // yet can still raise the reward screen.
    CommonEnd();
    return;
  }
  std::string why;
  std::optional<Model::XsollaOrderReceived> received = ReadEnciphered<Model::XsollaOrderReceived>(response, why);
  if (!received) {
    Failed("The purchase-data reply could not be used", why);
    isGetPurchaseDataApiInitiated_ = false;
    return;
  }
  std::vector<Model::XsollaOrder> orders;
  for (Model::XsollaOrder& order : received->orders) {
    // The id is the one thing that tells a new order from a stored one, so an order without a
    // positive id cannot be guarded against a second grant. Of ids 12, 0 and 15, only 12 and 15 go
    // on.
    if (order.orderId <= 0) {
      engine::Log::Warning("[Xsolla] An order without an id is not granted");
      continue;
    }
    orders.push_back(std::move(order));
  }
  // Called even when the list is empty, because it also grants stored orders that are still
  // unclaimed.
  const std::vector<int32_t> added = progress_->GrantAndSave(orders, ports_.grant);
  if (!added.empty()) Hub::Me().Fire(Signals::XsollaRewardsReadySignal{});
  // Asks about every stored order, not just `added`, so ids left unconfirmed by an earlier reply
  // are sent again. It must follow GrantAndSave: the back end may hear of an order only after its
  // grant is written on the device.
  if (!progress_->ProgressionData().GetUnRedeemedOrders().empty()) InvokeRedeemPurchaseAPI();
  CommonEnd();
}

// GrantAndSave writes to the device only; the save here is what sends the new orders to the cloud
// copy. The popup check comes last, when the orders of this reply are already stored.
void XsollaManager::CommonEnd() {
  isGetPurchaseDataApiInitiated_ = false;
  progress_->SaveData(true);
  CheckAndEnableXsollaPopup();
}

void XsollaManager::InvokeRedeemPurchaseAPI() {
  std::weak_ptr<bool> alive = alive_;
  Invoke(Model::XsollaApiTypes::RedeemItems, engine::JsonNode::Object(), [this, alive](const Response& r) {
    if (!alive.expired()) CallBackRedeem(r);
  });
}

void XsollaManager::CallBackRedeem(const Response& response) {
  engine::Log::Info("[Xsolla] statusCode => " + response.statusCode);
  // No failure signal is fired here, as the rewards are already granted and only the confirmation
  // is outstanding.
  if (response.statusCode != "200") return;  // the ids go again with the next reply
  std::string why;
  std::optional<Model::RedeemOrderResponse> redeemed = ReadEnciphered<Model::RedeemOrderResponse>(response, why);
  if (!redeemed) {
    engine::Log::Error("[Xsolla] The redeem reply could not be used: " + why + "; the orders stay unredeemed");
    return;
  }
  engine::Log::Info("[Xsolla] Redeemed orders " + JoinIds(redeemed->orderId));
  // Only the ids the reply confirms are marked. If 12 and 15 were sent and the reply lists 12,
  // then 15 stays unredeemed and is sent again.
  progress_->ProgressionData().RedeemOrder(redeemed->orderId);
  progress_->SaveData(true);
}

void XsollaManager::RefreshToken() {
  if (isTokenRefreshedOnce_) {
    engine::Log::Warning("[Xsolla] The access token was refused again; no second refresh in this run");
    return;
  }
  // Marked before the request, so a second "400" after the repeated request stops above instead of
  // looping between refresh and request.
  isTokenRefreshedOnce_ = true;
  if (!ports_.account.refreshAccessToken) return;
  std::weak_ptr<bool> alive = alive_;
  ports_.account.refreshAccessToken([this, alive](bool refreshed) {
    if (alive.expired()) return;
    // The repeated request passes the account, connection and server-time checks again, since
    // these may have changed during the refresh.
    if (refreshed) InvokeGetPurchaseAPI();
  });
}

// The switch and the player's level are looked at here, not in the grant, so an order granted
// while the popup is held back stays unshown and can raise it later.
bool XsollaManager::CanShowPopup() const {
  return ports_.record().IsFeatureActive(ports_.playerLevel()) &&
         !progress_->ProgressionData().GetUnShownOrders().empty();
}

void XsollaManager::CheckAndEnableXsollaPopup() {
  if (CanShowPopup() && ports_.queueRewardPopup) ports_.queueRewardPopup();
}

std::vector<Model::XsollaOrderInfo> XsollaManager::GetUnShownOrders() const {
  return progress_->ProgressionData().GetUnShownOrders();
}

std::vector<contracts::RewardsData> XsollaManager::TakeRewardsToDisplay() {
  // The call has already marked the orders shown in memory; saving at once keeps them from being
  // displayed again in the next run.
  std::vector<contracts::RewardsData> rewards = progress_->ProgressionData().GetRewardsToDisplay();
  progress_->SaveData(true);
  return rewards;
}

bool XsollaManager::isHudIntroDone() const { return progress_->ProgressionData().isHudIntroDone; }
bool XsollaManager::isPackIntroDone() const { return progress_->ProgressionData().isPackIntroDone; }

void XsollaManager::set_isHudIntroDone(bool value) {
  progress_->ProgressionData().isHudIntroDone = value;
  progress_->SaveData(true);
}

void XsollaManager::set_isPackIntroDone(bool value) {
  progress_->ProgressionData().isPackIntroDone = value;
  progress_->SaveData(true);
}

std::shared_ptr<XsollaManager> XsollaManager::Resolve() {
  // The cast gives null when the registry holds an object of another type, so callers test the
  // result before use.
  return std::dynamic_pointer_cast<XsollaManager>(
      ::DependencyResolver::Resolve<::Corvane::Xsolla::Manager::XsollaManager>());
}

void XsollaManager::Register() {
  ::DependencyResolver::Register<::Corvane::Xsolla::Manager::XsollaManager, XsollaManager>();
}

}  // namespace store::webshop

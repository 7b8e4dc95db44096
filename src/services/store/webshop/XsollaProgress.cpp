/*
 * Keeps the stored list of web-shop orders and moves each one through its granted, redeemed and
 * shown marks. New orders are added by id, paid out through the grant ports and written together
 * with the wallet's change. Later calls set the redeemed and shown marks, and an order leaves the
 * list only at load, once it has all three. The record lives in memory, so a change to it reaches
 * the preference store only when SaveData runs. Rewards are worked out from the stored items both
 * for the grant and for the display, so the two agree.
 */
#include "services/store/webshop/XsollaProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"

namespace Corvane::Xsolla::Manager {

// Only the kind and the amount are filled in here; the analytics fields are set by the grant, and
// rewards made for display go without them.
contracts::RewardsData XsollaRewardFactoryHandler::GemReward::CreateReward(int quantity) const {
  contracts::RewardsData reward;
  reward.rewardType = contracts::RewardDataType::Gems;
  reward.rewardValue = quantity;
  return reward;
}

contracts::RewardsData XsollaRewardFactoryHandler::CoinReward::CreateReward(int quantity) const {
  contracts::RewardsData reward;
  reward.rewardType = contracts::RewardDataType::Coins;
  reward.rewardValue = quantity;
  return reward;
}

const XsollaRewardFactoryHandler::IReward* XsollaRewardFactoryHandler::GetReward(std::string_view sku) const {
  if (sku == "gems") return &gems_;
  if (sku == "Coins") return &coins_;
  return nullptr;
}

}  // namespace Corvane::Xsolla::Manager

namespace Corvane::Xsolla::Model {

namespace {

const Manager::XsollaRewardFactoryHandler& XsollaFactory() {
  // GetReward returns pointers into the factory's own members, so the factory has to outlive each
  // caller; hence one static instance.
  static const Manager::XsollaRewardFactoryHandler factory;
  return factory;
}

// A price text that reads as a number other than 0.
bool IsPricedAmount(std::string_view amount) {
  const std::string_view text = engine::jsontext::Trim(amount);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "4.99" counts, while "0.00", an empty text and "4.99 USD" do
  // not. The finite check is needed because from_chars also accepts "inf" and "nan".
  return error == std::errc() && end == text.data() + text.size() && value != 0 && std::isfinite(value);
}

}  // namespace

// Only the id is compared. An order listed again with other items or another amount still counts
// as the stored one, and the stored version stays.
bool XsollaProgressData::HasOrder(const XsollaOrder& order) const {
  return std::any_of(xsollaOrderInfos.begin(), xsollaOrderInfos.end(),
                     [&](const XsollaOrderInfo& info) { return info.orders.orderId == order.orderId; });
}

bool XsollaProgressData::TryAddOrder(const XsollaOrder& order) {
  if (HasOrder(order)) return false;
  XsollaOrderInfo info;
  info.orders = order;
  xsollaOrderInfos.push_back(std::move(info));
  return true;
}

std::vector<contracts::RewardsData> XsollaProgressData::RewardsOf(const XsollaOrder& order) {
  std::vector<contracts::RewardsData> rewards;
  for (const XsollaOrderItem& item : order.xsollaOrderItem) {
    // A quantity of zero or less would take currency away: it grants nothing.
    if (item.type != kVirtualCurrency || item.quantity <= 0) continue;
    // An unknown sku is passed over and the order's other items still pay: "gems" 50 with "coins"
    // 100 gives just the 50 gems, as the coin sku is spelled "Coins".
    if (const auto* kind = XsollaFactory().GetReward(item.sku)) rewards.push_back(kind->CreateReward(item.quantity));
  }
  return rewards;
}

void XsollaProgressData::DistributeUnclaimedRewards(const Manager::XsollaGrantPorts& ports) {
  for (XsollaOrderInfo& info : xsollaOrderInfos) {
    // This check makes the method repeatable: a second call pays only what was added since, or was
    // stored without its claimed mark.
    if (info.isClaimed) continue;
    const XsollaOrder& order = info.orders;
    std::string itemTag;
    // With prices "0", "4.99" and "1.99" the tag is the third item's sku; with no priced item it
    // stays empty.
    for (const XsollaOrderItem& item : order.xsollaOrderItem)
      if (IsPricedAmount(item.amount)) itemTag = item.sku;  // the last priced item names the grant
    std::vector<contracts::RewardsData> rewards = RewardsOf(order);
    const char* source = order.isFree ? "IAP purchase/xsolla_free" : "IAP purchase/xsolla_paid";
    for (contracts::RewardsData& reward : rewards) {
      reward.analyticsSource = source;
      reward.analyticsItem = itemTag;
    }
    // A free order pays its rewards but leaves the spending total and the purchase count as they
    // are.
    if (!order.isFree && ports.trackUsdSpent) ports.trackUsdSpent(order.orderAmount);
    if (!rewards.empty() && ports.giveRewards) ports.giveRewards(rewards);
    if (!order.isFree && ports.countPurchase) ports.countPurchase();
    // Set even when the order held nothing to pay, so it is not taken up again on each later
    // grant. The mark is in memory only until the caller saves.
    info.isClaimed = true;
  }
}

std::vector<int32_t> XsollaProgressData::GetUnRedeemedOrders() const {
  std::vector<int32_t> ids;
  for (const XsollaOrderInfo& info : xsollaOrderInfos)
    if (!info.isRedeemed) ids.push_back(info.orders.orderId);
  return ids;
}

std::vector<XsollaOrderInfo> XsollaProgressData::GetUnShownOrders() const {
  std::vector<XsollaOrderInfo> orders;
  for (const XsollaOrderInfo& info : xsollaOrderInfos)
    if (!info.isShown) orders.push_back(info);
  return orders;
}

std::vector<contracts::RewardsData> XsollaProgressData::GetRewardsToDisplay() {
  std::vector<contracts::RewardsData> rewards;
  for (XsollaOrderInfo& info : xsollaOrderInfos) {
    // An unclaimed order is skipped without being marked, so its rewards can still be displayed
    // after a later grant.
    if (info.isShown || !info.isClaimed) continue;
    for (contracts::RewardsData& reward : RewardsOf(info.orders)) rewards.push_back(std::move(reward));
    info.isShown = true;
  }
  return rewards;
}

void XsollaProgressData::RedeemOrder(const std::vector<int32_t>& orderIds) {
  for (XsollaOrderInfo& info : xsollaOrderInfos) {
    if (info.isRedeemed) continue;
    if (std::find(orderIds.begin(), orderIds.end(), info.orders.orderId) != orderIds.end()) info.isRedeemed = true;
  }
}

// All three marks are required. An order granted and shown but not redeemed has to stay, because
// its id must be sent again; and once an order is dropped, HasOrder no longer recognises its id.
void XsollaProgressData::CleanUpOrderInfo() {
  std::erase_if(xsollaOrderInfos, [](const XsollaOrderInfo& info) {
    const bool done = info.isClaimed && info.isRedeemed && info.isShown;
    if (done) engine::Log::Info("[Xsolla] ID=> " + std::to_string(info.orders.orderId) + " is removed successfully");
    return done;
  });
}

}  // namespace Corvane::Xsolla::Model

namespace Corvane::Xsolla::Manager {

XsollaProgressManager::XsollaProgressManager(std::function<void()> saveToCloud) : saveToCloud_(std::move(saveToCloud)) {
  LoadData();
  // The cleanup changes the record in memory only; the shorter list is stored at the next save.
  data_.CleanUpOrderInfo();
}

void XsollaProgressManager::LoadData() {
  // The entry is picked by position, so the order progress must stay first in kWebShopKeyList;
  // SaveData relies on the same index.
  const std::string text = kWebShopKeyList[0].GetString();
  if (engine::jsontext::Trim(text).empty()) {
    data_ = Model::XsollaProgressData{};
    return;
  }
  if (auto parsed = engine::FromJson<Model::XsollaProgressData>(text)) {
    data_ = std::move(*parsed);
    return;
  }
  engine::Log::Error(
      "[Xsolla] The saved order progress does not read as the record; starting the run with an empty one");
  data_ = Model::XsollaProgressData{};
}

void XsollaProgressManager::SaveData(bool SynToCloud) {
  kWebShopKeyList[0].SetString(engine::ToJson(data_));
  if (SynToCloud && saveToCloud_) saveToCloud_();
}

std::vector<int32_t> XsollaProgressManager::GrantAndSave(const std::vector<Model::XsollaOrder>& orders,
                                                         const XsollaGrantPorts& ports) {
  std::vector<int32_t> added;
  // Under the hold nothing reaches the file until the record holding the
  // claimed marks is written beside the wallet's change; the Save after the
  // release writes them in one transaction.
  engine::HoldPreferenceCommits();
  for (const Model::XsollaOrder& order : orders) {
    const std::string id = std::to_string(order.orderId);
    // An id listed twice in one reply is added the first time and found the second. With 12 stored
    // and a reply of 12, 15, 15, the result is just 15.
    if (data_.TryAddOrder(order)) {
      engine::Log::Info("[Xsolla] ID=> " + id + " is added successfully");
      added.push_back(order.orderId);
    } else {
      engine::Log::Info("[Xsolla] ID=> " + id + " is already added. So ignoring the data");
    }
  }
  // Runs once after all orders are added, and covers stored orders left unclaimed as well, so more
  // may be paid than the returned ids show.
  data_.DistributeUnclaimedRewards(ports);
  // The record must be written before the hold is released, or the wallet's change could reach the
  // file without the claimed marks. The cloud push is left to the caller.
  SaveData(false);
  engine::ReleasePreferenceCommits();
  engine::PlayerPrefs::Save();
  return added;
}

std::string XsollaProgressManager::ProgressText() const { return engine::ToJson(data_); }

bool XsollaProgressManager::RestoreFromText(std::string_view json) {
  // Parsed into a separate value first, so a text that fails to read leaves the current record
  // whole. A good one replaces the record entirely, marks included; nothing is merged or granted
  // here.
  auto parsed = engine::FromJson<Model::XsollaProgressData>(json);
  if (!parsed) {
    engine::Log::Warning("[Xsolla] The restored order progress does not read as the record; the record in use stays");
    return false;
  }
  data_ = std::move(*parsed);
  SaveData(false);
  return true;
}

}  // namespace Corvane::Xsolla::Manager

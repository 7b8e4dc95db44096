/*
 * Pays out a bought starter pack and connects that payout to the store. JoinThePurchaseChain
 * places three static functions in the store controller's "starter pack" receiver, and from then
 * on the store can call them. Each of them starts from GrantRecord, looks the product up in the
 * record's cycles to get a reward id, and turns that id into rewards through the shared reward
 * contract. A grant then runs in a fixed order: rewards, global bookkeeping, the offer saved as
 * bought, and last the listeners and screens. FetchNewProducts works the other way and asks the
 * store for products the record has brought.
 */
#include "services/offers/starterpack/offer/StarterPackPurchase.h"

#include <map>
#include <set>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackOfferKeys.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"

namespace offers::starterpack {

namespace {

constexpr const char* kPurchaseTag = "[StarterPack Priority 1] ";

}  // namespace

// The record the running manager holds wins over the saved one. With no saved text the answer is
// simply none, while a text that does not parse is logged as well, because a purchase may then go
// ungranted.
std::optional<StarterPackFirebaseData> StaterPackPurchaseCallbackReceiver::GrantRecord() {
  if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing(); manager && manager->firebaseData())
    return manager->firebaseData();
  const std::string saved = kStarterPackOfferKeys["StarterPackLastRecord"].GetString();
  if (saved.empty()) return std::nullopt;
  std::optional<StarterPackFirebaseData> record = ReadStarterPackFirebaseData(saved);
  if (!record)
    engine::Log::Error(std::string(kPurchaseTag) + "the saved starter-pack record does not read; no pack is granted");
  return record;
}

// Makes the same two lookups as OnProcessIAPPurchase but changes nothing, so both agree on which
// products are payable while the record and the reward data stay the same.
bool StaterPackPurchaseCallbackReceiver::PaysFor(const std::string& sku) {
  const std::optional<StarterPackFirebaseData> record = GrantRecord();
  if (!record) return false;
  const std::string rewardId = record->GetBundleData(sku);
  return !rewardId.empty() && !contracts::Get<contracts::Rewards>().GetRewardData(rewardId).empty();
}

// A product sold by two cycles is listed twice, and packs without a product id are left out.
std::vector<std::string> StaterPackPurchaseCallbackReceiver::ProductIds() {
  std::vector<std::string> ids;
  if (const std::optional<StarterPackFirebaseData> record = GrantRecord())
    for (const StaterPackCycleData& cycle : record->cycleData)
      for (std::string& id : cycle.GetAllSkuIds())
        if (!id.empty()) ids.push_back(std::move(id));
  return ids;
}

bool StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase(const std::string& sku) {
  const std::optional<StarterPackFirebaseData> record = GrantRecord();
  if (!record) return false;
  const std::string rewardId = record->GetBundleData(sku);
  if (rewardId.empty()) return false;

  contracts::Rewards& model = contracts::Get<contracts::Rewards>();
  const std::vector<contracts::RewardsData> rewards = model.GetRewardData(rewardId);
  if (rewards.empty()) {
    // Not taken: the store leaves the purchase unconfirmed rather than keep
    // the money for a pack that pays nothing.
    engine::Log::Error(std::string(kPurchaseTag) + "reward id " + rewardId + " of " + sku +
                       " resolves to no reward; the purchase is not granted");
    return false;
  }
  // Every refusal returns above this line, so an answer of false means that nothing was given.
  model.GiveRewards(rewards, false, engine::Vector3{0, 0, 0}, false, 1);

  if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance()) controller->isInApp = true;
  contracts::Get<contracts::Offers>().set_IsPurchasedHigherThanStarterPack(true);

  // The totals cover this one purchase: coin rewards of 500 and 250 leave "750" in gcSourced, and
  // a pack without gems leaves "0" in pcSourced. Rewards of other types are granted but not
  // counted here.
  int coins = 0;
  int gems = 0;
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardType == contracts::RewardDataType::Coins) coins += reward.rewardValue;
    if (reward.rewardType == contracts::RewardDataType::Gems) gems += reward.rewardValue;
  }
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  engine::Log::Info(std::string(kPurchaseTag) + "granted " + sku + " (" + rewardId + ")");

  // The bought offer is over: saved, its countdown ended, the offers judged again.
  const int index = record->CycleIndexOfSku(sku);
  if (index >= 0) {
    // Saved by offer id, not by index, so the mark still fits when a later record lists its cycles
    // in another order.
    MarkOfferBought(record->cycleData[static_cast<size_t>(index)].offerId);
    // The index is a position in the record's cycle list, so it is passed on only to a manager
    // that holds a record.
    if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing(); manager && manager->firebaseData())
      manager->EndBoughtOffer(index);
  }

  onPurchaseCallback.Invoke(sku);
  store::catalogue::IAPCallBackManager::updateUI.Invoke();
  if (Global::isPlayerLevelUp())
    if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
  return true;
}

// The insert into asked both tests and marks an id: cycles selling a, b and b, c request a, b and
// c once each. Returning early for a store that is not ready leaves asked untouched, so a later
// call can still request them.
void FetchNewProducts(const StarterPackFirebaseData& record, std::set<std::string>& asked) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return;
  std::map<std::string, platform::store::ProductType> products;
  for (const StaterPackCycleData& cycle : record.cycleData)
    for (const std::string& id : cycle.GetAllSkuIds())
      if (!id.empty() && asked.insert(id).second) products[id] = platform::store::ProductType::Consumable;
  if (!products.empty()) purchaser->FetchAdditionalProducts(products);
}

// Fills in the entry already listed under that name instead of adding one, which keeps the
// receivers' order. The name has to match exactly, or the chain stays as it was.
void JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    if (receiver.name != "starter pack") continue;
    receiver.claim = &StaterPackPurchaseCallbackReceiver::OnProcessIAPPurchase;
    receiver.pays = &StaterPackPurchaseCallbackReceiver::PaysFor;
    receiver.productIds = &StaterPackPurchaseCallbackReceiver::ProductIds;
  }
}

}  // namespace offers::starterpack

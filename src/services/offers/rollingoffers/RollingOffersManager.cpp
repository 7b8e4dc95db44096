/*
 * Turns a truck's claim into granted rewards and a step along the saved chain, reaching the ads,
 * the store, the cloud and the popup queue through a table of callbacks. A free claim goes
 * straight to DistributeRewards, an ad claim gets there through OnAdClosed, and a golden one
 * leaves for the store and returns through OnProcessIAPPurchase. The pending offer in the
 * progression ties a started ad or purchase to its later result, so it is saved before either
 * starts. DistributeRewards gives the rewards, moves the chain, saves, and only then signals the
 * trucks.
 */
#include "services/offers/rollingoffers/RollingOffersManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::rollingoffers {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// One static record, so LiveOpsData can hand out a reference that stays valid when there is no
// handler.
const RollingOffersLiveOpsData& DefaultRecord() {
  static const RollingOffersLiveOpsData record;
  return record;
}

// The store's road for a golden truck: the loading cover and the store's
// no-answer guard, then the purchase, at once or once the store has started.
void GameBuy(const std::string& skuId) {
  // Both are looked up before the cover goes up, so a missing store leaves no loading screen
  // behind.
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!controller || !purchaser) {
    engine::Log::Error(std::string(kLogTag) + "No store to buy " + skuId + " from");
    return;
  }
  if (!controller->isOperationTimerStart) controller->set_isOperationTimerStart(true);
  controller->ShowLoadingScreen();
  if (!purchaser->IsInitialized() || skuId.find_first_not_of(" \t\r\n") == std::string::npos) {
    // The id is left with the purchaser before the start is requested, so a start that completes
    // inside the call already finds it.
    purchaser->skuIdForAutoPurchaseAfterInitSuccess = skuId;
    purchaser->InitializePurchasing();
    return;
  }
  if (purchaser->GetProductStatusBySkuId(skuId) != store::ProductStatus::Available) {
    // Named after the store started and not fetched yet: bought once it is.
    purchaser->skuIdForAutoPurchaseAfterInitSuccess = skuId;
    purchaser->FetchAdditionalProducts({{skuId, platform::store::ProductType::Consumable}});
    return;
  }
  // No purchase source of its own: the store's last one stays.
  purchaser->BuyConsumable(skuId, "");
}

void GameFetchProducts(const std::vector<std::string>& skuIds) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return;  // declared when the store starts
  // Keyed by id, so a repeated product is asked for once.
  std::map<std::string, platform::store::ProductType> products;
  for (const std::string& id : skuIds) products[id] = platform::store::ProductType::Consumable;
  purchaser->FetchAdditionalProducts(products);
}

}  // namespace

// The services are looked up inside the lambdas at each call, not when the table is made, so a
// manager can be constructed before they exist.
RollingOffersBinding GameBinding() {
  RollingOffersBinding b;
  b.now = [] { return LLUtilities::ServerDateTime::Now(); };
  b.hasInternetConnection = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  b.player = [] {
    return PlayerStanding{PlayerExperience::PL(), Global::citiesUnlocked, Global::totalUsdSpentOnIap()};
  };
  b.rewardsFor = [](const std::string& id) { return contracts::Get<contracts::Rewards>().GetRewardData(id); };
  b.giveRewards = [](const std::vector<contracts::RewardsData>& rewards) {
    contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3{0, 0, 0}, true, 1);
  };
  b.showAd = [](std::function<void(bool)> onClosed) {
    contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Rolling_Offers, std::move(onClosed));
  };
  b.isAdReady = [] {
    return contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Rolling_Offers);
  };
  b.loadAd = [] { contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Rolling_Offers); };
  b.buy = &GameBuy;
  b.fetchProducts = &GameFetchProducts;
  b.saveToCloud = [] { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); };
  b.queueAutoPopup = [] {
    // The switch is set first, so it holds even while there is no queue and is in place when the
    // queue rereads its details.
    PopUpManager::set_IsRollingOffersPopupEnableForUser(true);
    if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  };
  b.isBundleLoaded = [] { return RollingOffersBundleHandler::Instance()->IsLoaded(); };
  b.isBundleVersionMismatch = [] { return RollingOffersBundleHandler::Instance()->IsVersionMismatch(); };
  b.loadBundle = [](bool inBackground) { RollingOffersBundleHandler::Instance()->LoadEventBundle(inBackground); };
  b.onBundleLoaded = [] {
    // The screen is made before the queue is told, since GetPopUpForAutoPopup returns an empty
    // list until it exists.
    RollingOffersUIManager::PreLoadAutoPopup();
    if (PopUpManager* queue = PopUpManager::Instance()) queue->AddRollingOffersPopupToList();
  };
  return b;
}

// The save callback keeps this and reads binding_ at each save, so a saveToCloud replaced through
// binding() takes effect. It also ties the progression to this object's address.
RollingOffersManager::RollingOffersManager(RollingOffersBinding binding)
    : binding_(std::move(binding)), progression_([this] {
        if (binding_.saveToCloud) binding_.saveToCloud();
      }) {
  // Made in the body, once the other members exist, because it receives a reference to a manager
  // still under construction.
  eventManager_ = std::make_unique<RollingOffersEventManager>(*this);
  Hub::Me().SubscribeSignal<RollingOfferStartClaimProcess>(this,
                                                           &RollingOffersManager::OnRollingOfferStartClaimProcess);
}

// Must name the same object and method as the constructor's subscription; a subscription left
// behind would call into a destroyed manager.
RollingOffersManager::~RollingOffersManager() {
  Hub::Me().UnsubscribeSignal<RollingOfferStartClaimProcess>(this,
                                                             &RollingOffersManager::OnRollingOfferStartClaimProcess);
}

// Null without a current engine or before InstallForRun, so callers check the result.
RollingOffersManager* RollingOffersManager::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<RollingOffersManager>() : nullptr;
}

void RollingOffersManager::InstallForRun(engine::Engine& engine) {
  engine.SetService<RollingOffersManager>(std::make_shared<RollingOffersManager>());
}

// The handler is looked up again on each call until one is registered, then kept. The reference
// leads into the live record, so a caller that needs an offer across a change of record must copy
// it.
const RollingOffersLiveOpsData& RollingOffersManager::LiveOpsData() const {
  if (!handler_) handler_ = RollingOffersLiveOpsHandler::Resolve();
  return handler_ ? handler_->LiveOpsData() : DefaultRecord();
}

// Passes on only the ids not yet handed over: with a and b already listed and a record naming b
// and c, just c is fetched.
void RollingOffersManager::TakeRecord() {
  std::vector<std::string> fresh;
  for (const std::string& id : ProductIds())
    if (std::find(fetchedIds_.begin(), fetchedIds_.end(), id) == fetchedIds_.end()) fresh.push_back(id);
  if (fresh.empty()) return;
  // Listed before the call, so a record taken while the fetch runs does not ask for the same ids
  // again.
  fetchedIds_.insert(fetchedIds_.end(), fresh.begin(), fresh.end());
  if (binding_.fetchProducts) binding_.fetchProducts(fresh);
}

// Queues nothing once the screen has opened by itself, because MarkAutoPopupShownOnEventStart
// makes CanShowPopup false.
void RollingOffersManager::CheckAndEnableRollingOffersPopup() {
  if (CanShowPopup() && eventManager_->IsEventActive() && binding_.queueAutoPopup) binding_.queueAutoPopup();
}

void RollingOffersManager::CheckForRollingOfferEventRunning() {
  const bool mismatch = binding_.isBundleVersionMismatch && binding_.isBundleVersionMismatch();
  // The kill switch stops the event, the popup and the bundle load alike.
  if (LiveOpsData().killSwitch) return;
  eventManager_->StartProcess();
  // Follows StartProcess so that IsEventActive is asked about the run as that call left it.
  CheckAndEnableRollingOffersPopup();
  const bool loaded = binding_.isBundleLoaded && binding_.isBundleLoaded();
  // An open bundle is loaded again when its version differs; one that is open and matches is left
  // alone.
  if ((!loaded || mismatch) && binding_.loadBundle) binding_.loadBundle(true);
}

void RollingOffersManager::MarkAutoPopupShownOnEventStart() {
  progression_.ProgressionData().isAutoPopupShownOnEventStart = true;
  progression_.SaveData(true);
}

// The pending offer, the run's dates and the place in the chain go together, so the front is offer
// 0 again. The ids already handed to the store are kept, as they belong to this object and not to
// the progression.
void RollingOffersManager::ResetProgressionData() {
  progression_.ResetProgress();
  progression_.SaveData(true);
}

void RollingOffersManager::OnRollingOfferStartClaimProcess(const RollingOfferStartClaimProcess& process) {
  const OffersData& offer = process.data;
  RollingOffersProgressionData& p = progression_.ProgressionData();
  switch (offer.truckType) {
    case TruckType::Free:
      DistributeRewards(offer);
      return;
    case TruckType::Ads:
      // Stored before the ad starts because OnAdClosed is told only whether it was granted and
      // takes the offer from here.
      p.offersData = offer;
      progression_.SaveData(false);
      if (adInFlight_) return;  // the showing under way pays the pending offer
      // Set before the call: if the callback ran inside showAd, setting it afterwards would block
      // later ads.
      adInFlight_ = true;
      if (binding_.showAd) binding_.showAd([this](bool granted) { OnAdClosed(granted); });
      return;
    case TruckType::IAP:
      // Checked before the offer is stored, so a claim made offline leaves an earlier pending
      // offer untouched.
      if (binding_.hasInternetConnection && !binding_.hasInternetConnection()) return;
      // OfferForPurchase compares the bought product with this record to find the truck that was
      // tapped.
      p.offersData = offer;
      progression_.SaveData(false);
      if (binding_.buy) binding_.buy(offer.skuIdForPurchase);
      return;
  }
}

void RollingOffersManager::OnAdClosed(bool granted) {
  // Cleared whatever the result, so the next claim can show an ad.
  adInFlight_ = false;
  // Closed early, failed or refused by the back end: nothing, the pending
  // offer stays for the next try.
  if (!granted) return;
  // Taken out and cleared in one step, so the save in DistributeRewards no longer holds it and a
  // later callback cannot pay it again.
  std::optional<OffersData> pending = std::exchange(progression_.ProgressionData().offersData, std::nullopt);
  DistributeRewards(pending);
}

void RollingOffersManager::DistributeRewards(const std::optional<OffersData>& offer) {
  if (offer && binding_.rewardsFor) {
    std::vector<contracts::RewardsData> rewards = binding_.rewardsFor(offer->rewardId);
    if (!rewards.empty()) {
      // Each reward is tagged in this local list before it is given, so analytics can trace it to
      // the truck.
      for (contracts::RewardsData& r : rewards) {
        r.analyticsSource = "rolling_offer";
        r.analyticsItem = offer->truckId;
      }
      if (binding_.giveRewards) binding_.giveRewards(rewards);
    } else {
      engine::Log::Error(std::string(kLogTag) + "Reward Data is null for reward id - " + offer->rewardId);
    }
  }
  RollingOffersProgressionData& p = progression_.ProgressionData();
  const std::vector<OffersData>& chain = LiveOpsData().rollingOffersDatas;
  // Kept before the index moves, because the signal must name the place just claimed. With
  // currentTruckId 2, nextTruckId becomes 2, currentTruckId 3, and the signal carries 2.
  const int front = p.currentTruckId;
  // Offers are compared on all their fields, so a record that changed the front offer between
  // claim and grant does not move the chain. A front equal to the chain's size means that no offer
  // is left.
  const bool atFront =
      front >= 0 && front < static_cast<int>(chain.size()) && (!offer || chain[static_cast<size_t>(front)] == *offer);
  if (atFront) {
    p.nextTruckId = p.currentTruckId;
    p.currentTruckId = p.currentTruckId + 1;
  } else {
    engine::Log::Warning(std::string(kLogTag) + "The offer granted is not the chain's front offer; the chain stays");
  }
  // Saved before the signal goes out, so listeners read the new place in the chain.
  progression_.SaveData(false);
  if (binding_.loadAd) binding_.loadAd();
  // No truck answers to -1, so a grant from outside the front plays no feedback and rolls nothing.
  Hub::Me().Fire(RollingOfferDistributeRewards{offer.value_or(OffersData{}), atFront ? front : -1});
}

const OffersData* RollingOffersManager::OfferForPurchase(const std::string& skuId) const {
  // Trucks that are not for sale can carry an empty product id, which an empty skuId would match.
  if (skuId.empty()) return nullptr;
  const std::vector<OffersData>& chain = LiveOpsData().rollingOffersDatas;
  const std::optional<OffersData>& pending = progression_.ProgressionData().offersData;
  // The chain's front first when it is the pending golden truck of this
  // product, then the first offer of the chain carrying it.
  const int front = progression_.ProgressionData().currentTruckId;
  // Matters when two trucks share a product: with the same id at 1 and 4 and the front at 4, the
  // plain search below would find 1, and the chain would not move.
  if (pending && pending->skuIdForPurchase == skuId && front >= 0 && front < static_cast<int>(chain.size()) &&
      chain[static_cast<size_t>(front)] == *pending)
    return &chain[static_cast<size_t>(front)];
  for (const OffersData& offer : chain)
    if (offer.skuIdForPurchase == skuId) return &offer;
  return nullptr;
}

// Uses the same lookup as OnProcessIAPPurchase but changes nothing, so it can be asked before a
// purchase is handed over.
bool RollingOffersManager::PaysFor(const std::string& skuId) const {
  const OffersData* offer = OfferForPurchase(skuId);
  return offer && binding_.rewardsFor && !binding_.rewardsFor(offer->rewardId).empty();
}

// Ids come in chain order without repeats: golden a, free, golden b, golden a gives a, b.
std::vector<std::string> RollingOffersManager::ProductIds() const {
  std::vector<std::string> ids;
  for (const OffersData& offer : LiveOpsData().rollingOffersDatas)
    if (offer.truckType == TruckType::IAP && !offer.skuIdForPurchase.empty() &&
        std::find(ids.begin(), ids.end(), offer.skuIdForPurchase) == ids.end())
      ids.push_back(offer.skuIdForPurchase);
  return ids;
}

bool RollingOffersManager::OnProcessIAPPurchase(const std::string& skuId) {
  const OffersData* found = OfferForPurchase(skuId);
  if (!found) return false;
  // Copied because the pointer leads into the live record, which could be replaced while the grant
  // calls out to other code.
  const OffersData offer = *found;
  const std::vector<contracts::RewardsData> rewards =
      binding_.rewardsFor ? binding_.rewardsFor(offer.rewardId) : std::vector<contracts::RewardsData>{};
  if (rewards.empty()) {
    engine::Log::Error(std::string(kLogTag) + "Reward Data is null for reward id - " + offer.rewardId +
                       "; the purchase of " + skuId + " is not taken");
    // Returned before any state changes, so the pending offer and the chain stay as they were.
    return false;
  }
  if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance()) controller->isInApp = true;
  int coins = 0;
  int gems = 0;
  // Sums by kind: coins 500, gems 20 and coins 250 give "750" and "20"; a kind that does not occur
  // gives "0".
  for (const contracts::RewardsData& r : rewards) {
    if (r.rewardType == contracts::RewardDataType::Coins) coins += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::Gems) gems += r.rewardValue;
  }
  // Filled in before DistributeRewards, so code that reads them while the rewards are given sees
  // this purchase's totals.
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  // The pending golden truck is settled by this purchase.
  std::optional<OffersData>& pending = progression_.ProgressionData().offersData;
  // Cleared before DistributeRewards so that its save drops it too. A pending offer for another
  // product stays.
  if (pending && pending->skuIdForPurchase == skuId) pending.reset();
  DistributeRewards(offer);
  if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance()) controller->HideLoadingScreen();
  // Fired after the grant is saved; the golden trucks on screen end the purchase cover on it.
  Hub::Me().Fire(RollingOfferPuchaseSuccessSignal{skuId});
  return true;
}

bool RollingOffersPurchaseCallbackReceiver::OnProcessIAPPurchase(const std::string& skuId) {
  RollingOffersManager* m = RollingOffersManager::Instance();
  // False, whether for want of a manager or of a payable offer, means that nothing was granted
  // here.
  if (!m || !m->OnProcessIAPPurchase(skuId)) return false;
  engine::Log::Info(std::string(kLogTag) + "Rolling Offer purchase is completed successfully");
  return true;
}

bool RollingOffersPurchaseCallbackReceiver::PaysFor(const std::string& skuId) {
  RollingOffersManager* m = RollingOffersManager::Instance();
  return m && m->PaysFor(skuId);
}

std::vector<std::string> RollingOffersPurchaseCallbackReceiver::ProductIds() {
  RollingOffersManager* m = RollingOffersManager::Instance();
  return m ? m->ProductIds() : std::vector<std::string>{};
}

}  // namespace offers::rollingoffers

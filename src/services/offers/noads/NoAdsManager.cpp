/*
 * Decides when the no-ads offer may show, sells its two products and keeps the record of what the
 * player owns. The remote record comes in through TakeRecord and the saved progression through
 * LoadData; the Can... questions combine both. A purchase starts in InitiatePurchase, leaves
 * through the binding to the store, and comes back through the purchase chain to TryProcessIAP,
 * which grants, saves and then signals the screens. The manager reaches most game services through
 * NoAdsBinding, whose functions it checks before calling.
 */
#include "services/offers/noads/NoAdsManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/PopUps.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::noads {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

constexpr const char* kTag = "[No Ads] ";

// Starts from the defaults of each remote record and replaces them when the handler exists, so the
// question has an answer before remote configuration has registered anything.
bool GameCanShowInterstitialAds() {
  int unlockAtXp = InterstitialAdsFirebaseData{}.unlockAtXp;
  if (auto handler =
          ::Corvane::Tarvello::InterstitialAds::InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler())
    unlockAtXp = handler->InterstitialEventFirebaseData().unlockAtXp;
  double threshold = liveops::handlers::CustomizedInterstitialFirebaseData{}.usdValue;
  if (const auto* record = liveops::handlers::CustomizedInterstitialData())
    threshold = record->customizedInterstitialFirebaseData().usdValue;
  return InterstitialsWouldShow(PlayerExperience::PL(), unlockAtXp, Global::totalUsdSpentOnIap(), threshold);
}

// The store's purchase road for a no-ads product: the loading cover and the
// store's no-answer guard, then the purchase (at once, or once the store has
// started).
void GameBuy(const std::string& skuId) {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) {
    engine::Log::Error(std::string(kTag) + "No store to buy " + skuId + " from");
    return;
  }
  // A guard that is already running is left as it is and not started a second time.
  if (!controller->isOperationTimerStart) controller->set_isOperationTimerStart(true);
  controller->ShowLoadingScreen();
  store::Purchaser* purchaser = store::Purchaser::Instance();
  const auto buyWhenReady = [&] {
    if (!purchaser) return;
    purchaser->skuIdForAutoPurchaseAfterInitSuccess = skuId;
    purchaser->iapSourceForAutoPurchaseAfterInitSuccess = store::IapPurchaseSource::Others;
  };
  if (!controller->facade.isInitialized()) {
    // Bought once the store has started, and only then: a started store is
    // never left with a second purchase to make later.
    buyWhenReady();
    // The product is noted before the start is requested, so even a start that finishes at once
    // finds it waiting.
    controller->facade.initializePurchasing();
    return;
  }
  // A product the record named after the store started, whose fetch has not
  // answered yet: bought once the fetch has.
  if (purchaser && purchaser->GetProductStatusBySkuId(skuId) != store::ProductStatus::Available) {
    // Noted before the fetch for the same reason: the answer must find the product to buy.
    buyWhenReady();
    purchaser->FetchAdditionalProducts({{skuId, platform::store::ProductType::Consumable}});
    return;
  }
  controller->facade.buyConsumable(skuId, store::IapPurchaseSource::Others);
}

void GameFetchProducts(const std::vector<std::string>& skuIds) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return;  // declared when the store starts
  std::map<std::string, platform::store::ProductType> products;
  // The map keeps one entry per id, so a record naming the same product twice asks for it once.
  for (const std::string& id : skuIds) products[id] = platform::store::ProductType::Consumable;
  purchaser->FetchAdditionalProducts(products);
}

void GameQueueAutoPopup() {
  PopUpManager* queue = PopUpManager::Instance();
  contracts::Get<contracts::Offers>().PreloadNoAdsPopups();
  if (queue) queue->AddNoAdsPopupToList();
  PopUpManager::set_IsNoAdsPopupEnabledForUser(true);
  if (queue) queue->ReadDetailsForcefully();
}

}  // namespace

// Both conditions must hold, the level first: at level 4 with an unlock value of 5 the answer is
// false and the spending is not looked at; at level 5 the spending test decides.
bool InterstitialsWouldShow(int playerLevel, int unlockAtXp, float totalUsdSpent, double usdThreshold) {
  if (playerLevel < unlockAtXp) return false;
  return liveops::handlers::CustomizedInterstitialManager::CanShowIntersitialAds(totalUsdSpent, usdThreshold);
}

// The functions look up their services when called, not here, so the binding can be made before
// the menu, the sound or the store exists.
NoAdsBinding GameBinding() {
  NoAdsBinding b;
  b.canShowInterstitialAds = &GameCanShowInterstitialAds;
  b.hasInternetConnection = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  b.showNoInternetPopup = [] {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
  };
  b.playButtonPressSfx = [] {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  };
  b.saveToCloud = [] { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); };
  b.trackAnalytics = [](const std::string& attrib2) {
    contracts::Get<contracts::Analytics>().TrackEvent(
        "ui_button_click",
        contracts::Analytics::CustomData{{"custom_attrib_1", "no_ads"}, {"custom_attrib_2", attrib2}}, false);
  };
  b.buy = &GameBuy;
  b.localizedPrice = [](const std::string& skuId) {
    store::Purchaser* purchaser = store::Purchaser::Instance();
    return purchaser ? purchaser->GetLocalizedIapStringValue(skuId) : std::string();
  };
  b.fetchProducts = &GameFetchProducts;
  b.queueAutoPopup = &GameQueueAutoPopup;
  return b;
}

// The binding is stored before SetData runs, since taking the record may already call
// fetchProducts.
NoAdsManager::NoAdsManager(NoAdsBinding binding) : binding_(std::move(binding)) { SetData(); }

NoAdsManager* NoAdsManager::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<NoAdsManager>() : nullptr;
}

void NoAdsManager::InstallForRun(engine::Engine& engine) {
  engine.SetService<NoAdsManager>(std::make_shared<NoAdsManager>());
}

// The progression is loaded first because TakeRecord ends with the HUD signal, and listeners
// should see who owns no-ads by then. Without a handler the record of defaults is taken.
void NoAdsManager::SetData() {
  std::shared_ptr<NoAdsLiveOpsDataHandler> handler = NoAdsLiveOpsDataHandler::Resolve();
  LoadData();
  TakeRecord(handler ? handler->liveOpsData() : LiveOpsData{});
}

void NoAdsManager::TakeRecord(const LiveOpsData& record) {
  liveOpsData_ = record;
  // Collects only the ids not asked for before: if the first record names A and B and the next
  // names A and C, the second call fetches C alone.
  std::vector<std::string> fresh;
  for (const std::string* id : {&record.primaryOfferData.skuId, &record.bonusOfferData.skuId}) {
    if (id->empty()) continue;
    if (std::find(fetchedIds_.begin(), fetchedIds_.end(), *id) == fetchedIds_.end()) fresh.push_back(*id);
  }
  if (record.isFeatureEnabled && (record.primaryOfferData.skuId.empty() || record.bonusOfferData.skuId.empty()))
    engine::Log::Error(std::string(kTag) +
                       "The record names no product id for the primary or the bonus offer; that offer is not "
                       "shown and nothing is sold under it");
  if (!fresh.empty()) {
    // Marked as fetched even when the store has not started and the fetch returns at once; the
    // purchase chain's productIds declares the ids at the store's start.
    fetchedIds_.insert(fetchedIds_.end(), fresh.begin(), fresh.end());
    if (binding_.fetchProducts) binding_.fetchProducts(fresh);
  }
  Hub::Me().Fire(contracts::SetHUDIconState{});
}

void NoAdsManager::LoadData() {
  const std::string text = kNoAdsKeys[kProgressionKey].GetString();
  engine::Log::Info(std::string(kTag) + "PlayerProgression data - " + text);
  // Cleared before reading, so an empty or unreadable text leaves both flags false and not the
  // values of an earlier load.
  progression_ = ProgressionData{};
  if (text.empty()) return;
  if (std::optional<ProgressionData> parsed = engine::FromJson<ProgressionData>(text)) {
    progression_ = *parsed;
  } else {
    // Kept as it is: the next save writes a record, and a damaged text is
    // never read as a purchase.
    engine::Log::Error(std::string(kTag) + "The saved progression does not read; it starts fresh");
  }
}

// Writes the device copy first, then asks for the cloud save, so the upload starts after the new
// progression is stored.
void NoAdsManager::SaveData(bool syncToCloud) {
  kNoAdsKeys[kProgressionKey].SetString(engine::ToJson(progression_));
  if (syncToCloud && binding_.saveToCloud) binding_.saveToCloud();
}

// Ownership ends the event whatever the remote switch says: switch on and not owned gives true,
// every other combination false.
bool NoAdsManager::IsEventActive() {
  const bool active = liveOpsData_.isFeatureEnabled && !progression_.isNoAdsPurchased;
  engine::Log::Info(std::string(kTag) + "Is Event active - " + (active ? "True" : "False"));
  return active;
}

// All four answers are worked out before they are combined, so every call logs the event and
// reward state even with the offer off. Both product ids are required: a record with a primary id
// but no bonus id shows no offer.
bool NoAdsManager::CanShowNoAds() {
  const bool active = IsEventActive();
  const bool interstitials = binding_.canShowInterstitialAds && binding_.canShowInterstitialAds();
  const bool rewards = IsRewardDataAvailable();
  const bool products = !liveOpsData_.primaryOfferData.skuId.empty() && !liveOpsData_.bonusOfferData.skuId.empty();
  return active && interstitials && rewards && products;
}

bool NoAdsManager::CanShowAutoPopup() { return CanShowNoAds() && !isAutoPopupShownForSession; }

std::vector<contracts::RewardsData> NoAdsManager::BonusRewards() const {
  return contracts::Get<contracts::Rewards>().GetRewardData(liveOpsData_.bonusOfferData.rewardId);
}

bool NoAdsManager::IsRewardDataAvailable() const {
  const std::string& id = liveOpsData_.bonusOfferData.rewardId;
  if (BonusRewards().empty()) {
    engine::Log::Error(std::string(kTag) + "Reward Data is null for reward id - " + id);
    return false;
  }
  engine::Log::Info(std::string(kTag) + "Reward Data is available for reward id - " + id);
  return true;
}

// Takes the first entry of each type and ignores later ones: Coins 500, Gems 20, Coins 100 gives
// {500, 20}. A type that is missing counts as 0.
std::pair<int, int> NoAdsManager::GetRewardValues() const {
  std::optional<int> coins;
  std::optional<int> gems;
  for (const contracts::RewardsData& r : BonusRewards()) {
    if (r.rewardType == contracts::RewardDataType::Coins && !coins) coins = r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::Gems && !gems) gems = r.rewardValue;
  }
  return {coins.value_or(0), gems.value_or(0)};
}

// Tells whether a purchase of this product can be honoured. It looks neither at the remote switch
// nor at ownership, so a purchase that completes after the offer was switched off is still granted
// as long as the record names its product.
bool NoAdsManager::PaysFor(const std::string& skuId) const {
  if (skuId.empty()) return false;
  if (skuId == liveOpsData_.primaryOfferData.skuId) return true;
  // A bonus product whose bundle is missing or was granted is not taken: the
  // store keeps the player's money instead of a purchase that brings nothing.
  return skuId == liveOpsData_.bonusOfferData.skuId && !progression_.isRewardDistributedForBonusOffer &&
         !BonusRewards().empty();
}

// Sets the distributed flag in memory only; the caller must save. From then on PaysFor refuses the
// bonus product, which keeps the bundle from being given twice.
void NoAdsManager::GrantBonusBundle() {
  std::vector<contracts::RewardsData> rewards = BonusRewards();
  for (contracts::RewardsData& r : rewards) {
    r.analyticsSource = "no_ads";
    r.analyticsItem = liveOpsData_.bonusOfferData.skuId;
  }
  contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3{0, 0, 0}, true, 1);
  progression_.isRewardDistributedForBonusOffer = true;
}

// The purchase chain's claim: false leaves the product to other receivers, true means that it was
// granted here. The order is grant, flag, save, then screens, so a listener of the signals already
// reads the saved state.
bool NoAdsManager::TryProcessIAP(const std::string& skuId) {
  if (!PaysFor(skuId)) return false;
  // PaysFor let through only the two products, so whatever is not the primary one is the bonus. If
  // both carry the same id it counts as primary and no bundle is given.
  const bool bonus = skuId != liveOpsData_.primaryOfferData.skuId;
  if (bonus) GrantBonusBundle();
  // The flag with the grant, in the same save: nothing waits for a screen.
  progression_.isNoAdsPurchased = true;
  SaveData(true);
  engine::Log::Info(std::string(kTag) + (bonus ? "Bonus" : "Primary") + " offer granted for " + skuId);
  if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance()) controller->HideLoadingScreen();
  Hub::Me().Fire(OnPurchaseCallbackSignal{skuId, true, {}});
  Hub::Me().Fire(contracts::SetHUDIconState{});
  return true;
}

// Gives ownership without a purchase. The bonus flag is untouched, so the bundle does not count as
// handed out. A repeated grant saves nothing and still answers true.
bool NoAdsManager::GrantNoAdsReward(const std::string& source) {
  if (progression_.isNoAdsPurchased) {
    engine::Log::Info(std::string(kTag) + "No-ads reward from " + source + ": the player owns no-ads already");
    return true;
  }
  progression_.isNoAdsPurchased = true;
  SaveData(true);
  engine::Log::Info(std::string(kTag) + "No-ads granted as a reward from " + source);
  Hub::Me().Fire(contracts::SetHUDIconState{});
  return true;
}

void NoAdsManager::InitiatePurchase(const std::string& skuId) {
  if (skuId.empty()) {
    engine::Log::Error(std::string(kTag) + "No product id to buy; nothing is sold");
    return;
  }
  if (binding_.hasInternetConnection && !binding_.hasInternetConnection()) {
    if (binding_.showNoInternetPopup) binding_.showNoInternetPopup();
    return;
  }
  // Set only once the id and the connection have passed, so a refused attempt leaves no mark.
  isInSameSession = true;
  if (binding_.buy) binding_.buy(skuId);
}

std::string NoAdsManager::PriceFor(const std::string& skuId, const std::string& defaultValue) const {
  const std::string price = binding_.localizedPrice ? binding_.localizedPrice(skuId) : std::string();
  // An empty price means that the store has none for this product yet; the caller's default text
  // is shown instead.
  return price.empty() ? defaultValue : price;
}

void NoAdsManager::CheckAndEnableAutoPopup() {
  const bool can = CanShowAutoPopup();
  engine::Log::Info(std::string(kTag) + "Can show AutoPopup - " + (can ? "True" : "False"));
  if (!can) return;
  // Set before the popup is queued, so a call that comes back here during the queueing, or after
  // the next interstitial, finds the popup already used up for this run.
  isAutoPopupShownForSession = true;
  if (binding_.queueAutoPopup) binding_.queueAutoPopup();
}

std::string NoAdsManager::ProgressDataJson() const { return engine::ToJson(progression_); }

// Merges the cloud copy into the device's by keeping each flag that is true on either side: device
// {purchased, not distributed} with cloud {not purchased, distributed} gives both true. An older
// copy therefore cannot take a purchase away.
void NoAdsManager::RestoreProgressData(const std::string& json) {
  std::optional<ProgressionData> restored = engine::FromJson<ProgressionData>(json);
  if (!restored) {
    engine::Log::Error(std::string(kTag) + "The cloud copy's progression does not read; the device's stays");
    return;
  }
  progression_.isNoAdsPurchased = progression_.isNoAdsPurchased || restored->isNoAdsPurchased;
  progression_.isRewardDistributedForBonusOffer =
      progression_.isRewardDistributedForBonusOffer || restored->isRewardDistributedForBonusOffer;
  // Saved on the device only; a restore that also uploaded would start a cloud save in the middle
  // of reading one.
  SaveData(false);
  Hub::Me().Fire(contracts::SetHUDIconState{});
}

void NoAdsManager::ResetProgression() {
  progression_ = ProgressionData{};
  // The cloud copy is written too, because RestoreProgressData only adds flags: an old copy left
  // there would bring the purchase back at the next restore.
  SaveData(true);
  Hub::Me().Fire(contracts::SetHUDIconState{});
}

}  // namespace offers::noads

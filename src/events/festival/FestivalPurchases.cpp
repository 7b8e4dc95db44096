/*
 * Connects the festival's pass and booster packs to the store, along two separate paths. A tap
 * goes through StartPurchase, which only asks the store to sell and grants nothing. Payment comes
 * back later through the pays and claim callbacks that JoinTheStore puts into the store's
 * receivers, and only there are the pass flag or the boosters given. The callbacks look up the
 * run's object at each call, and the remote record, the saved progress and the reward table are
 * read again each time, so no answer rests on an earlier one. The store controller must exist
 * before InstallForRun, because the slots are filled once, there.
 */
#include "events/festival/FestivalPurchases.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalProgress.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/IAPProducts.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"

namespace events::festival {

namespace {

// 86,400,000. The 64-bit type matters once it is multiplied by a number of days: 25 days is
// 2,160,000,000, already more than a 32-bit int holds.
constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// The store sells the pass under the record's ids (an empty id keeps the
// store's own).
void SyncPassIds(const RvfFirebaseData& config) {
  // Writes only when an id differs, so asking on every receipt changes nothing while the two
  // agree. Both ids are handed over together even if only one has changed.
  if (config.goldenKeyProductId != store::IAPProducts::skuBattlePass() ||
      config.goldenKeyDiscountedProductId != store::IAPProducts::skuBattlePassDiscount())
    store::IAPProducts::SetFestivalPassIds(config.goldenKeyProductId, config.goldenKeyDiscountedProductId);
}

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// The reward types that make a pack worth selling; PackContent refuses a pack that holds neither.
bool IsBooster(contracts::RewardDataType type) {
  return type == contracts::RewardDataType::NoBurn || type == contracts::RewardDataType::JukeBox;
}

}  // namespace

// Null is a normal answer without an engine or before the install, so each callback tests it
// before use.
FestivalPurchases* FestivalPurchases::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<FestivalPurchases>() : nullptr;
}

// The object is registered before it joins the store, because the callbacks filled in there find
// it through Instance().
void FestivalPurchases::InstallForRun(engine::Engine& engine) {
  auto purchases = std::make_shared<FestivalPurchases>();
  engine.SetService<FestivalPurchases>(purchases);
  purchases->JoinTheStore();
}

void FestivalPurchases::JoinTheStore() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  // The object stays installed without its slots, and nothing here tries again later in the run.
  if (!controller) {
    engine::Log::Warning("[Festival] no store in this run; the pass and the booster packs are not sold");
    return;
  }
  SyncPassIds(RvfFirebaseDataHandler::Current());
  // Slots are found by name: these texts must equal the names the store gives its receivers, since
  // a slot with another name is passed over without a log line.
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->eventReceivers) {
    if (receiver.name == "festival pass") {
      // Answers only whether the product is the festival's, and pays nothing. The record is read
      // once, so the ids given to the store and the ids compared with the sku are the same.
      receiver.pays = [](const std::string& sku) {
        const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
        SyncPassIds(config);
        return Instance() != nullptr && IsPassProduct(config, sku);
      };
      // False, also when no object is installed, tells the store that the festival did not pay.
      receiver.claim = [](const std::string& sku) {
        FestivalPurchases* self = Instance();
        return self && self->OnGoldenKeyPurchased(sku);
      };
    } else if (receiver.name == "festival booster packs") {
      // Answers from the reward table, so while no table can be used even a known pack id is
      // refused.
      receiver.pays = [](const std::string& sku) {
        FestivalPurchases* self = Instance();
        return self && self->PackContent(sku).has_value();
      };
      receiver.claim = [](const std::string& sku) {
        FestivalPurchases* self = Instance();
        return self && self->GrantBoosterPack(sku);
      };
    }
  }
  // A replay takes the same entry as a tap, so the pack id and the connection are checked again.
  controller->replayBoosterPurchase = [](const std::string& productId) {
    if (FestivalPurchases* self = Instance()) self->PurchaseBoosterItem(productId);
  };
  // The store's price hook is the festival's: its views redraw their prices.
  controller->onChangeLocalizedPrices = [] {
    if (FestivalPurchases* self = Instance()) self->OnChangeLocalizedPrices.Invoke();
  };
}

std::optional<RvfPhaseRewardData> FestivalPurchases::RewardTable() const {
  // A source that was set replaces the run's table completely: when it returns nothing, there is
  // no fall back to FestivalRewardData.
  if (rewardTable_) return rewardTable_();
  // The run's table from the festival's one reader; none while it cannot be used.
  if (FestivalRewardData::Fault()) return std::nullopt;
  return FestivalRewardData::Table();
}

// --- The pass ---

bool FestivalPurchases::IsPassProduct(const RvfFirebaseData& config, const std::string& sku) {
  // Without this test an empty sku would match a record whose product id is empty.
  if (sku.empty()) return false;
  return sku == config.goldenKeyProductId || sku == config.goldenKeyDiscountedProductId;
}

bool FestivalPurchases::IsGoldenKeyPurchased() {
  // Progress without the flag answers no before the store is asked, so a validated purchase alone
  // does not count either.
  if (!FestivalProgress::GameData().isGoldenKeyPurchased) return false;
  const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
  contracts::Store& store = contracts::Get<contracts::Store>();
  // Either id will do, because a pass bought at the discount is validated under the discounted id
  // only.
  return store.HasValidatedPurchase(config.goldenKeyProductId) ||
         store.HasValidatedPurchase(config.goldenKeyDiscountedProductId);
}

bool FestivalPurchases::OnGoldenKeyPurchased(const std::string& sku) {
  if (!IsPassProduct(RvfFirebaseDataHandler::Current(), sku)) return false;
  // Only the store's road, while it pays a validated purchase, gets here.
  RvfGameData game = FestivalProgress::GameData();
  game.isGoldenKeyPurchased = true;
  // The flag must be stored before the two calls below: the cloud save has to find it, and a
  // listener that asks IsGoldenKeyPurchased reads the stored record, not this local copy.
  FestivalProgress::SetGameData(game);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  battlePassPurchased.Invoke();
  return true;
}

bool FestivalPurchases::IsUserEligibleForGoldenKeyDiscount(const RvfFirebaseData& config,
                                                           const RuvaneFestivalData& event, int64_t nowMs) {
  // A startTime of 0 must stop here; otherwise the sum below would lie in 1970 and every player
  // would get the discount.
  if (config.goldenKeyDiscountEligibleDays < 1 || event.startTime < 1) return false;
  // Strictly later: with 3 days and a start of 1,000 the limit is 259,201,000, where the full
  // price still holds; one millisecond later the discount begins.
  return nowMs > event.startTime + int64_t{config.goldenKeyDiscountEligibleDays} * kMillisecondsPerDay;
}

std::string FestivalPurchases::PassProductOnSale(const RvfFirebaseData& config, const RuvaneFestivalData& event,
                                                 int64_t nowMs) {
  return IsUserEligibleForGoldenKeyDiscount(config, event, nowMs) ? config.goldenKeyDiscountedProductId
                                                                  : config.goldenKeyProductId;
}

std::optional<FestivalPurchases::PassPrices> FestivalPurchases::PricesOf(const std::string& productId) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return std::nullopt;
  PassPrices prices;
  prices.price = purchaser->GetLocalizedIapStringValue(productId);
  // An empty text means the store has no price for this id, so the caller gets nothing rather than
  // a blank price.
  if (prices.price.empty()) return std::nullopt;
  bool shown = false;
  int32_t percent = 0;
  // Without a handler the switch stays off and only the plain price is returned.
  if (auto handler = store::catalogue::IAPDependency::IAPFirebaseDataHandler()) {
    shown = handler->iapFirebaseData().battlePassStrikeOutEnable;
    percent = handler->iapFirebaseData().battlePassStrikeOutPercent;
  }
  if (shown) {
    // The sign of the product's own currency: a price text that starts with
    // its number or a code ("4,99 €", "CHF 5.00") has no sign in front.
    const std::string symbol = store::InAppPurchaseScript::CurrencySymbol(purchaser->GetCurrencyCode(productId));
    // Sign, value and price text all come from the same product. A value of 4.00 with 25 percent
    // is struck out as 5.00.
    prices.struckOut =
        store::InAppPurchaseScript::StruckPrice(symbol, purchaser->GetLocalizedIapValue(productId), percent);
  }
  return prices;
}

// --- The booster packs ---

bool FestivalPurchases::IsBoosterPack(const std::string& sku) {
  return std::find(std::begin(kBoosterPackIds), std::end(kBoosterPackIds), sku) != std::end(kBoosterPackIds);
}

std::optional<RvfSkuContent> FestivalPurchases::PackContent(const std::string& sku) const {
  if (!IsBoosterPack(sku)) return std::nullopt;
  const std::optional<RvfPhaseRewardData> table = RewardTable();
  const RvfSkuContent* content = table ? table->skuData.GetSKUContent(sku) : nullptr;
  if (!content) return std::nullopt;
  // One booster with a positive amount is enough, and the whole pack is then returned: NoBurn 2
  // with Coins 100 passes with both entries, NoBurn 0 with Coins 100 is refused.
  const bool anyBooster = std::any_of(content->values.begin(), content->values.end(),
                                      [](const RewardData& r) { return IsBooster(r.rewardType) && r.value > 0; });
  if (!anyBooster) return std::nullopt;
  // Returned as a copy, because content points into the local table, which ends with this call.
  return *content;
}

bool FestivalPurchases::GrantBoosterPack(const std::string& sku) {
  // Looked up again rather than taken over from the pays answer, as the table may have become
  // unusable in between.
  const std::optional<RvfSkuContent> content = PackContent(sku);
  if (!content) {
    engine::Log::Error("[Festival] the reward table lists no boosters for " + sku + "; nothing is paid");
    return false;
  }
  std::vector<contracts::RewardsData> rewards;
  for (const RewardData& r : content->values) {
    // Drops empty entries. The list still cannot end up empty, since PackContent has found at
    // least one booster above 0.
    if (r.value <= 0) continue;
    contracts::RewardsData reward;
    reward.rewardType = r.rewardType;
    reward.rewardValue = r.value;
    reward.rewardID = sku;
    reward.analyticsSource = "IAP Purchase";
    rewards.push_back(std::move(reward));
  }
  contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3{}, true, 1);
  return true;
}

// --- Starting a purchase ---

FestivalPurchases::Started FestivalPurchases::StartPurchase(const std::string& productId) {
  Global::iap_purchase_source = "others";
  // Checked before the store is touched, so an offline tap leaves no loading screen and no store
  // start behind.
  if (!Online()) {
    contracts::Get<contracts::CityMapLive>().ShowNoInternetPopup();
    return Started::Offline;
  }
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Leaves before the loading screen is shown, as no store would be there to finish the operation.
  if (!controller || !purchaser) return Started::NotSold;
  // The flag marks an operation already under way, so a second tap does not open the loading
  // screen again.
  if (!controller->isOperationTimerStart) {
    controller->set_isOperationTimerStart(true);
    controller->ShowLoadingScreen();
  }
  // Bought means only that the request was made; the reward waits for the claim callback.
  if (purchaser->IsInitialized()) {
    purchaser->BuyConsumable(productId, "others");
    return Started::Bought;
  }
  // The product is not kept here. PurchaseBoosterItem stores it for the replay, BuyBattlePass does
  // not.
  purchaser->InitializePurchasing();
  return Started::StoreStarting;
}

FestivalPurchases::Started FestivalPurchases::BuyBattlePass() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  if (festival.eventState() != contracts::FestivalEventState::Running || festival.IsEventEnded()) {
    festival.OnBack();
    return Started::EventClosed;
  }
  // Stands before any store field is changed, so a player who holds the pass cannot start paying
  // for it again.
  if (IsGoldenKeyPurchased()) return Started::AlreadyOwned;
  const RvfFirebaseData config = RvfFirebaseDataHandler::Current();
  // Chosen at the tap, with server time on both sides of the comparison.
  const std::string product =
      PassProductOnSale(config, FestivalProgress::EventData(), LLUtilities::ServerDateTime::GetUnixStyleTime());
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  // Set before StartPurchase, so the category is in place when the store is asked to sell.
  if (controller) controller->skuCategory = std::string(kPassCategory);
  // A pass asked for while the store starts is not remembered: the player
  // taps buy again once it has.
  const Started started = StartPurchase(product);
  if (controller && (started == Started::Bought || started == Started::StoreStarting)) {
    // The store's road reports the purchase under the product tapped.
    controller->productSKU = product;
    controller->tapItemSKU = product;
  }
  return started;
}

FestivalPurchases::Started FestivalPurchases::PurchaseBoosterItem(const std::string& productId) {
  if (!IsBoosterPack(productId)) return Started::NotSold;
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Read before StartPurchase, which may itself start the store and so change the answer.
  const bool waitsForStore = purchaser && !purchaser->IsInitialized();
  const Started started = StartPurchase(productId);
  if (controller) {
    if (started == Started::StoreStarting && waitsForStore) {
      // Replayed by the store once it has started.
      controller->itemIndexToBuy = productId;
      controller->itemToBuy = store::ItemToBuy::Booster;
    } else if (started == Started::Bought) {
      // Forgets a pack kept by an earlier tap, which the store could otherwise replay on top of
      // this purchase.
      controller->itemIndexToBuy.clear();
      controller->itemToBuy = store::ItemToBuy::None;
      controller->productSKU = productId;
      controller->tapItemSKU = productId;
    }
  }
  if (started != Started::Offline) Global::ui_button_click = std::string("IAPstore");
  return started;
}

}  // namespace events::festival

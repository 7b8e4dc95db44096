/*
 * Picks one store pack for the shortfall recorded in Global, fills its tile and passes the buy tap
 * to the store. Enabling the panel runs the choice and leaves the product in skuName; BuyPack and
 * OnPurchaseCallback both work from that field and do nothing while it is empty. Choosing a pack
 * and wording its price are free functions that take their data as arguments, and the panel's
 * methods feed them from the catalogue and the purchaser. Apart from that path, PopulateData
 * writes the player's profile as JSON and EnablePacks applies a prediction answer.
 */
#include "services/offers/pitch/PackPrediction.h"

#include <cstdio>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "services/offers/pitch/PitchCalendar.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStoreScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/trails/RewardTrails.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/views/CustomUtility.h"

namespace offers::pitch {

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Shared ownership keeps the catalogue alive while a caller holds pointers into it. Null when
// there is no handler or it has no bundle data; both callers test for that.
std::shared_ptr<const store::catalogue::IapBundleData> Catalogue() {
  std::shared_ptr<store::catalogue::IAPDataHandler> handler = store::catalogue::IAPDependency::IAPDataHandler();
  return handler ? handler->bundleData() : nullptr;
}

// Whole days from a saved purchase moment to now; "0" when none is saved.
std::string DaysSince(int64_t timestamp, int64_t now) {
  // Zero stands for no saved purchase; without this test the division would count days from the
  // start of the timestamp scale. Otherwise part days are dropped: 200000 seconds give "2".
  if (timestamp == 0) return "0";
  return std::to_string((now - timestamp) / kSecondsPerDay);
}

// An unassigned reference is skipped, so a scene lacking one of these objects still runs the rest
// of the panel.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

std::optional<contracts::RewardsData> FirstReward(const BundleData& pack) {
  std::optional<std::vector<contracts::RewardsData>> rewards = pack.GetBundleRewards();
  if (!rewards || rewards->empty()) return std::nullopt;
  return rewards->front();
}

std::optional<BundleData> FetchPack(
    const std::vector<BundleData>& packs, PackType type, int requiredAmt,
    const std::function<std::optional<contracts::RewardsData>(const BundleData&)>& firstReward) {
  // The cast goes by number, so both PackType enums must give the same kind the same value.
  const std::string_view wanted = store::catalogue::PackTypeName(static_cast<store::catalogue::PackType>(type));
  std::vector<const BundleData*> kept;
  for (const BundleData& pack : packs)
    if (pack.packType == wanted) kept.push_back(&pack);
  if (kept.empty()) return std::nullopt;
  // The first match wins, so the result depends on the order of the packs. With rewards of 200,
  // 500 and 1200, a shortfall of 500 picks 1200, because an equal reward is not enough; a
  // shortfall of 2000 matches none and falls through to the last pack. A pack whose reward does
  // not resolve is passed over here, yet can still be that last one, which is why ShowSinglePack
  // checks the reward again.
  for (const BundleData* pack : kept) {
    const std::optional<contracts::RewardsData> reward = firstReward(*pack);
    if (reward && reward->rewardValue > requiredAmt) return *pack;
  }
  return *kept.back();
}

std::string PackPriceText(const BundleData& pack, bool storeReady, const std::string& localizedPrice) {
  // A ready store can still have no text for a product, so an empty price also falls back to the
  // default one.
  if (storeReady && pack.HasSkuID() && !localizedPrice.empty()) return localizedPrice;
  return "$" + CustomUtility::ConvertToTwoDecimalPlaces(pack.defaultPrice);
}

PlayerData BuildPlayerData(int64_t now) {
  PlayerData d;
  d.days_to_first_purchase = DaysSince(Global::FirstPurchaseTimestamp(), now);
  d.coin_wallet = std::to_string(GameManagerWallet::TC());
  d.gem_wallet = std::to_string(GameManagerWallet::TG());
  d.number_of_days_played = std::to_string(Global::GetPlayerAge());
  d.number_of_days_played_last_7days_of_purchase = DaysSince(Global::LastPurchaseTimestamp(), now);
  d.days_bw_installed_and_played_date = "0";
  const int city = Global::LatestUnlockedCityID();
  d.location = std::to_string(city);
  // The city id is used as an index into the level list; a negative id or one past the end is
  // reported as level 0 instead of being read.
  const bool known = city >= 0 && static_cast<size_t>(city) < Global::latestLevelUnlocked.size();
  d.level = std::to_string(known ? Global::latestLevelUnlocked[static_cast<size_t>(city)] : 0);
  d.device_type = "0";
  d.player_xp_level = std::to_string(PlayerExperience::PL());
  return d;
}

std::string PredictionDataPath() { return engine::Paths::persistentDataPath() + "/PreData.txt"; }

std::optional<int> PricePointIndex(double amountPaid) {
  for (size_t i = 0; i < std::size(kPackPricePoints); ++i)
    if (kPackPricePoints[i] == amountPaid) return i == 5 ? 6 : static_cast<int>(i);
  return std::nullopt;
}

// --- The panel ---

void PackPrediction::OnEnable() {
  // Filled only when empty, so values already present survive a repeated enable.
  if (packValue.empty()) packValue.assign(std::begin(kPackPricePoints), std::end(kPackPricePoints));
  SetLocalizedPrices();
  store::catalogue::IAPCallBackManager::onPurchaseCallback.Add(
      engine::Delegate<std::string>::Bind(this, &PackPrediction::OnPurchaseCallback));
}

// Removal binds the same object and method as the Add in OnEnable; the two must stay matched, or
// the callback list would keep a delegate to a disabled panel.
void PackPrediction::OnDisable() {
  store::catalogue::IAPCallBackManager::onPurchaseCallback.Remove(
      engine::Delegate<std::string>::Bind(this, &PackPrediction::OnPurchaseCallback));
  SetShown(packLoading, false);
  SetShown(coinNGemTile, false);
  SetShown(comboTile, false);
}

// The value "0" turns the recommendation off: the loader is hidden and no pack is looked up.
void PackPrediction::SetLocalizedPrices() {
  if (Global::F_RMC_AB_Value_TRV_MLPack_Master() == "0")
    SetShown(packLoading, false);
  else
    ShowPack();
}

void PackPrediction::ShowPack() {
  std::shared_ptr<const store::catalogue::IapBundleData> catalogue = Catalogue();
  if (!catalogue) return;
  bool shown = false;
  // A combo shortfall takes the first combo without comparing Global::amountNeeded; only the
  // single-currency branch weighs the amount.
  if (Global::packType == PackType::Combo) {
    const std::vector<ComboBundleData> combos = catalogue->GetComboStoreBundleBasedOnType();
    if (!combos.empty()) shown = ShowComboPack(combos.front());
  } else if (std::optional<BundleData> pack =
                 FetchPack(catalogue->GetIAPBundleBasedOnType(), Global::packType, Global::amountNeeded)) {
    shown = ShowSinglePack(*pack);
  }
  if (shown) SetShown(packLoading, false);
}

bool PackPrediction::ShowSinglePack(const BundleData& pack) {
  const std::optional<contracts::RewardsData> reward = FirstReward(pack);
  // Leaves before the tile is touched, so a pack without a reward shows nothing and ShowPack keeps
  // the loader.
  if (!reward) return false;
  SetShown(coinNGemTile, true);
  // The tile shows what the pack gives: a coin pack's coin or a gem pack's gem.
  if (coinNGemImage)
    coinNGemImage->set_sprite(engine::Sprites::Get(Global::packType == PackType::CoinsPack ? "Icon_Coin" : "Icon_Gem"));
  if (coinNGemValue) coinNGemValue->set_text(std::to_string(reward->rewardValue));
  skuName = pack.GetSkuID();
  if (coinNGemPrice) coinNGemPrice->set_text(PriceText(pack));
  return true;
}

bool PackPrediction::ShowComboPack(const ComboBundleData& pack) {
  std::optional<std::vector<contracts::RewardsData>> rewards = pack.GetBundleRewards();
  // Position 0 goes to the coin text and position 1 to the gem text, so exactly two rewards are
  // required, in that order.
  if (!rewards || rewards->size() != 2) return false;
  SetShown(comboTile, true);
  if (comboPackCoinValue) comboPackCoinValue->set_text(std::to_string((*rewards)[0].rewardValue));
  if (comboPackGemValue) comboPackGemValue->set_text(std::to_string((*rewards)[1].rewardValue));
  if (comboPackPrice) comboPackPrice->set_text(PriceText(pack));
  skuName = pack.GetSkuID();
  return true;
}

std::string PackPrediction::PriceText(const BundleData& pack) const {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  const bool ready = purchaser && purchaser->IsInitialized();
  // The purchaser is asked only once it is initialised and the pack has a product; otherwise the
  // empty text makes PackPriceText use the default price.
  return PackPriceText(
      pack, ready, ready && pack.HasSkuID() ? purchaser->GetLocalizedIapStringValue(pack.GetSkuID()) : std::string());
}

void PackPrediction::BuyPack() {
  if (skuName.empty()) return;
  store::InAppPurchaseScript* storeScript = store::InAppPurchaseScript::Instance();
  if (!storeScript) return;
  // The store grants the pack through its purchase chain, once the back end
  // has validated the receipt; the trail follows its callback.
  storeScript->pendingIapPurchaseSource = "others";
  storeScript->PurchaseItem(skuName);
}

void PackPrediction::OnPurchaseCallback(std::string sku) {
  // The callback also hears of products bought elsewhere, so anything but the pack shown here is
  // ignored.
  if (sku.empty() || sku != skuName) return;
  std::shared_ptr<const store::catalogue::IapBundleData> catalogue = Catalogue();
  const BundleData* pack = catalogue ? catalogue->GetBundleData(sku) : nullptr;
  if (!pack || pack->rewardId.empty() || !pack->HasRewardData()) return;
  const engine::Ref<engine::ui::Text>& price = Global::packType == PackType::Combo ? comboPackPrice : coinNGemPrice;
  const engine::Rect from =
      price ? engine::ui::ScreenRectOf(price->gameObject()).value_or(engine::Rect{}) : engine::Rect{};
  // The closure captures nothing and looks the mini store up when it runs, so it does not depend
  // on this panel or on a mini store that has since gone.
  store::trails::PlayTrailEffect(pack->rewardId, from, [] {
    if (store::ministore::MiniStoreScript* mini = store::ministore::MiniStoreScript::instance())
      mini->ProcessComplete();
  });
}

bool PackPrediction::PopulateData() {
  // False here means that custom data is in use and nothing was written, so false alone does not
  // tell a caller that the write failed.
  if (Global::shouldUseCustomData) return false;
  const int64_t now =
      Global::ConvertDatetimeToTimestamp(contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp());
  const std::string path = PredictionDataPath();
  if (!engine::File::WriteAllText(path, engine::ToJson(BuildPlayerData(now)))) {
    engine::Log::Warning(std::string(kPitchLogTag) + "The player record could not be written to " + path);
    return false;
  }
  return true;
}

void PackPrediction::EnablePacks(const std::string& response) {
  const std::optional<PredictionResponse> answer = engine::FromJson<PredictionResponse>(response);
  // Hidden before the answer is judged, so an unreadable one does not leave the loader on screen.
  SetShown(packLoading, false);
  if (!answer) {
    engine::Log::Warning(std::string(kPitchLogTag) + "The prediction answer does not read; no pack is shown");
    return;
  }
  if (answer->pack_type == "combo") {
    skuName = "combo_pack";
    indexToBuy = 5;
    store::InAppPurchaseScript* storeScript = store::InAppPurchaseScript::Instance();
    SetShown(comboTile, true);
    // Index 5 needs at least six entries; with fewer, the amounts keep their earlier text. The
    // tile shows double the entry: 500 coins and 20 gems appear as 1000 and 40.
    if (storeScript && storeScript->purchaseValueForCoinPack.size() > 5) {
      const auto& value = storeScript->purchaseValueForCoinPack[5];
      if (comboPackCoinValue) comboPackCoinValue->set_text(std::to_string(2 * value.coins));
      if (comboPackGemValue) comboPackGemValue->set_text(std::to_string(2 * value.gems));
    }
    std::string price = storeScript && storeScript->localizedPriceValue.size() > 5 ? storeScript->localizedPriceValue[5]
                                                                                   : std::string();
    // The text "null" counts as no price, like an empty one. The replacement is built from the
    // answer, and %g drops trailing zeros: 4.99 becomes "$5.09", 4.9 becomes "$5".
    if (price.empty() || price == "null") {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "$%g", static_cast<double>(static_cast<float>(answer->amount_paid + 0.1)));
      price = buffer;
    }
    if (comboPackPrice) comboPackPrice->set_text(price);
  } else if (answer->pack_type == "coin" || answer->pack_type == "gem") {
    // Coin and gem answers only record the index; no tile or skuName changes, and an unmatched
    // amount leaves indexToBuy as it was.
    if (std::optional<int> index = PricePointIndex(answer->amount_paid)) indexToBuy = *index;
  }
}

}  // namespace offers::pitch

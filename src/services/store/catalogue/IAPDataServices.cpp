/*
 * Loads the store's pack catalogue, starts the fetch of a newer one and turns a bought pack into
 * rewards. LoadData puts a complete, read-only catalogue in the handler, and the purchase code
 * looks packs up there by SKU. A purchase touches this code twice: SetPackData first writes the
 * SKU and amounts to the controller and Global, and OnProcessIAPPurchase later finds the pack
 * again and pays it. PayBoughtPack has to run before PaySeasonalExtra, because the first sets the
 * controller's receiverCredited and the second adds to it. The download takes its wanted version
 * from the remote record, so a record received after DownloadData has no effect on that check.
 */
#include "services/store/catalogue/IAPDataServices.h"

#include <algorithm>
#include <utility>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "services/liveops/skuids/CheckedDataFile.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store::catalogue {

namespace {

constexpr const char* kTag = "[IAP Catalogue] ";
const std::string kFileName(IAPConstants::IAPDataFileName);

// The built-in text may be enciphered or plain: when deciphering gives nothing, the text is parsed
// as it stands. A missing resource and a text that does not parse both come back as nullopt, so
// LoadData handles them alike.
std::optional<IapBundleData> ReadBuiltIn() {
  std::optional<std::string> text = engine::Resources::LoadText(kFileName);
  if (!text) return std::nullopt;
  std::optional<std::string> plain = Utilities::BasicUtilities::DecipherDataText(*text);
  return ReadIapBundleData(plain ? *plain : *text);
}

// Only logs; the pack stays in the catalogue, and it is IAPDependency that leaves it out of the
// sale. The walk goes over the SKU index, so where two packs share a SKU just the indexed one is
// checked.
void LogPacksWithoutRewards(const IapBundleData& catalogue) {
  for (const auto& [sku, pack] : catalogue.allBundleData) {
    if (!pack.HasRewardData())
      engine::Log::Error(std::string(kTag) + "pack " + sku + " names the reward id \"" + pack.rewardId +
                         "\", which gives no rewards; the pack is not sold");
  }
}

}  // namespace

// ------------------------------------------------------------------ the remote record

void IAPFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // This check serves the log alone. The text goes on to the base handler whatever the check
  // finds.
  liveops::LogUnreadRemoteValue(RemoteConfigKey, rawJson,
                                {{"enableFeature", liveops::JsonKind::Flag},
                                 {"gemsExtraPercent", liveops::JsonKind::Number},
                                 {"coinsExtraPercent", liveops::JsonKind::Number},
                                 {"coinsStrikeOutEnable", liveops::JsonKind::Flag},
                                 {"gemsStrikeOutEnable", liveops::JsonKind::Flag},
                                 {"battlePassStrikeOutEnable", liveops::JsonKind::Flag},
                                 {"coinsStrikeOutPercent", liveops::JsonKind::Number},
                                 {"gemsStrikeOutPercent", liveops::JsonKind::Number},
                                 {"battlePassStrikeOutPercent", liveops::JsonKind::Number},
                                 {"iapDataVersion", liveops::JsonKind::Text}});
  RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
}

// ------------------------------------------------------------------ the catalogue in use

void IAPDataHandler::LoadData() {
  std::optional<IapBundleData> catalogue;
  // A saved copy wins whenever the file exists; no versions are compared here. If it does not
  // parse, the catalogue stays empty and the built-in read below takes over.
  if (Utilities::BasicUtilities::CheckIfFileExist(kFileName)) {
    catalogue = ReadIapBundleData(Utilities::BasicUtilities::ReadTextFile(kFileName, true));
    if (!catalogue)
      engine::Log::Error(std::string(kTag) + "the downloaded " + kFileName +
                         " does not read as the store catalogue; the built-in catalogue is used");
  }
  if (!catalogue) catalogue = ReadBuiltIn();
  if (!catalogue) {
    engine::Log::Error(std::string(kTag) + "the built-in " + kFileName +
                       " does not read as the store catalogue; the catalogue held stays");
    // On a first load the catalogue that stays is the empty one the handler was built with, so
    // bundleData() is still not null and lookups simply find no pack.
    return;
  }
  LogPacksWithoutRewards(*catalogue);
  // This swaps in a new shared object instead of changing the held one. Code that kept the earlier
  // shared_ptr, as OnProcessIAPPurchase does, goes on reading a whole catalogue.
  set_bundleData(*std::move(catalogue));
}

// The fallback for a device with no saved version equals the default of
// IAPFirebaseData::iapDataVersion, so the two agree until a download or a remote record changes
// one of them. Change them together.
std::string IAPDataHandler::IAPDataVersion() {
  return SavedKeyName(std::string(IAPConstants::IAPDataVersionPP)).GetString("V_1.0");
}

void IAPDataHandler::set_IAPDataVersion(const std::string& version) {
  SavedKeyName(std::string(IAPConstants::IAPDataVersionPP)).SetString(version);
}

// ------------------------------------------------------------------ the download

void IAPDataDownloader::DownloadData() {
  auto remote = IAPDependency::IAPFirebaseDataHandler();
  auto versions = Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler();
  // Both are needed: the remote record names the wanted version and the version handler supplies
  // another of the three compared below. Leaving here keeps IAPDataVersion and IAPDataUrl as they
  // were.
  if (!remote || !versions) {
    engine::Log::Error(std::string(kTag) + "the catalogue cannot be checked before the data handlers are registered");
    return;
  }
  IAPDataVersion = remote->iapFirebaseData().iapDataVersion;
  const Corvane::Tarvello::AWS::IAPConfigDataURL address;
  IAPDataUrl = address.GetURL(IAPDataVersion);
  // The text check uses the same parser as LoadData, so a text accepted here can also be read at
  // the next start. The callbacks capture nothing, so they do not depend on this downloader still
  // being alive when they run.
  liveops::SyncCheckedDataFile(
      kFileName, address,
      {versions->AssetVersioning.IAPNewDataVersion(), IAPDataVersion, IAPDataHandler::IAPDataVersion()},
      [](const std::string& text) { return ReadIapBundleData(text).has_value(); },
      [](const std::string& v) { IAPDataHandler::set_IAPDataVersion(v); },
      [](bool, Utilities::VersioningTools::AssetCacheType source) {
        engine::Log::Warning(std::string("IAPConfig data  > ") +
                             std::string(Corvane::Tarvello::DataVersioning::VersionedDataFile::AnswerName(source)));
        // The built-in file is newer than the saved one: it is in use at once.
        if (source == Utilities::VersioningTools::AssetCacheType::Local)
          if (auto handler = IAPDependency::IAPDataHandler()) handler->LoadData();
      });
}

// ------------------------------------------------------------------ the purchase's pack

void IAPPurchaseEventHandler::SetPackData(const std::string& skuId,
                                          const std::vector<contracts::RewardsData>& rewards) {
  if (rewards.empty() || skuId.empty()) {
    engine::Log::Error("Pack Data not found...");
    return;
  }
  if (InAppPurchaseScript* script = InAppPurchaseScript::Instance()) script->productSKU = skuId;
  // Starting from "0" makes sure a pack without one currency overwrites the amount left by the
  // pack before it: 500 coins and no gems gives "500" and "0".
  std::string coins = "0";
  std::string gems = "0";
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardType == contracts::RewardDataType::Coins) coins = std::to_string(reward.rewardValue);
    if (reward.rewardType == contracts::RewardDataType::Gems) gems = std::to_string(reward.rewardValue);
  }
  Global::sKUGCValue = coins;
  Global::sKUPCValue = gems;
}

void IAPPurchaseEventHandler::OnPurchaseCoinPack(const std::string& index) {
  auto handler = IAPDependency::IAPDataHandler();
  // The pointer leads into the catalogue the handler holds now and is valid only until that
  // catalogue is replaced, so it must not be kept beyond this call.
  const BundleData* pack = handler ? handler->bundleData()->GetBundleData(index) : nullptr;
  if (!pack) {
    // The limited-time deal's packs are sold by the offers when they come.
    engine::Log::Warning(std::string(kTag) + index + " is not a catalogue pack; no pack data is set");
    return;
  }
  SetPackData(pack->GetSkuID(), contracts::Get<contracts::Rewards>().GetRewardData(pack->rewardId));
}

void IAPPurchaseEventHandler::OnPurchasePack(const std::string& index) { OnPurchaseCoinPack(index); }

// ------------------------------------------------------------------ the receiver

engine::Event<std::string> IAPCallBackManager::onPurchaseCallback;
engine::Event<> IAPCallBackManager::updateUI;

bool IAPCallBackManager::OnProcessIAPPurchase(const std::string& skuId) {
  auto handler = IAPDependency::IAPDataHandler();
  // Both false returns come before anything is paid, so a caller can still offer the SKU to
  // another receiver without paying twice.
  if (!handler) return false;
  // The catalogue is held for the whole grant, even if a load replaces it.
  std::shared_ptr<const IapBundleData> catalogue = handler->bundleData();
  const BundleData* pack = catalogue->GetBundleData(skuId);
  if (!pack) return false;
  const std::vector<contracts::RewardsData> rewards =
      contracts::Get<contracts::Rewards>().GetRewardData(pack->rewardId);
  // An empty reward list does not stop the flow: the purchase is still marked, both events fire
  // and the result is true, because the SKU does belong to the catalogue.
  if (rewards.empty())
    engine::Log::Error(std::string(kTag) + "the bought pack " + skuId + " names the reward id \"" + pack->rewardId +
                       "\", which gives no rewards; nothing is granted");
  PayBoughtPack(rewards);
  PaySeasonalExtra(*catalogue, *pack, rewards);
  // The events come last so that listeners find the rewards given and the report's amounts already
  // set.
  onPurchaseCallback.Invoke(skuId);
  updateUI.Invoke();
  return true;
}

std::optional<PackRequested> StorePackOf(const IapBundleData& catalogue, const BundleData& pack) {
  if (pack.packType != "CoinsPack" && pack.packType != "GemsPack") return std::nullopt;
  // The place counts only packs of the same type. With coin A, gem X, coin B in iapStoreData, coin
  // B gets place 1 and becomes coinpack2; the gem pack between them does not count.
  int place = 0;
  bool listed = false;
  for (const BundleData& other : catalogue.iapStoreData) {
    if (other.packType != pack.packType) continue;
    // The flag tells a match from a loop that ran out. Without it, a coin pack missing from a list
    // of three coin packs would end at place 3 and pass for coinpack4.
    if ((listed = other.GetSkuID() == pack.GetSkuID())) break;
    ++place;
  }
  if (!listed || place > 5) return std::nullopt;
  const PackRequested first = pack.packType == "CoinsPack" ? PackRequested::coinpack1 : PackRequested::gempack1;
  // Relies on the six coin packs, and likewise the six gem packs, having consecutive values in
  // PackRequested. Reordering that enum would give the wrong pack.
  return static_cast<PackRequested>(static_cast<int>(first) + place);
}

void IAPCallBackManager::PaySeasonalExtra(const IapBundleData& catalogue, const BundleData& pack,
                                          const std::vector<contracts::RewardsData>& rewards) {
  InAppPurchaseScript* script = InAppPurchaseScript::Instance();
  const std::optional<PackRequested> storePack = StorePackOf(catalogue, pack);
  if (!script || !script->seasonalExtra || !storePack) return;
  PurchaseValue paid;
  for (const contracts::RewardsData& reward : rewards) {
    // The sum is made in 64 bits before Held takes it, so adding two large rewards cannot overflow
    // an int on the way.
    if (reward.rewardType == contracts::RewardDataType::Coins)
      paid.coins = GameManagerWallet::Held(int64_t{paid.coins} + reward.rewardValue);
    if (reward.rewardType == contracts::RewardDataType::Gems)
      paid.gems = GameManagerWallet::Held(int64_t{paid.gems} + reward.rewardValue);
  }
  // The bonus is worked out from what the pack lists, not from what the wallet took: if a pack
  // lists 1000 coins and the wallet accepts 400, the hook still receives 1000.
  const PurchaseValue extra = script->seasonalExtra(*storePack, paid);
  std::vector<contracts::RewardsData> more;
  // Zero and negative extras are dropped, and with none left GiveRewards is not called at all.
  if (extra.coins > 0)
    more.push_back({contracts::RewardDataType::Coins, extra.coins, pack.rewardId, "iap_store", "coins"});
  if (extra.gems > 0) more.push_back({contracts::RewardDataType::Gems, extra.gems, pack.rewardId, "iap_store", "gems"});
  if (more.empty()) return;
  const contracts::RewardAmounts credited =
      contracts::Get<contracts::Rewards>().GiveRewards(more, false, engine::Vector3::zero(), false, 1);
  // The purchase's report names the season's bonus with the pack, as the
  // wallet took them.
  if (script->receiverCredited) {
    script->receiverCredited->coins =
        GameManagerWallet::Held(int64_t{script->receiverCredited->coins} + credited.coins);
    script->receiverCredited->gems = GameManagerWallet::Held(int64_t{script->receiverCredited->gems} + credited.gems);
  }
}

void IAPCallBackManager::PayBoughtPack(const std::vector<contracts::RewardsData>& rewards) {
  const contracts::RewardAmounts credited =
      contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3::zero(), false, 1);
  // The rewards are already given at this point, so a missing controller costs only this mark and
  // receiverCredited; the Global texts are written regardless.
  if (InAppPurchaseScript* script = InAppPurchaseScript::Instance()) script->isInApp = true;
  contracts::Get<contracts::Offers>().set_IsPurchasedHigherThanStarterPack(true);

  // What the wallet took, not what the pack lists: a wallet near its bound
  // takes less, and the report must not name coins the player never got.
  Global::gcSourced = std::to_string(credited.coins);
  Global::pcSourced = std::to_string(credited.gems);
  // Replaces the whole value, so amounts from an earlier purchase, its seasonal bonus included, do
  // not carry over into this report.
  if (InAppPurchaseScript* script = InAppPurchaseScript::Instance())
    script->receiverCredited =
        PurchaseValue{GameManagerWallet::Held(credited.coins), GameManagerWallet::Held(credited.gems)};
  // These hold the word "null" as text, not an empty string, and overwrite whatever was set before
  // this purchase.
  Global::offerID = "null";
  Global::pitchResult = "null";
}

}  // namespace store::catalogue

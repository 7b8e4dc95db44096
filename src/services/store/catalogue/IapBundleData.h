#pragma once
// The store pack catalogue: which packs the store sells, under which product
// id (SKU), with which reward id, to which kind of player and with which slot
// decorations. The text is one JSON object with the lists "miniStoreData",
// "iapStoreData" and "comboPackData"; allBundleData indexes every pack by its
// SKU (the first pack with a SKU wins, mini store first).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "engine/json/JsonRecord.h"

namespace store::catalogue {

// The catalogue stores the member names as text in packType.
enum class PackType { CoinsPack = 0, GemsPack = 1, BoostersPack = 2, Combo = 3 };
std::string_view PackTypeName(PackType type);

// The SKU a pack is bought under on the running platform.
std::string PlatformSku(const std::string& skuId, const std::string& iosSkuId);

struct BundleData {
  TRV_JSON_FIELDS(BundleData, packType, skuId, iosSkuId, rewardId, iconType, accessibleTo, showPopularTag,
                  strikeOutValue, extraPercent, defaultPrice)
  std::string packType;
  std::string skuId;
  std::string iosSkuId;
  std::string rewardId;
  std::string iconType;
  std::string accessibleTo;
  bool showPopularTag = false;
  int32_t strikeOutValue = 0;
  int32_t extraPercent = 0;
  float defaultPrice = 0.0f;

  std::string GetSkuID() const { return PlatformSku(skuId, iosSkuId); }
  bool HasSkuID() const { return !GetSkuID().empty(); }
  // The reward id resolves to at least one reward.
  bool HasRewardData() const;
  bool HasAllData() const { return HasRewardData() && HasSkuID(); }
  // The rewards ordered by kind (coins, gems, boosters), equal kinds in list
  // order; nothing when the id resolves to none.
  std::optional<std::vector<contracts::RewardsData>> GetBundleRewards() const;
  std::string GetPackTypeForAnalytics() const;
  std::string GetIdForAnalytics() const;
};

struct ComboBundleData : BundleData {
  TRV_JSON_FIELDS_DERIVED(ComboBundleData, BundleData, gemsMultiplierValue, coinsMultiplierValue, gemCost)
  int32_t gemsMultiplierValue = 0;
  int32_t coinsMultiplierValue = 0;
  int32_t gemCost = 0;
};

// One offer pack of the limited-time deal and the starter-pack offers.
struct SpecialBundleData {
  TRV_JSON_FIELDS(SpecialBundleData, packType, skuId, iosSkuId, rewardId, accessibleTo, strikeOutValue, offerIndex,
                  defaultPrice, gemCost)
  std::string packType;
  std::string skuId;
  std::string iosSkuId;
  std::string rewardId;
  std::string accessibleTo;
  int32_t strikeOutValue = 0;
  int32_t offerIndex = 0;
  float defaultPrice = 0.0f;
  int32_t gemCost = 0;

  std::string GetSkuID() const { return PlatformSku(skuId, iosSkuId); }
  bool HasRewardData() const;
  // "gemAndCoin" for "Pack_1", "gem" or "coin" for the single-currency packs.
  std::string GetPackTypeForAnalytics() const;
};

struct IapBundleData {
  TRV_JSON_FIELDS(IapBundleData, miniStoreData, iapStoreData, comboPackData)
  std::vector<BundleData> miniStoreData;
  std::vector<BundleData> iapStoreData;
  std::vector<ComboBundleData> comboPackData;
  // Never read from the text; built by ConvertBundleData.
  std::map<std::string, BundleData> allBundleData;

  void ConvertBundleData();
  const BundleData* GetBundleData(const std::string& skuId) const;

  // The packs of each list offered to the player's payer class (the store's
  // typeOfPayer), in list order.
  std::vector<BundleData> GetIAPBundleBasedOnType() const;
  std::vector<BundleData> GetMiniStoreBundleBasedOnType() const;
  std::vector<ComboBundleData> GetComboStoreBundleBasedOnType() const;
  static bool OfferedTo(const std::string& accessibleTo, contracts::TypeOfPayer payer);
};

// The catalogue of a text: nothing when the text is not a JSON object or one
// of the three lists is there but not a list of objects (a missing list reads
// as empty). The index is built.
std::optional<IapBundleData> ReadIapBundleData(std::string_view text);

}  // namespace store::catalogue

/*
 * Parses the catalogue text into its pack lists, indexes the packs by SKU and picks the packs that
 * suit the current payer. ReadIapBundleData is the way in: it checks the shape, fills the lists
 * and runs ConvertBundleData, without which GetBundleData would not see the lists' packs. Rewards
 * are not stored in a pack but resolved through the Rewards contract at each call, so an answer
 * can change when that service's data does.
 */
#include "services/store/catalogue/IapBundleData.h"

#include <algorithm>
#include <utility>

#include "contracts/Contract.h"
#include "engine/json/JsonNode.h"
#include "engine/system/Application.h"

namespace store::catalogue {

namespace {

// An empty id and an id without rewards give the same nullopt, so a caller that gets a value can
// count on at least one reward in it.
std::optional<std::vector<contracts::RewardsData>> ResolvedRewards(const std::string& rewardId) {
  if (rewardId.empty()) return std::nullopt;
  std::vector<contracts::RewardsData> rewards = contracts::Get<contracts::Rewards>().GetRewardData(rewardId);
  if (rewards.empty()) return std::nullopt;
  return rewards;
}

// Returns copies in catalogue order, so the result does not depend on the catalogue staying alive.
// The payer type is read once, so the whole list is judged by the same answer.
template <class Pack>
std::vector<Pack> Offered(const std::vector<Pack>& packs) {
  const contracts::TypeOfPayer payer = contracts::Get<contracts::Store>().typeOfPayer();
  std::vector<Pack> out;
  for (const Pack& pack : packs)
    if (IapBundleData::OfferedTo(pack.accessibleTo, payer)) out.push_back(pack);
  return out;
}

// A missing key is accepted, and so is an empty array. A value that is not an array, or an array
// with one wrong item such as [{}, 5], is refused.
bool ListOfObjects(const engine::JsonNode& root, std::string_view key) {
  const engine::JsonNode* list = root.Find(key);
  if (!list) return true;
  if (!list->IsArray()) return false;
  return std::all_of(list->items().begin(), list->items().end(),
                     [](const engine::JsonNode& item) { return item.IsObject(); });
}

}  // namespace

std::string_view PackTypeName(PackType type) {
  switch (type) {
    case PackType::CoinsPack:
      return "CoinsPack";
    case PackType::GemsPack:
      return "GemsPack";
    case PackType::BoostersPack:
      return "BoostersPack";
    case PackType::Combo:
      return "Combo";
  }
  return "";
}

// There is no fallback between the two ids: on an iPhone an empty iosSkuId comes back empty even
// when skuId is set.
std::string PlatformSku(const std::string& skuId, const std::string& iosSkuId) {
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? iosSkuId : skuId;
}

bool BundleData::HasRewardData() const { return ResolvedRewards(rewardId).has_value(); }

std::optional<std::vector<contracts::RewardsData>> BundleData::GetBundleRewards() const {
  std::optional<std::vector<contracts::RewardsData>> rewards = ResolvedRewards(rewardId);
  if (!rewards) return std::nullopt;
  // Rewards are ordered by the numeric value of their type, so renumbering RewardDataType changes
  // this order. The stable sort keeps rewards of one type in the order the reward data lists them.
  std::stable_sort(rewards->begin(), rewards->end(),
                   [](const contracts::RewardsData& a, const contracts::RewardsData& b) {
                     return static_cast<int>(a.rewardType) < static_cast<int>(b.rewardType);
                   });
  return rewards;
}

// The comparison is with the catalogue's own text, where the combo is "Pack_1" and not the name
// PackTypeName gives. A type not listed here yields an empty string.
std::string BundleData::GetPackTypeForAnalytics() const {
  if (packType == "GemsPack") return "gemPack";
  if (packType == "CoinsPack") return "coinPack";
  if (packType == "BoostersPack") return "boosterPack";
  if (packType == "Pack_1") return "defaultComboPack2";
  return "";
}

std::string BundleData::GetIdForAnalytics() const {
  if (packType == "GemsPack") return "gem";
  if (packType == "CoinsPack") return "coin";
  if (packType == "BoostersPack") return "booster";
  if (packType == "Pack_1") return "gemAndCoin";
  return "";
}

bool SpecialBundleData::HasRewardData() const { return ResolvedRewards(rewardId).has_value(); }

// Gives the short names that BundleData returns from GetIdForAnalytics, "gem" and not "gemPack". A
// booster pack has no name here and yields an empty string.
std::string SpecialBundleData::GetPackTypeForAnalytics() const {
  if (packType == "Pack_1") return "gemAndCoin";
  if (packType == "GemsPack") return "gem";
  if (packType == "CoinsPack") return "coin";
  return "";
}

void IapBundleData::ConvertBundleData() {
  auto index = [this](const BundleData& pack) {
    const std::string sku = pack.GetSkuID();
    // emplace keeps the first entry, so the order of the loops below sets the priority: a SKU in
    // both the mini store and the store list resolves to the mini store's pack. Packs without a
    // SKU stay in their lists but cannot be looked up. Combo packs are indexed as plain
    // BundleData, without the fields of their own type.
    if (!sku.empty()) allBundleData.emplace(sku, pack);
  };
  for (const BundleData& pack : miniStoreData) index(pack);
  for (const BundleData& pack : iapStoreData) index(pack);
  for (const ComboBundleData& pack : comboPackData) index(pack);
}

// The result points into this catalogue's index, so the caller must keep the catalogue alive while
// using it.
const BundleData* IapBundleData::GetBundleData(const std::string& skuId) const {
  if (skuId.empty()) return nullptr;
  auto found = allBundleData.find(skuId);
  return found == allBundleData.end() ? nullptr : &found->second;
}

// The match is exact: an empty or unknown accessibleTo offers the pack to nobody. A payer
// converted by an offer counts as paying, and the remaining types count as "NonPayer".
bool IapBundleData::OfferedTo(const std::string& accessibleTo, contracts::TypeOfPayer payer) {
  if (accessibleTo == "Both") return true;
  const bool paying = payer == contracts::TypeOfPayer::OfferConvertedPayer || payer == contracts::TypeOfPayer::Payer;
  return accessibleTo == (paying ? "Payer" : "NonPayer");
}

std::vector<BundleData> IapBundleData::GetIAPBundleBasedOnType() const { return Offered(iapStoreData); }
std::vector<BundleData> IapBundleData::GetMiniStoreBundleBasedOnType() const { return Offered(miniStoreData); }
std::vector<ComboBundleData> IapBundleData::GetComboStoreBundleBasedOnType() const { return Offered(comboPackData); }

std::optional<IapBundleData> ReadIapBundleData(std::string_view text) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  // One badly shaped list refuses the whole text, which lets LoadData fall back to another
  // catalogue instead of using part of this one.
  for (std::string_view key : {"miniStoreData", "iapStoreData", "comboPackData"})
    if (!ListOfObjects(root, key)) return std::nullopt;
  IapBundleData catalogue;
  if (!engine::FromJsonNode(root, catalogue)) return std::nullopt;
  // Since emplace never replaces an entry, anything the conversion had put in the index would win
  // over the lists; clearing first makes the lists its only source.
  catalogue.allBundleData.clear();
  catalogue.ConvertBundleData();
  return catalogue;
}

}  // namespace store::catalogue

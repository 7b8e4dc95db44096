/*
 * Answers questions about one parsed deal record by scanning its bundle list in order. The reward
 * and SKU checks go through GetBundles and so see at most two bundles, while the lookups by SKU
 * and by type search the whole list.
 */
#include "services/offers/limitedtime/LTDFirebaseData.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"

namespace offers::limitedtime {

using store::catalogue::SpecialBundleData;

std::vector<SpecialBundleData> LTDFirebaseData::GetBundles() const {
  // Up to two bundles are returned as they are, which keeps begin() + 2 within the list; with
  // three, the third is left out.
  if (offerData.size() < 3) return offerData;
  return {offerData.begin(), offerData.begin() + 2};
}

// The pointer leads into offerData, so it holds only while this record lives and its list is
// unchanged.
const SpecialBundleData* LTDFirebaseData::GetBundleData(std::string_view sku) const {
  for (const SpecialBundleData& bundle : offerData)
    if (bundle.GetSkuID() == sku) return &bundle;
  return nullptr;
}

namespace {
const SpecialBundleData* FirstOfType(const std::vector<SpecialBundleData>& list, std::string_view type) {
  for (const SpecialBundleData& bundle : list)
    if (bundle.packType == type) return &bundle;
  return nullptr;
}
}  // namespace

const SpecialBundleData* LTDFirebaseData::GetCoinBundle() const { return FirstOfType(offerData, "CoinsPack"); }
const SpecialBundleData* LTDFirebaseData::GetGemsBundle() const { return FirstOfType(offerData, "GemsPack"); }

bool LTDFirebaseData::HasRewardData() const {
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  for (const SpecialBundleData& bundle : GetBundles())
    if (rewards.GetRewardData(bundle.rewardId).empty()) return false;
  // Reached with an empty list as well: no bundle, none without rewards.
  return true;
}

bool LTDFirebaseData::HasProperSkuID() const {
  // GetBundles returns a new vector at each call, so begin and end must come from this one copy.
  const std::vector<SpecialBundleData> bundles = GetBundles();
  return std::none_of(bundles.begin(), bundles.end(),
                      [](const SpecialBundleData& bundle) { return bundle.GetSkuID().empty(); });
}

std::optional<LTDFirebaseData> LTDFirebaseData::Parse(std::string_view json) {
  std::optional<LTDFirebaseData> record = engine::FromJson<LTDFirebaseData>(json);
  if (!record) engine::Log::Warning("[RC] TRV_OfferData is not a record of the limited-time deal; the deal stays off");
  return record;
}

}  // namespace offers::limitedtime

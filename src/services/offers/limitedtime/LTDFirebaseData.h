#pragma once
// The limited-time deal's remote record ("TRV_OfferData"): its texts, its two
// dates in milliseconds since 1970, the player level it opens at, the kill
// switch and the bundles it sells (the store's special bundles). Only the
// first two bundles are shown and checked; a purchase of any listed bundle is
// still recognised.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "services/store/catalogue/IapBundleData.h"

namespace offers::limitedtime {

struct LTDFirebaseData {
  TRV_JSON_FIELDS(LTDFirebaseData, killSwitch, titleKey, descKey, endDate, startDate, unlockAtXp, offerData)
  bool killSwitch = false;
  std::string titleKey;
  std::string descKey;
  // 0 stands for a missing date.
  int64_t endDate = 0;
  int64_t startDate = 0;
  // A player level, not experience points.
  int32_t unlockAtXp = 6;
  std::vector<store::catalogue::SpecialBundleData> offerData;

  // The bundles offered: the first two.
  std::vector<store::catalogue::SpecialBundleData> GetBundles() const;
  // The first bundle of the whole list selling that SKU.
  const store::catalogue::SpecialBundleData* GetBundleData(std::string_view sku) const;
  const store::catalogue::SpecialBundleData* GetCoinBundle() const;
  const store::catalogue::SpecialBundleData* GetGemsBundle() const;
  // Every offered bundle's reward id resolves to at least one reward.
  bool HasRewardData() const;
  // Every offered bundle has a SKU on this platform.
  bool HasProperSkuID() const;

  // The record of a remote text; none (with a log line) for a text that is
  // not one JSON object.
  static std::optional<LTDFirebaseData> Parse(std::string_view json);
};

}  // namespace offers::limitedtime

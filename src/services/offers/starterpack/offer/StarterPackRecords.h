#pragma once
// The remote starter-pack record ("TRV_NewStarterPack"): a list of offer
// cycles, each with its own window, its single and combo packs, its popup and
// HUD icon art and its automatic-popup switches. A missing key keeps the
// field's default. Times are whole seconds since 1970-01-01 00:00 UTC; a time
// below 1 means "none".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "services/store/catalogue/IapBundleData.h"

namespace offers::starterpack {

struct StaterPackCycleData {
  TRV_JSON_FIELDS(StaterPackCycleData, canShow, canDisplayAtGameStart, canDisplayAtLevelWin, canDisplayAtLevelLose,
                  buttonBehavior, CTA_count, offerId, startTime, endTime, prefabName, eventIconName, offerData,
                  comboData)
  bool canShow = true;
  bool canDisplayAtGameStart = true;
  bool canDisplayAtLevelWin = true;
  bool canDisplayAtLevelLose = true;
  int32_t buttonBehavior = 0;
  int32_t CTA_count = 3;
  int32_t offerId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string prefabName;
  std::string eventIconName;
  std::vector<store::catalogue::SpecialBundleData> offerData;
  std::vector<store::catalogue::ComboBundleData> comboData;

  // The window: closed while canShow is off; open (live) when either end is
  // missing; else live strictly after the start second and up to the end.
  static bool IsOfferWindowLive(const StaterPackCycleData& cycle, engine::DateTime now);
  // The earliest date for a missing time, else 1970 plus the seconds.
  engine::DateTime GetOfferStartDateTime() const;
  engine::DateTime GetOfferEndDateTime() const;
  // Start and end both included; a missing end is never valid.
  bool IsValidAt(engine::DateTime now) const;

  const store::catalogue::SpecialBundleData* GetSpecialBundleData(std::string_view sku) const;
  const store::catalogue::ComboBundleData* GetComboBundleData(std::string_view sku) const;
  // The matching single pack's reward id, else the combo pack's, else empty.
  std::string GetBundleData(std::string_view sku) const;
  std::vector<std::string> GetAllSkuIds() const;
  bool HasAllSkuId() const;
  // Every pack's reward id resolves to at least one reward.
  bool HasAllRewardData() const;
  // The first pack whose reward id does not resolve, for the log; empty when all do.
  std::string FirstUnresolvedRewardId() const;
};

struct StarterPackFirebaseData {
  TRV_JSON_FIELDS(StarterPackFirebaseData, killSwitch, bundleVersion, requiredXP, cycleDuration, gapInterval, cycleData)
  bool killSwitch = false;
  std::string bundleVersion;
  // Compared with the player level, not with experience points.
  int32_t requiredXP = 0;
  int32_t cycleDuration = 3;
  int32_t gapInterval = 1;
  std::vector<StaterPackCycleData> cycleData;

  // The first cycle's reward id for the product (cycles in order); empty when none.
  std::string GetBundleData(std::string_view sku) const;
  // The index of the first cycle selling the product, or -1.
  int CycleIndexOfSku(std::string_view sku) const;
  bool HasMinimumValidOffer(engine::DateTime now) const;
  bool HasAllRewardData() const;
  bool HasProperSkuID() const;
};

// The record of a text; none when the text is not a JSON object of the record.
std::optional<StarterPackFirebaseData> ReadStarterPackFirebaseData(std::string_view text);

}  // namespace offers::starterpack

#pragma once
// The no-ads offer's records: the live-ops record of "TRV_NoAds" (the switch
// and the two products), the player's saved progression, the popup kinds and
// the offer's signals, and its saved key.

#include <string>
#include <string_view>

#include "core/savedkeys/SavedKeys.h"
#include "engine/json/JsonRecord.h"

namespace offers::noads {

// The product that stops interstitials alone.
struct PrimaryOfferData {
  TRV_JSON_FIELDS(PrimaryOfferData, isEnabledInStore, skuId, defaultValue)
  bool isEnabledInStore = true;
  std::string skuId;
  // The price shown while the store has no localised price.
  std::string defaultValue;
};

// The product that stops interstitials and brings a bundle of the reward
// catalogue.
struct BonusOfferData {
  TRV_JSON_FIELDS(BonusOfferData, isEnabledInStore, skuId, defaultValue, rewardId, gemsValue)
  bool isEnabledInStore = true;
  std::string skuId;
  std::string defaultValue;
  std::string rewardId = "re_1_1_v2";
  // Read and kept; nothing uses it.
  int gemsValue = 0;
};

// The record of "TRV_NoAds"; the record of defaults keeps the offer off.
struct LiveOpsData {
  TRV_JSON_FIELDS(LiveOpsData, isFeatureEnabled, primaryOfferData, bonusOfferData)
  bool isFeatureEnabled = false;
  PrimaryOfferData primaryOfferData;
  BonusOfferData bonusOfferData;
};

// The player's progression, saved as one JSON text and carried by the cloud
// copy.
struct ProgressionData {
  TRV_JSON_FIELDS(ProgressionData, isNoAdsPurchased, isRewardDistributedForBonusOffer)
  bool isNoAdsPurchased = false;
  bool isRewardDistributedForBonusOffer = false;
};

// The popup kinds (NoAdsPopups).
enum class NoAdsPopup { MainPopup = 0, PrimaryOfferIAP = 1, BonusOfferIAP = 2, SuccessfulPopup = 3 };

// A no-ads purchase was granted (isPurchaseSuccess) or the store failed one
// (errorMessage); the open screens show the outcome. They never grant.
struct OnPurchaseCallbackSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.NoAds.Signals.OnPurchaseCallbackSignal";
  std::string skuId;
  bool isPurchaseSuccess = false;
  std::string errorMessage;
};

// The store has started: the screens refresh their prices.
struct OnIAPInitSuccessSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.NoAds.Signals.OnIAPInitSuccessSignal";
};

inline constexpr std::string_view kProgressionKey = "NoAdsProgressionPP";

// The progression is the player's: the cloud copy carries it.
inline constexpr SavedKey kNoAdsKeyList[] = {
    {kProgressionKey, SavedKeyScope::Progress},
};
inline constexpr SavedKeyTable kNoAdsKeys{"NoAds", kNoAdsKeyList};

}  // namespace offers::noads

#pragma once
// The rolling offers' records (Corvane.RollingOffers.Modals): the live-ops
// record of "TRV_RollingOffers" (the weekly window, who may take part, the
// chain of offers), the player's progression in the run joined, the feature's
// constants and its signals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace offers::rollingoffers {

enum class TruckType { Free = 0, IAP = 1, Ads = 2 };
enum class OfferUnlockConditionType { UserXP = 0, UnlockedStreets = 1, UserLTV = 2 };

// Player levels, both bounds included.
struct UnlockXP {
  TRV_JSON_FIELDS(UnlockXP, minXP, maxXP)
  int minXP = 10;
  int maxXP = 45;
};

// Lifetime spend in US dollars, both bounds included.
struct UserLTV {
  TRV_JSON_FIELDS(UserLTV, minLTV, maxLTV)
  float minLTV = 0;
  float maxLTV = 5;
};

// Who may take part; an empty list lets everyone through.
struct UnlockCondition {
  TRV_JSON_FIELDS(UnlockCondition, unlockXPs, streetIds, userLTVs)
  std::vector<UnlockXP> unlockXPs;
  // Streets counted from 1.
  std::vector<int> streetIds;
  std::vector<UserLTV> userLTVs;
};

// The weekly window: the start day (0 Sunday to 6 Saturday), the start time
// of day ("hh:mm", optional days and seconds), the length and the time that
// must still be left for a player to join, both in minutes.
struct EventDetails {
  TRV_JSON_FIELDS(EventDetails, eventStartDay, eventStartTime, eventDuration, minimumEventActivateDuration)
  int eventStartDay = 5;
  std::string eventStartTime = "11:00";
  float eventDuration = 30;
  float minimumEventActivateDuration = 0;
};

// One offer of the chain: one truck.
struct OffersData {
  TRV_JSON_FIELDS(OffersData, truckId, truckType, skuIdForPurchase, defaultPrice, rewardId)
  std::string truckId = "0";
  TruckType truckType = TruckType::Free;
  std::string skuIdForPurchase;
  std::string defaultPrice;
  std::string rewardId;

  bool operator==(const OffersData&) const = default;
};

// The record of "TRV_RollingOffers"; the record of defaults has no offers.
struct RollingOffersLiveOpsData {
  TRV_JSON_FIELDS(RollingOffersLiveOpsData, killSwitch, assetBundleVersion, assetName, themeName, unlockCondition,
                  eventDetails, rollingOffersDatas)
  bool killSwitch = false;
  std::string assetBundleVersion = "v_1.0";
  std::string assetName = "Canvas_RollingOffers";
  std::string themeName = "Theme01";
  UnlockCondition unlockCondition;
  EventDetails eventDetails;
  std::vector<OffersData> rollingOffersDatas;
};

// The player's progress in the run joined, saved as one JSON text and
// carried by the cloud copy.
struct RollingOffersProgressionData {
  TRV_JSON_FIELDS(RollingOffersProgressionData, isAutoPopupShownOnEventStart, currentTruckId, nextTruckId,
                  isRewardClaimed, eventStartDate, eventEndDate, offersData)
  bool isAutoPopupShownOnEventStart = false;
  // The first offer not yet claimed.
  int currentTruckId = 0;
  // The offer claimed last (0 before the first claim).
  int nextTruckId = 0;
  bool isRewardClaimed = false;
  // The run joined, in whole seconds since 1970 UTC; 0 when none.
  std::int64_t eventStartDate = 0;
  std::int64_t eventEndDate = 0;
  // The offer whose ad or purchase is under way.
  std::optional<OffersData> offersData;
};

// The rolling offers' log lines start with this tag.
inline constexpr const char* kLogTag = "[Rolling Offers] ";

namespace Constants {
inline constexpr const char* RollingOffersName = "RollingOffers/";
inline constexpr const char* RollingOffersABFileName = "rollingoffersbundle";
inline constexpr float RollingOffersAnimationTime = 1.5f;
}  // namespace Constants

// --- Signals ---

// The run's end time has passed.
struct RollingOffersEndSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.RollingOffers.Signals.RollingOffersEndSignal";
};
// Every offer of the chain has been claimed.
struct RollingOffersEndedEarlySignal {
  static constexpr std::string_view StaticTypeName = "Corvane.RollingOffers.Signals.RollingOffersEndedEarlySignal";
};
// A truck's claim press: its offer and its place in the chain.
struct RollingOfferStartClaimProcess {
  static constexpr std::string_view StaticTypeName = "RollingOfferStartClaimProcess";
  OffersData data;
  int chainIndex = -1;
};
// A rolling offer's product was bought and granted.
struct RollingOfferPuchaseSuccessSignal {
  static constexpr std::string_view StaticTypeName = "RollingOfferPuchaseSuccessSignal";
  std::string skuID;
};
// The rewards of the offer at chainIndex were granted (chainIndex -1: an
// offer outside the chain on screen); the truck showing it plays its
// feedback.
struct RollingOfferDistributeRewards {
  static constexpr std::string_view StaticTypeName = "RollingOfferDistributeRewards";
  OffersData data;
  int chainIndex = -1;
};
// A claim has finished its animation.
struct OnClaimedRollingOffersSignals {
  static constexpr std::string_view StaticTypeName = "Corvane.RollingOffers.Signals.OnClaimedRollingOffersSignals";
};
// The bundle's objects are loaded.
struct OnROBundleLoadedSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.RollingOffers.Signals.OnROBundleLoadedSignal";
};

}  // namespace offers::rollingoffers

#pragma once
// The merge event's two remote records: the core record (MergeEventLiveOpsInfo,
// "TRV_MergeEvent") that switches the feature, its triggers, which events may
// run and in which order, the pause between events, where the data document
// and the content bundles live and the revive offer; and the extension deal
// (ExtensionDealLiveOpsInfo, "TRV_MergeEvent_ExtensionDeal").
//
// Read with JsonReadOptions::Lenient(): a key missing from the text keeps the
// default below, a key is also found ignoring letter case, an enumeration
// reads from its number or its name; written back with enumerations as
// numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/ServerTime.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::Engine::Utilities {
// The clock the in-house ServerTime follows while the module runs, read by name too.
TRV_JSON_ENUM_NAMES(TimeOptions, ServerTime, LocalTime, DeviceTime)
}  // namespace Corvane::Engine::Utilities

namespace Corvane::Modules::MergeEvent {

enum class CostType { Coins = 0, Gems = 1 };
TRV_JSON_ENUM_NAMES(CostType, Coins, Gems)
enum class Condition { Reach = 0, Complete = 1 };
TRV_JSON_ENUM_NAMES(Condition, Reach, Complete)
enum class EventSequence { NewEventFirst = 0, OldEventFirst = 1 };
TRV_JSON_ENUM_NAMES(EventSequence, NewEventFirst, OldEventFirst)

inline constexpr engine::JsonReadOptions kReadOptions = engine::JsonReadOptions::Lenient();

// A point of the player's world progress: "{world}.{restaurant}.{level}.{condition}".
struct TriggerOptions {
  TRV_JSON_FIELDS(TriggerOptions, condition, world, restaurant, level)
  Condition condition = Condition::Reach;
  int world = 0;
  int restaurant = 0;
  int level = 0;

  std::string ToString() const;
  // Component by component from world to condition; an absent other is
  // lower than any options.
  int CompareTo(const std::optional<TriggerOptions>& other) const;
  // Four dotted whole numbers ("3.1.7.0"); the condition is capped at 1.
  // Any other text gives false and all-zero options.
  static bool TryParse(std::string_view text, TriggerOptions& options);
};

struct EventTrigger {
  TRV_JSON_FIELDS(EventTrigger, isSingleTriggerValue, triggerValue, triggerOption)
  bool isSingleTriggerValue = false;
  int64_t triggerValue = 0;
  std::optional<TriggerOptions> triggerOption;
};

// Whether `trigger` is met by the game's single progress value or its world
// progress; an absent trigger never is.
bool IsTriggerMet(const std::optional<EventTrigger>& trigger, int64_t gameValue, const TriggerOptions& gameProgress);

struct EventsData {
  TRV_JSON_FIELDS(EventsData, id, name, isActive)
  uint8_t id = 0;
  std::string name;
  bool isActive = false;
};

struct EventAssetVersion {
  TRV_JSON_FIELDS(EventAssetVersion, eventId, version)
  uint8_t eventId = 0;
  std::string version;
};

struct PrimaryOfferInfo {
  TRV_JSON_FIELDS(PrimaryOfferInfo, costType, costValue)
  CostType costType = CostType::Gems;
  int costValue = 10;
};

struct SecondaryOfferInfo {
  TRV_JSON_FIELDS(SecondaryOfferInfo, costType, costValueToStrikeOut, costValueToShow, energyToGive,
                  loseCountToShowOffer)
  CostType costType = CostType::Gems;
  int costValueToStrikeOut = 20;
  int costValueToShow = 10;
  uint32_t energyToGive = 25;
  int loseCountToShowOffer = 3;
};

struct ReviveBoosterInfo {
  TRV_JSON_FIELDS(ReviveBoosterInfo, reviveKillSwitch, customersToBeAdded, primaryOfferInfo, secondaryOfferInfo)
  bool reviveKillSwitch = true;
  int customersToBeAdded = 1;
  PrimaryOfferInfo primaryOfferInfo;
  SecondaryOfferInfo secondaryOfferInfo;
};

struct MergeEventLiveOpsInfo {
  TRV_JSON_FIELDS(MergeEventLiveOpsInfo, isActive, serverTimeOption, eventCoolDown, eventPriority, dataVersion,
                  assetBundleVersion, jsonDataFolderFormat, genericAssetBundleFolderFormat,
                  eventAssetBundleFolderFormat, downloadTrigger, unlockTrigger, eventStatus, disableEventsForNewTrigger,
                  eventAssetBundleVersionOverride, reviveBoosterInfo)
  bool isActive = false;
  Corvane::Engine::Utilities::TimeOptions serverTimeOption = Corvane::Engine::Utilities::TimeOptions::ServerTime;
  // Minutes after the last played event's end before a new one starts.
  int64_t eventCoolDown = 1440;
  EventSequence eventPriority = EventSequence::NewEventFirst;
  std::string dataVersion = "v1";
  std::optional<std::string> assetBundleVersion;
  // {0} the version, {1} the platform.
  std::string jsonDataFolderFormat;
  std::string genericAssetBundleFolderFormat;
  std::string eventAssetBundleFolderFormat;
  std::optional<EventTrigger> downloadTrigger;
  std::optional<EventTrigger> unlockTrigger;
  std::vector<EventsData> eventStatus;
  std::vector<uint8_t> disableEventsForNewTrigger;
  std::optional<std::vector<EventAssetVersion>> eventAssetBundleVersionOverride;
  ReviveBoosterInfo reviveBoosterInfo;

  // Never in the text: the content delivery's base address (the game sets it
  // before any download) and the platform folder.
  std::string awsBaseUrl;
  std::string platform = "Android";

  void SetBaseUrl(std::string baseUrl) { awsBaseUrl = std::move(baseUrl); }
  std::string GetJsonDataUrl() const;
  std::string GetGenericAssetsBundleUrl() const;
  std::string GetEventAssetsBundleUrl(uint8_t eventId) const;
  // The first override's version for the event, else assetBundleVersion.
  std::string GetAssetBungleVersionForEvent(uint8_t eventId) const;
  const EventsData* GetEventDataByID(uint8_t id) const;
  bool GetEventStatusByID(uint8_t id) const;
  std::string GetEventNameByID(uint8_t id) const;
  std::vector<EventsData> ActiveEventList() const;
  std::vector<uint8_t> GetActiveEventStatusID() const;
  bool IsReviveBoosterActive() const { return !reviveBoosterInfo.reviveKillSwitch; }
  std::string GetJson() const { return engine::ToJson(*this); }
};

struct ExtensionDealLiveOpsInfo {
  TRV_JSON_FIELDS(ExtensionDealLiveOpsInfo, isActive, extensionTimeInMinutes, skuId, nonOfferedSkuId, tokenMultiplier,
                  thresholdForTrigger)
  bool isActive = false;
  int64_t extensionTimeInMinutes = 2880;
  std::string skuId;
  std::string nonOfferedSkuId;
  int tokenMultiplier = 1;
  // Minutes after the event's end while the deal is still offered; negative: always.
  int64_t thresholdForTrigger = 1440;
};

// "{0}" and "{1}" of `format` replaced by the two values.
std::string FormatFolder(std::string_view format, std::string_view version, std::string_view platform);
// `part` below `base` as path parts; a part that begins with "/" stands alone.
std::string JoinUrl(std::string_view base, std::string_view part);

}  // namespace Corvane::Modules::MergeEvent

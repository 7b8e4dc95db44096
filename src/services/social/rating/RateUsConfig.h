#pragma once
// The rate-us popup's remote record ("TRV_RateUsData", cached under
// "RateUsFirebaseData") and the in-app review's ("TRV_RateUs_Native", cached
// under "RateUsNativeFirebaseData"), their handlers, which take over the
// registry's stand-ins, and each one's count of finished levels. A count
// grows only once its switch is on; nothing switches it off again. A cached
// text that gives no record leaves the record's defaults.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace social::rating {

// One app store's page; storeName is the store's number (GooglePlay 0).
struct RateUsStoreSpecificData {
  TRV_JSON_FIELDS(RateUsStoreSpecificData, storeName, storeLink)
  int32_t storeName = 0;
  std::string storeLink;
};

// Both records are off until the server switches them on: a first run that
// never reached the server asks for no rating.
struct RateUsFirebaseData {
  TRV_JSON_FIELDS(RateUsFirebaseData, enableFeature, requiredXP, levelsPlayed, storeSpecificData)
  bool enableFeature = false;
  // A player level.
  int32_t requiredXP = 5;
  int32_t levelsPlayed = 2;
  std::vector<RateUsStoreSpecificData> storeSpecificData;
};

class RateUsFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<RateUsFirebaseData,
                                                                       ::RateUsFirebaseDataHandler> {
 public:
  RateUsFirebaseDataHandler();

  void SetRateUsData() { ApplyData(); }
  const RateUsFirebaseData& rateUsFirebaseData() const { return record(); }

  int LevelsPlayedDynamicData() const;
  void set_LevelsPlayedDynamicData(int value);
  bool CanTrackLevelsPlayed() const;
  void set_CanTrackLevelsPlayed(bool value);
  bool IsRateUsNew() const;
  void set_IsRateUsNew(bool value);

  // Counts a finished level; with the argument true only while counting is on.
  void IncrementLevelsPlayed(bool canCheckWithLevelTracking);
  void EnableLevelFrequencyTracking();
  void ResetLevelsPlayed();
  // Once, for a player who passed the popup's level before this version: the
  // popup may be offered again.
  void ConfigureNewRateUsSetup();

  // The store page of the current store: the record's, else the packaged one.
  std::string StoreLink() const;

  // The registry's handler while it is this class (built on first use); null otherwise.
  static std::shared_ptr<RateUsFirebaseDataHandler> Current();
  static void Register();
};

struct RateUsNativeData {
  TRV_JSON_FIELDS(RateUsNativeData, enableFeature, requiredXP, levelsPlayed, cooldownDays)
  bool enableFeature = false;
  int32_t requiredXP = 4;
  int32_t levelsPlayed = 10;
  // Below 1: no cool-down.
  int32_t cooldownDays = 30;
};

class RateUsNativeFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<RateUsNativeData,
                                                                       ::RateUsNativeFirebaseDataHandler> {
 public:
  RateUsNativeFirebaseDataHandler();

  // The cached text; blank falls back to the defaults.
  void SetNativeData();
  const RateUsNativeData& rateUsNativeData() const { return record(); }
  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetNativeData(); }

  int LevelsPlayedDynamicData() const;
  void set_LevelsPlayedDynamicData(int value);
  bool CanTrackLevelsPlayed() const;
  void set_CanTrackLevelsPlayed(bool value);
  // UTC ticks of the last attempt; 0 when none, or when the saved text does not read.
  int64_t LastAttemptUtcTicks() const;
  void set_LastAttemptUtcTicks(int64_t ticks);

  void IncrementLevelsPlayed(bool respectCanTrack);
  void EnableLevelFrequencyTracking() { set_CanTrackLevelsPlayed(true); }
  void ResetLevelsPlayed() { set_LevelsPlayedDynamicData(0); }
  void StampAttemptUtc(engine::DateTime nowUtc);
  // Whether the cool-down since the last attempt has passed at nowUtc: the
  // caller reads the clock once for all its gates.
  bool IsCooldownElapsed(engine::DateTime nowUtc) const;

  static std::shared_ptr<RateUsNativeFirebaseDataHandler> Current();
  static void Register();
};

}  // namespace social::rating

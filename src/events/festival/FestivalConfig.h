#pragma once
// The festival's remote record ("TRV_RuvaneFestival", cached under
// "FirebaseRuvaneFestivalData") and its handler, which takes over the
// registry's stand-in ::RvfFirebaseDataHandler; and the events asset, the
// festival events that can be run. A record missing members keeps their
// defaults; a text that gives no record leaves the default record, which
// keeps the festival switched off, with a log line saying so.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::festival {

struct RvfFirebaseData {
  TRV_JSON_FIELDS(RvfFirebaseData, rewardDataVersion, enableFeature, unlockAtXpLevel, onePhaseTime, cooldownTime,
                  eventCooldownTime, restoreLifeGemPrice, restoreBoosterGemPrice, goldenKeyDiscountEligibleDays,
                  jukeBoxBoostersToGive, noBurnBoostersToGive, caribbeanDataVersion, enableInstantExteriorUpgrade,
                  goldenKeyProductId, goldenKeyDiscountedProductId, goldenKeyProductIdIos,
                  goldenKeyDiscountedProductIdIos)
  std::string rewardDataVersion = "V_1.0";
  bool enableFeature = false;
  int32_t unlockAtXpLevel = 10;
  // Hours.
  int32_t onePhaseTime = 167;
  int32_t cooldownTime = 1;
  int32_t eventCooldownTime = 24;
  int32_t restoreLifeGemPrice = 50;
  int32_t restoreBoosterGemPrice = 20;
  int32_t goldenKeyDiscountEligibleDays = 14;
  int32_t jukeBoxBoostersToGive = 3;
  int32_t noBurnBoostersToGive = 1;
  std::string caribbeanDataVersion = "V_1.0";
  bool enableInstantExteriorUpgrade = true;
  std::string goldenKeyProductId = "battle_pass_purchase";
  std::string goldenKeyDiscountedProductId = "golden_key_discounted_price";
  std::string goldenKeyProductIdIos = "battle_pass_purchase";
  std::string goldenKeyDiscountedProductIdIos = "golden_key_discounted_price";

  // The gem prices the festival sells at: a record's price of 0 or less
  // would give the lives or the boosters away, so it falls back to the
  // default price with a log line.
  int32_t LifeRefillGemPrice() const;
  int32_t BoosterGemPrice() const;

  // Why the record cannot schedule an event (a phase of no hours, a negative
  // cool-down); nothing when it can.
  std::optional<std::string> ScheduleFault() const;
};

class RvfFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<RvfFirebaseData, ::RvfFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "FirebaseRuvaneFestivalData";
  RvfFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  // The cached remote text, the default record's while nothing is cached.
  std::string FirebaseRvfData() const { return firebaseData(); }
  void set_FirebaseRvfData(std::string_view json) { set_firebaseData(json); }
  void SetRuvaneData() { ApplyData(); }
  const RvfFirebaseData& rvfFirebaseData() const { return record(); }

  // The registry's handler while it is the festival's; the default record otherwise.
  static RvfFirebaseData Current();
  // The same record read in place, for the checks made every frame: a copy of
  // the whole record per frame cost more than the rest of the festival's tick.
  // The record stays alive while the pointer is held.
  static std::shared_ptr<const RvfFirebaseData> CurrentInPlace();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

// The events asset ("ScriptableObjects/RVFEventHandlerData").
struct EventHandlerData {
  TRV_JSON_FIELDS(EventHandlerData, eventName, sceneID)
  std::string eventName;
  int32_t sceneID = 25;
};

struct RVFEventHandlerData {
  TRV_JSON_FIELDS(RVFEventHandlerData, eventHandlerData)
  std::vector<EventHandlerData> eventHandlerData;

  static constexpr std::string_view kResourceName = "ScriptableObjects/RVFEventHandlerData";
  // The packaged asset; no entries, with a log line, when it is missing or unreadable.
  static RVFEventHandlerData Load();
  const EventHandlerData* GetRVFEventHandlerData(const std::string& name) const;
};

}  // namespace events::festival

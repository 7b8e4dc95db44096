#pragma once
// The chef challenges' remote record ("TRV_SuperChef", cached under
// "FirebaseSuperChefData") and its handler, which takes over the registry's
// stand-in ::SuperChefFirebaseDataHandler. The default record keeps the event
// switched off, so an install that never received the value, or received one
// that gives no record, has no chef challenge. A record missing members keeps
// their defaults.
//
// The record also carries the bakery twin's inputs: its switch and the first
// and last instant of its season (Unix seconds, UTC). Off by default; a
// switched-on record whose season is not a span (a start of 0, an end not
// after the start) keeps the twin off with a log line.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "events/chef/ChefKeys.h"

namespace events::chef {

struct SuperChefFirebaseData {
  TRV_JSON_FIELDS(SuperChefFirebaseData, killSwitch, unlockAtXP, levelDataVersion, eventDataVersion, pelbinEventEnabled,
                  pelbinEventStart, pelbinEventEnd, pelbinVariantDataVersion)
  bool killSwitch = true;
  // The lowest player level that sees the event.
  int32_t unlockAtXP = 5;
  std::string levelDataVersion = "V_1.0";
  std::string eventDataVersion = "V_1.0";
  bool pelbinEventEnabled = false;
  int64_t pelbinEventStart = 0;
  int64_t pelbinEventEnd = 0;
  // The version of the bakery twin's numbers ("PelbinVariantData") to use.
  std::string pelbinVariantDataVersion = "V_1.0";

  // Switched on and reached at player level `playerLevel`.
  bool IsEventActivated(int32_t playerLevel) const { return !killSwitch && playerLevel >= unlockAtXP; }
};

class SuperChefFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<SuperChefFirebaseData,
                                                                       ::SuperChefFirebaseDataHandler> {
 public:
  SuperChefFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kRemoteCopyKey.name)) {}

  // The cached remote text, the default record's while nothing is cached.
  std::string FirebaseSuperChefData() const { return firebaseData(); }
  void set_FirebaseSuperChefData(std::string_view json) { set_firebaseData(json); }
  void SetSuperChefData() {
    ApplyData();
    ApplyPelbinInputs();
  }
  void ReceiveRemoteData(std::string_view rawJson) override {
    RemoteConfigRecordHandler::ReceiveRemoteData(rawJson);
    ApplyPelbinInputs();
  }
  void ApplyStoredData() override { SetSuperChefData(); }
  const SuperChefFirebaseData& superchefFirebaseData() const { return record(); }
  // Switched on and reached by the player's level now.
  bool IsEventActivated() const;

  // The registry's handler while it is this class; the default record otherwise.
  static SuperChefFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();

 private:
  // The bakery twin's switch and season dates (Global's
  // IsPelbinEventEnabledFromSwrve, PelbinEventStartDateFromServer and
  // PelbinEventEndDateFromServer) from the record.
  void ApplyPelbinInputs() const;
};

// Global's Pelbin switch and season from `record`; false with `why` when the
// record switches the twin on with a season that is not one.
bool ApplyPelbinSeason(const SuperChefFirebaseData& record, std::string& why);

}  // namespace events::chef

#pragma once
// The chef challenges' remote record ("TRV_SuperChef", cached under
// "FirebaseSuperChefData") and its handler, which takes over the registry's
// stand-in ::SuperChefFirebaseDataHandler. The default record keeps the event
// switched off, so an install that never received the value, or received one
// that gives no record, has no chef challenge. A record missing members keeps
// their defaults.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "events/chef/ChefKeys.h"

namespace events::chef {

struct SuperChefFirebaseData {
  TRV_JSON_FIELDS(SuperChefFirebaseData, killSwitch, unlockAtXP, levelDataVersion, eventDataVersion)
  bool killSwitch = true;
  // The lowest player level that sees the event.
  int32_t unlockAtXP = 5;
  std::string levelDataVersion = "V_1.0";
  std::string eventDataVersion = "V_1.0";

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
  void SetSuperChefData() { ApplyData(); }
  const SuperChefFirebaseData& superchefFirebaseData() const { return record(); }
  // Switched on and reached by the player's level now.
  bool IsEventActivated() const;

  // The registry's handler while it is this class; the default record otherwise.
  static SuperChefFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

}  // namespace events::chef

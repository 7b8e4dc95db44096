#pragma once
// The party bus's remote switch and trip table, under the remote-configuration
// key "TRV_PartyBus_Data". It takes over the registry's stand-in
// (::PartyBusFirebaseDataHandler): PartyBusSheets::InitializeDependencies, run
// after DataDependencies::Initialize, maps the stand-in's type to this class.
//
// The cached text is the override of the party-bus sheet: while its
// enableFeature is set, ServerDataConfigHandler::SetDynamicPartyBusData takes
// its "PartyBusDataList" rows instead of the sheet's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace liveops::sheets {

// One trip of the coin-to-gem converter, as the sheet and the override write it.
struct PartyBusConfig {
  TRV_JSON_FIELDS(PartyBusConfig, coinCost, payoutGem, targetSession, coolDownTimeInHours, maxLimit)
  int coinCost = 2500;
  int payoutGem = 2;
  int targetSession = 6;
  float coolDownTimeInHours = 2;
  int maxLimit = 44;

  bool operator==(const PartyBusConfig&) const = default;
};

}  // namespace liveops::sheets

namespace Corvane::Tarvello::PartyBus::Manager {

// The override's record.
struct PartyBusFirebaseData {
  using PartyBusData = ::liveops::sheets::PartyBusConfig;
  TRV_JSON_FIELDS(PartyBusFirebaseData, enableFeature, PartyBusDataList)
  bool enableFeature = false;
  std::vector<PartyBusData> PartyBusDataList = DefaultList();
  static std::vector<PartyBusData> DefaultList();
};

class PartyBusFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<PartyBusFirebaseData,
                                                                       ::PartyBusFirebaseDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_PartyBus_Data";
  using PartyBusFirebaseData = Manager::PartyBusFirebaseData;

  // Parses whatever is cached, so the record is usable offline from the start.
  PartyBusFirebaseDataHandler();
  PartyBusFirebaseDataHandler(const PartyBusFirebaseDataHandler&) = delete;
  PartyBusFirebaseDataHandler& operator=(const PartyBusFirebaseDataHandler&) = delete;

  const std::string partyBusFirebaseDataPP = "PartyBusFirebaseData";
  const std::string& rawDefaultPartyBusData = defaultText();
  const PartyBusFirebaseData& partyBusFirebaseData = record();

  // The cached remote JSON, or the default JSON while nothing is cached.
  std::string FirebasePartyBusData() const { return firebaseData(); }
  void set_FirebasePartyBusData(std::string_view json) { set_firebaseData(json); }
  // Parses the cached JSON; a text that gives no record leaves a default one.
  void SetPartyBusData() { ApplyData(); }

  // The registry's object with this type; null before the registry knows it.
  static std::shared_ptr<PartyBusFirebaseDataHandler> Resolve();
};

}  // namespace Corvane::Tarvello::PartyBus::Manager

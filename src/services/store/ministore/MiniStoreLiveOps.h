#pragma once
// The mini store's live-ops record: which real-money packs it sells to which
// kind of player, and its kill switch.
//
// The record arrives under the remote-configuration key "TRV_MiniStore" and is
// cached as JSON under "MiniStoreLiveOpsData", so the last record received is
// used from the start of the next run until that run's value arrives. Without
// a cached text, or with one that gives no record, the built-in default holds:
// the mini store on, three packs for non-payers and three for payers.
//
// The handler takes over the registry's stand-in ::MiniStoreLiveOpsDataHandler,
// so the dispatcher's ReceiveRemoteData / ApplyStoredData reach it.

#include <string>
#include <string_view>
#include <vector>

#include "contracts/Store.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/json/JsonRecord.h"

namespace store::ministore {

// One pack. accessibleTo names the payer type that sees it ("NonPayer",
// "OfferConvertedPayer", "Payer") or "Both" for every player.
struct MiniStoreConfig {
  TRV_JSON_FIELDS(MiniStoreConfig, packHeader, skuId, iOSSkuId, rewardId, defaultPrice, accessibleTo)
  std::string packHeader;
  std::string skuId;
  std::string iOSSkuId;
  std::string rewardId;
  std::string defaultPrice;
  std::string accessibleTo;
};

// The built-in packs, in the order they fill the pack views.
std::vector<MiniStoreConfig> DefaultMiniStoreConfigs();

struct MiniSoreLiveOpsData {
  TRV_JSON_FIELDS(MiniSoreLiveOpsData, killSwitch, configs)
  bool killSwitch = false;
  std::vector<MiniStoreConfig> configs = DefaultMiniStoreConfigs();
};

inline constexpr std::string_view kBothAccess = "Both";

// The payer type's name as the records spell it.
std::string_view PayerTypeName(contracts::TypeOfPayer type);

// The packs a player of that payer type sees, for at most `views` pack views:
// the configs for the payer type in record order, then the "Both" configs,
// each list filling what views remain; the rest are dropped.
std::vector<MiniStoreConfig> ChoosePacks(const std::vector<MiniStoreConfig>& configs, contracts::TypeOfPayer payer,
                                         size_t views);

class MiniStoreLiveOpsDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<MiniSoreLiveOpsData,
                                                                         ::MiniStoreLiveOpsDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_MiniStore";
  static constexpr std::string_view MiniStoreLiveOpsPP = "MiniStoreLiveOpsData";

  MiniStoreLiveOpsDataHandler();

  const std::string& rawDefaultData() const { return defaultText(); }
  const MiniSoreLiveOpsData& LiveOpsData() const { return record(); }
  // The cached text, or the default record's JSON while nothing is cached.
  std::string LiveOpsDataPP() const { return firebaseData(); }
  void set_LiveOpsDataPP(std::string_view text) { set_firebaseData(text); }
  // Parses the cached text and logs the record in use.
  void SetFirebaseData();

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetFirebaseData(); }

  // The run's handler through the registry; null before the store registers it.
  static std::shared_ptr<MiniStoreLiveOpsDataHandler> Resolve();
  // Registers this class for the registry's stand-in.
  static void Register();
};

// The mini store's saved key: the device's own (the newest text comes from the
// server on any device).
inline constexpr SavedKey kMiniStoreKeyList[] = {
    {MiniStoreLiveOpsDataHandler::MiniStoreLiveOpsPP, SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kMiniStoreKeys{"MiniStore", kMiniStoreKeyList};

}  // namespace store::ministore

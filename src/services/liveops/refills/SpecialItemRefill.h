#pragma once
// The remote gem prices of the special items' refills. A remote record
// ("TRV_SpecialItemRefill") switches the replacement on and names the version
// of the refill-cost table "SpecialItemRefill/SpecialItemRefillCostData", a
// versioned data file fetched into the persistent data folder (enciphered);
// the table is read while the session service wakes and applied to the
// catalogue's price arrays (SpecialItemLimits::SetRefillCosts), each row to
// the street its Location names.
//
// The three objects take over the registry's stand-ins of the same names:
// RefillDependencies::Initialize, from the module's install, maps them to the
// classes below, and the registry's own registration keeps the mappings.
// The dispatcher stores a new remote text with the handler's
// ReceiveRemoteData, starts the fetch with
// SpecialItemRefillDataDownloader::DownloadRefillCostRewardData, and then
// applies the table with
// SpecialItemRefillCostDataHandler::SetupSpecialItemRefillCostData.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace liveops::refills {

// The remote record of "TRV_SpecialItemRefill".
struct SpecialItemFirebaseData {
  TRV_JSON_FIELDS(SpecialItemFirebaseData, killSwitch, useUpdatedValues, version)
  bool killSwitch = true;
  bool useUpdatedValues = false;
  std::string version = "V_1.0";
};

// The table: {"SpecialItemsRefillCost":[...]}.
struct RefillCostData {
  struct Data {
    TRV_JSON_FIELDS(Data, Location, Item, Default, Upgrade1, Upgrade2, Upgrade3)
    int32_t Location = 0;
    // The item's name, for the people who edit the table.
    std::string Item;
    int32_t Default = 0;
    int32_t Upgrade1 = 0;
    int32_t Upgrade2 = 0;
    int32_t Upgrade3 = 0;
  };
  TRV_JSON_FIELDS(RefillCostData, SpecialItemsRefillCost)
  std::vector<Data> SpecialItemsRefillCost;
};

// The table's text as its record; nothing for a text that is not one, or
// with a row that lacks a price it sets (Upgrade3 is read for location 0
// only) or holds a value of the wrong type: a missing price would read as 0.
std::optional<RefillCostData> ReadRefillCostTable(std::string_view text);

// Game+Config+Sheets/SpecialItemRefillCost/<version>/SpecialItemRefillCostData.txt
class SpecialItemRefillCostURL : public Corvane::Tarvello::AWS::AwsUrl {
 public:
  std::string GetSubFolderName() const override;
  std::string GetFeatureName() const override { return "SpecialItemRefillCost/"; }
  std::string GetModuleName() const override { return ""; }
  std::string GetFileName() const override { return "SpecialItemRefillCostData"; }
};

class SpecialItemFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<SpecialItemFirebaseData,
                                                                         ::SpecialItemFirebaseDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_SpecialItemRefill";
  static constexpr std::string_view FirebaseSpecialItemDataPP = "FirebaseSpecialItemData";

  SpecialItemFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(FirebaseSpecialItemDataPP)) {}

  std::string FirebaseSpecialItemData() const { return firebaseData(); }
  void set_FirebaseSpecialItemData(std::string_view json) { set_firebaseData(json); }
  void SetSpecialItemRefillCostData() { ApplyData(); }
  const SpecialItemFirebaseData& FirebaseRecord() const { return record(); }
  bool IsKillSwitchOn() const { return record().killSwitch; }
  bool UseUpdatedValue() const { return record().useUpdatedValues; }
  // Stores and applies the text, with a log line when it does not read.
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class SpecialItemRefillCostDataHandler : public ::SpecialItemRefillCostDataHandler {
 public:
  static constexpr std::string_view RefillCostDataFileName = "SpecialItemRefill/SpecialItemRefillCostData";
  static constexpr std::string_view SpecialItemRefillCostDataVersionPP = "SpecialItemRefillCostData";

  // Reads the stored table, else the packaged one, into RefillData. A text
  // that does not read is logged and leaves the table already held.
  void LoadData() override;
  // Applies RefillData when the remote record allows it: each row sets the
  // prices of the street its Location names (0: four values, 1 to 20: three);
  // a later row for the same street wins. Location 24 is skipped, any other
  // is logged and skipped.
  void SetupSpecialItemRefillCostData() override;

  std::optional<RefillCostData> RefillData;

  // The saved table version ("V_0.1" while none).
  static std::string SpecialItemRefillDataVersion();
  static void set_SpecialItemRefillDataVersion(const std::string& version);
};

class SpecialItemRefillDataDownloader : public ::SpecialItemRefillDataDownloader {
 public:
  // The version check and, for a new version, the fetch; the fetched table is
  // read at the next start.
  void DownloadRefillCostRewardData() override;

  std::string RefillCostDataUrl;
  std::string RefillCostDataVersion;
};

class RefillDependencies {
 public:
  static void Initialize();
  static std::shared_ptr<::liveops::refills::SpecialItemFirebaseDataHandler> SpecialItemFirebaseDataHandler();
  static std::shared_ptr<::liveops::refills::SpecialItemRefillCostDataHandler> SpecialItemRefillCostDataHandler();
  static std::shared_ptr<::liveops::refills::SpecialItemRefillDataDownloader> SpecialItemRefillDataDownloader();
};

}  // namespace liveops::refills

#pragma once
// The carnival challenge's configuration and remote record
// (CarnivalConfigData, DataDependencies.CarnivalFirebaseDataHandler).
// Missing: no row, no record.

#include <optional>

namespace contracts {

// One row of the carnival configuration.
struct CarnivalConfigRow {
  int challengeCoinCost = 0;
  int challengeGemCost = 0;
  int challengeCoinRewarded = 0;
  int challengeGemRewarded = 0;
};

// The carnival challenge's remote-configuration record.
struct CarnivalSwitchRecord {
  bool enableFeature = false;
  int unlockAtXp = 0;
};

class Carnival {
 public:
  virtual ~Carnival() = default;

  // GetConfigDatum(index); nothing when there is no such row.
  virtual std::optional<CarnivalConfigRow> GetConfigDatum(int index) { return std::nullopt; }
  // The handler's current record (carnivalFirebaseData), nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() { return std::nullopt; }
};

}  // namespace contracts

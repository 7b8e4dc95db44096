#pragma once
// The carnival's remote switch (CarnivalFirebaseDataHandler.carnivalFirebaseData):
// live-ops serves it once the remote record has arrived. Missing: no record,
// so the carnival stays off.

#include <optional>

#include "contracts/events/Carnival.h"

namespace contracts {

class CarnivalSwitch {
 public:
  virtual ~CarnivalSwitch() = default;

  // The handler's current record; nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() { return std::nullopt; }
};

}  // namespace contracts

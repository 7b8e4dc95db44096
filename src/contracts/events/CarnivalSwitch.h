#pragma once
// The carnival's remote switch (CarnivalFirebaseDataHandler.carnivalFirebaseData):
// live-ops serves it once the remote record has arrived. Missing: no record,
// so the carnival stays off.

#include <optional>

#include "contracts/Defaults.h"
#include "contracts/events/Carnival.h"

namespace contracts {

class CarnivalSwitch {
 public:
  virtual ~CarnivalSwitch() = default;

  // The handler's current record; nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
};

}  // namespace contracts

#pragma once
// The carnival's remote switch (CarnivalFirebaseDataHandler.carnivalFirebaseData):
// live-ops serves it once the remote record has arrived. Missing: no record,
// so the carnival stays off.

#include <optional>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/EventWindows.h"

namespace contracts {

class CarnivalSwitch {
 public:
  virtual ~CarnivalSwitch() = default;

  // The handler's current record; nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The record's weekly table, whose windows the time-service replies move
  // on; empty without one (no window then).
  virtual std::vector<EventDay> carnivalEventData() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
};

}  // namespace contracts

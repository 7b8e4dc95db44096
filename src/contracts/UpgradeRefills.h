#pragma once
// The special-item refills (SpecialItems), answered while a street's level
// screen carries its refill popup (LevelRefillPopup): what the kitchens and
// the special-item trays ask of them. Without the refills no refill price is
// known (the popup's price label keeps its text) and the donut street's full
// tray holds 8.

#include <optional>

#include "contracts/Defaults.h"

namespace contracts {

class UpgradeRefills {
 public:
  virtual ~UpgradeRefills() = default;

  // The gems one refill of the street's special item costs now; nothing when
  // the item has no price for its level.
  virtual std::optional<int> RefillPrice(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // SpecialItemLimits.maxCountCheeseCake, the donut street's full tray.
  virtual int maxCountCheeseCake() {
    TARVELLO_DEFAULT_ANSWER();
    return 8;
  }
};

}  // namespace contracts

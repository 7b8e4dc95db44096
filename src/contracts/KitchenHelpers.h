#pragma once
// The small behaviours the street kitchens share (gameplay/kitchen/helpers):
// what the level session asks of them. The level screen's time-left notice
// (TimeRemainingNotification) serves it while it exists. Without it there is
// no time-left alert.

#include "contracts/Defaults.h"

namespace contracts {

class KitchenHelpers {
 public:
  virtual ~KitchenHelpers() = default;

  // TimeRemainingNotification.ShowNotification: shows the "time is nearly
  // up" alert for a few seconds.
  virtual void ShowNotification() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts

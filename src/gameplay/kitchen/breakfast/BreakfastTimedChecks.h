#pragma once
// The breakfast kitchen's timed mission windows, each checked by its method
// name some seconds after the event that opened it. The egg window runs 4 s
// and the customer window 2 s: the missions were tuned to those lengths.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace breakfastkitchen {

using TimedCheck = streetkitchen::TimedServeCheck<BreakfastKitchenManager>;
using K = BreakfastKitchenManager;

inline const TimedCheck kEggs{"CheckNoOfBreakfastServe2EggIn3Seconds", &K::CheckNoOfBreakfastServe2EggIn3Seconds, 4.0f};
inline const TimedCheck kSausages{"CheckNoOfBreakfastServe4SausageIn6Seconds",
                                  &K::CheckNoOfBreakfastServe4SausageIn6Seconds, 6.0f};
inline const TimedCheck kPancakes{"CheckNoOfBreakfastServe2PancakeIn7Seconds",
                                  &K::CheckNoOfBreakfastServe2PancakeIn7Seconds, 7.0f};
inline const TimedCheck kJuice{"CheckNoOfBreakfastServe2JuiceIn2Seconds", &K::CheckNoOfBreakfastServe2JuiceIn2Seconds,
                               2.0f};
inline const TimedCheck kCustomers{"CheckNoOfBreakfastCustomerServeIn1Seconds",
                                   &K::CheckNoOfBreakfastCustomerServeIn1Seconds, 2.0f};
inline const TimedCheck kCoins{"CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds",
                               &K::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds, 5.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<BreakfastKitchenManager>(
      {kEggs, kSausages, kPancakes, kJuice, kCustomers, kCoins});
}

}  // namespace breakfastkitchen

#pragma once
// The bakery kitchen's timed mission windows, each checked by its method name
// some seconds after the serve that opened it.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace bakerykitchen {

using TimedCheck = streetkitchen::TimedServeCheck<BakeryKitchenManager>;

inline const TimedCheck kCake5s{"ChecknoOfCakeServedIn5Seconds", &BakeryKitchenManager::ChecknoOfCakeServedIn5Seconds,
                                5.0f};
inline const TimedCheck kCake8s{"ChecknoOfCakeServedIn8Seconds", &BakeryKitchenManager::ChecknoOfCakeServedIn8Seconds,
                                8.0f};
inline const TimedCheck kHotChocolate5s{"ChecknoOfHotChocolateIn5seconds",
                                        &BakeryKitchenManager::ChecknoOfHotChocolateIn5seconds, 5.0f};
inline const TimedCheck kCustomers3s{"CheckNoOfCustomerServedIn3Secs",
                                     &BakeryKitchenManager::CheckNoOfCustomerServedIn3Secs, 3.0f};
// Never scheduled by this kitchen; kept callable by name as every street's are.
inline const TimedCheck kPizza10s{"CheckNoOfPizzaServedIn10Seconds",
                                  &BakeryKitchenManager::CheckNoOfPizzaServedIn10Seconds, 10.0f};
inline const TimedCheck kIcedTea7s{"ChecknoOfLemonIcedTeaServedIn7Seconds",
                                   &BakeryKitchenManager::ChecknoOfLemonIcedTeaServedIn7Seconds, 7.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<BakeryKitchenManager>(
      {kCake5s, kCake8s, kHotChocolate5s, kCustomers3s, kPizza10s, kIcedTea7s});
}

}  // namespace bakerykitchen

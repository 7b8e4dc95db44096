#pragma once
// The pizza kitchen's timed mission windows, each checked by its method name
// some seconds after the serve that opened it.

#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace pizzakitchen {

using TimedCheck = streetkitchen::TimedServeCheck<PizzaKitchenManager>;

inline const TimedCheck kPizza5s{"ChecknoOfPizzaServedIn5Seconds", &PizzaKitchenManager::ChecknoOfPizzaServedIn5Seconds,
                                 5.0f};
inline const TimedCheck kPizza10s{"CheckNoOfPizzaServedIn10Seconds",
                                  &PizzaKitchenManager::CheckNoOfPizzaServedIn10Seconds, 10.0f};
inline const TimedCheck kIcedTea7s{"ChecknoOfLemonIcedTeaServedIn7Seconds",
                                   &PizzaKitchenManager::ChecknoOfLemonIcedTeaServedIn7Seconds, 7.0f};
inline const TimedCheck kWings8s{"ChecknoOfChickenWingsServedIn8Seconds",
                                 &PizzaKitchenManager::ChecknoOfChickenWingsServedIn8Seconds, 8.0f};
inline const TimedCheck kCustomers3s{"CheckNoOfCustomerServedIn3Secs",
                                     &PizzaKitchenManager::CheckNoOfCustomerServedIn3Secs, 3.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<PizzaKitchenManager>(
      {kPizza5s, kPizza10s, kIcedTea7s, kWings8s, kCustomers3s});
}

}  // namespace pizzakitchen

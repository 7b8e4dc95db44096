#pragma once
// The barbecue kitchen's timed mission windows, each checked by its method
// name some seconds after the serve that opened it.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace bbqkitchen {

using TimedCheck = streetkitchen::TimedServeCheck<BBQKitchenManager>;

inline const TimedCheck kPorkAndZucchini10s{"CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds",
                                            &BBQKitchenManager::CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds, 10.0f};
inline const TimedCheck kCornDogs6s{"CheckNoOfBBQCornDogsServe3In6Seconds",
                                    &BBQKitchenManager::CheckNoOfBBQCornDogsServe3In6Seconds, 6.0f};
inline const TimedCheck kMacCheese6s{"CheckNoOfBBQMac_N_CheeseServe3In6Seconds",
                                     &BBQKitchenManager::CheckNoOfBBQMac_N_CheeseServe3In6Seconds, 6.0f};
inline const TimedCheck kRootBeers6s{"CheckNoOfBBQRootBeersServe3In6Seconds",
                                     &BBQKitchenManager::CheckNoOfBBQRootBeersServe3In6Seconds, 6.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<BBQKitchenManager>(
      {kPorkAndZucchini10s, kCornDogs6s, kMacCheese6s, kRootBeers6s});
}

}  // namespace bbqkitchen

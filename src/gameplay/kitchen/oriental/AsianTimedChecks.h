#pragma once
// The oriental kitchen's timed mission windows, each checked by its method
// name some seconds after the serve that opened it.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace asiankitchen {

using TimedCheck = streetkitchen::TimedServeCheck<AsianKitchenManager>;

inline const TimedCheck kGreenTea8s{"CheckNoOfGreenTeaServedIn8Seconds",
                                    &AsianKitchenManager::CheckNoOfGreenTeaServedIn8Seconds, 8.0f};
inline const TimedCheck kTofu7s{"CheckNoOfTofuServedIn7Seconds", &AsianKitchenManager::CheckNoOfTofuServedIn7Seconds,
                                7.0f};
inline const TimedCheck kPudding2s{"CheckNoOfPuddingServedIn2Seconds",
                                   &AsianKitchenManager::CheckNoOfPuddingServedIn2Seconds, 2.0f};

// Registers the checks with the engine's method registry (the kitchen does
// so when it wakes; scheduling registers a missing one all the same).
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<AsianKitchenManager>({kGreenTea8s, kTofu7s, kPudding2s});
}

}  // namespace asiankitchen

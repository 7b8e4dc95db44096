/*
 * Ties five kitchen check methods to a name and a delay in seconds, and hands them to the shared
 * serve-window kit in one call. Each string repeats the spelling of the method beside it, so a
 * rename has to change both. The constants are inline, so the files that include this header share
 * one object for each.
 */
#pragma once
// The tex-mex kitchen's timed mission windows, each checked by its method
// name some seconds after the serve that opened it.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace maxiconkitchen {

using TimedCheck = streetkitchen::TimedServeCheck<MaxiconKitchenManager>;

inline const TimedCheck kQuesadilla4s{"CheckNoOfQuesadillServedIn4Seconds",
                                      &MaxiconKitchenManager::CheckNoOfQuesadillServedIn4Seconds, 4.0f};
inline const TimedCheck kQuesadilla10s{"CheckNoOfQuesadillServedIn10Seconds",
                                       &MaxiconKitchenManager::CheckNoOfQuesadillServedIn10Seconds, 10.0f};
inline const TimedCheck kChimichanga6s{"CheckNoOfChimichangaServedIn6Seconds",
                                       &MaxiconKitchenManager::CheckNoOfChimichangaServedIn6Seconds, 6.0f};
inline const TimedCheck kSmoothies7s{"CheckNoOfSmoothiesServedIn7Seconds",
                                     &MaxiconKitchenManager::CheckNoOfSmoothiesServedIn7Seconds, 7.0f};
inline const TimedCheck kCustomers3s{"CheckNoOfCustomerServedIn3Secs",
                                     &MaxiconKitchenManager::CheckNoOfCustomerServedIn3Secs, 3.0f};

// A new window needs its constant in this list too; one defined above but left out still compiles
// and is simply not registered here.
inline void RegisterTimedChecks() {
  streetkitchen::RegisterTimedServeChecks<MaxiconKitchenManager>(
      {kQuesadilla4s, kQuesadilla10s, kChimichanga6s, kSmoothies7s, kCustomers3s});
}

}  // namespace maxiconkitchen

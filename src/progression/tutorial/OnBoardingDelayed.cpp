// Showing a step after a delay of unscaled time, so the wait also ends while
// play stands still (the coin lesson sets the time scale to 0).
//
// The game kept one counter for every delayed display: two waits running at
// once both added their frames to it, so the first ended early and set it
// back to 0 under the second. Each wait here counts its own time.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "progression/tutorial/OnBoarding.h"

namespace {

// The rest of a wait: one frame's unscaled time added at the end of each frame.
engine::Routine WaitThenDisplay(engine::Ref<OnBoarding> tutorial, InGameBoardingIDs id, float delay, float waited) {
  while (waited < delay) {
    co_yield engine::WaitForEndOfFrame{};
    waited += engine::Time::unscaledDeltaTime();
  }
  if (OnBoarding* live = tutorial.get()) live->DisplayInGameOnBoarding(id);
}

}  // namespace

engine::Routine OnBoarding::DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) {
  engine::Ref<OnBoarding> self = this;
  co_yield engine::WaitForEndOfFrame{};
  OnBoarding* live = self.get();
  if (!live) co_return;
  const float waited = engine::Time::unscaledDeltaTime();
  if (waited >= delay) {
    live->DisplayInGameOnBoarding(id);
    co_return;
  }
  // The first frame ran on whoever started the routine; the rest of the wait
  // goes on on the tutorial object, as in the game, so a caller switched off
  // meanwhile (a screen that closes) does not take the step with it.
  if (live->gameObject() && live->gameObject()->activeInHierarchy()) {
    live->StartCoroutine(WaitThenDisplay(self, id, delay, waited));
    co_return;
  }
  co_yield WaitThenDisplay(self, id, delay, waited);
}

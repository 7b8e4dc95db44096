#pragma once
// The tutorial as the customer spawning files read it (not part of the
// folder's interface).

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"

namespace spawning {

inline bool TutorialPlaying() {
  contracts::Tutorial& onBoarding = contracts::Get<contracts::Tutorial>();
  return onBoarding.onBoardingPlaying();
}

}  // namespace spawning

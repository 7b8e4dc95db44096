// Showing a step after a delay of unscaled time.

#include "progression/tutorial/OnBoarding.h"

engine::Routine OnBoarding::DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) { co_return; }

// A stand-in for the free spin's answer the ad manager asks for, until the
// free spin's own lands: the cool-down as its saved flag says.

#include "core/savedkeys/SavedKeys.h"
#include "services/ads/interstitials/Interstitials.h"

namespace ads::interstitials {

bool isTimerStartedForCruseRoyalFreeSpin() { return SavedKey("isTimerStartedForCruseRoyalFreeSpin").GetFlag(); }

}  // namespace ads::interstitials

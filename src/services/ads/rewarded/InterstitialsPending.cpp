// The free spin's answers to the rewarded flow until the free spin gives them:
// no cool-down runs and none is started.
#include "services/ads/interstitials/Interstitials.h"

namespace ads::interstitials {

bool IsFreeSpinCoolDownRunning() { return false; }
void StartFreeSpinCoolDown() {}

}  // namespace ads::interstitials

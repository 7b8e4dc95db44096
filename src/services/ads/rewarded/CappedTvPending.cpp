// The capped TV's answers to the rewarded flow until the capped TV gives them:
// no wait runs and a granted ad changes no counter.
#include "services/ads/cappedtv/CappedTv.h"

namespace ads::cappedtv {

bool IsCappedTvWaitRunning() { return false; }
void OnCappedTvAdRewarded() {}

}  // namespace ads::cappedtv

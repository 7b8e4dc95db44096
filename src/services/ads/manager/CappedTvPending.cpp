// Stand-ins for the capped TV's answers the ad manager asks for, until the
// capped TV's own land: the feature on (its configuration's default), no
// quota used up.

#include "services/ads/cappedtv/CappedTv.h"

namespace ads::cappedtv {

bool IsCappedTvFeatureEnabled() { return true; }
bool IsDailyQuotaExhausted() { return false; }

}  // namespace ads::cappedtv

// Stand-in for the capped TV's answer the ad manager asks for, until the
// capped TV's own lands: the feature on (its configuration's default).
// Stand-ins for the capped TV's answers the ad manager asks for, until the
// capped TV's own land: the feature on (its configuration's default), no
// quota used up, the wait as its saved flag says.

#include "core/savedkeys/SavedKeys.h"
#include "services/ads/cappedtv/CappedTv.h"

namespace ads::cappedtv {

bool IsCappedTvFeatureEnabled() { return true; }
bool IsDailyQuotaExhausted() { return false; }
bool isTimerStartedForCappedTV() { return SavedKey("isTimerStartedForCappedTV").GetFlag(); }

}  // namespace ads::cappedtv

// Stand-in for the capped TV's answer the ad manager asks for, until the
// capped TV's own lands: the feature on (its configuration's default).

#include "services/ads/cappedtv/CappedTv.h"

namespace ads::cappedtv {

bool IsCappedTvFeatureEnabled() { return true; }

}  // namespace ads::cappedtv

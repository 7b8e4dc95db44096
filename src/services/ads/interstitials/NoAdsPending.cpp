#include "services/offers/noads/NoAds.h"

namespace offers::noads {

// Until the no-ads offer keeps its automatic popup: nothing to enable.
void CheckAndEnableAutoPopup() {}

}  // namespace offers::noads

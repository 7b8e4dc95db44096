#pragma once
// The Christmas and Chinese New Year offers' saved keys: what was bought
// during each, the day last seen with its one automatic showing, and the
// once-only flags of the first showing and of the offer-over popup. (The
// Chinese offer's shown-once and offer-over flags are the store offer
// stack's keys; the Thanksgiving flags are Global's.)

#include "core/savedkeys/SavedKeys.h"

namespace offers::seasonal {

inline constexpr SavedKey kSeasonalKeyList[] = {
    {"OfferBuyCounterDuringChristmas"},
    {"PreOfferDay"},
    {"AutoPopupShownForChristmasOffer"},
    {"IsChristmasOfferShownOnce"},
    {"ChristmasOfferEventOverPopupShown"},
    {"OfferBuyCounterDuringChineseEvent"},
    {"PreOfferDayChinese"},
    {"AutoPopupShownForChineseEventOffer"},
};
inline constexpr SavedKeyTable kSeasonalKeys{"SeasonalOffers", kSeasonalKeyList};

}  // namespace offers::seasonal

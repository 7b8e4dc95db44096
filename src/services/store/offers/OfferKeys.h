#pragma once
// The server offers' saved keys.

#include "core/savedkeys/SavedKeys.h"

namespace store::offers {

inline constexpr SavedKey kOfferKeyList[] = {
    // The highest priority number of the offer data plus one, as of the last
    // rebuild; a change resets the popups.
    {"CascadePriorityVal"},
    // The offers' purchases-left counters, the same text as the cloud
    // copy's "OFFER_DATA"; written in the frame of each change (a purchase's
    // in the frame of its grant), read at the start of every run.
    {"OFFER_DATA"},
    // The offer popup host's flags: the server offer popup has been opened
    // once; the offer-over popup has been shown.
    {"IsChineseEventOfferShownOnce"},
    {"ChineseOfferEventOverPopupShown"},
};
inline constexpr SavedKeyFamily kOfferKeyFamilies[] = {
    // "isOfferShown_" + popup id: "True" once a popup shown once ever was
    // prepared. Ids that are not numbers are kept under the same prefix.
    {"isOfferShown_"},
};
inline constexpr SavedKeyTable kOfferKeys{"ServerOffers", kOfferKeyList, kOfferKeyFamilies};

}  // namespace store::offers

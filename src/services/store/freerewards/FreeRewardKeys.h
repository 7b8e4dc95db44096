#pragma once
// The free rewards' saved flags: the integer 1 for true, anything else reads
// false. The cloud copy carries all four in its record's own fields
// (isFBLikedOnce, fbLikePopShown, isTwitterFollowed, twitterFollowedPopShown)
// and its restore writes them back through the store, so the raw keys stay
// on the device; the wipe deletes them with the rest of the player's data.

#include "core/savedkeys/SavedKeys.h"

namespace store::freerewards {

inline constexpr SavedKey kFreeRewardKeyList[] = {
    // The player used the like tile.
    {"IFPL", SavedKeyScope::DeviceOnly},
    // The like's follow-up was shown (the social feature writes it).
    {"FLPS", SavedKeyScope::DeviceOnly},
    // The player used the follow tile and was paid for it: written in the
    // frame of the payment, so the frame's commit holds both or neither.
    {"ITF", SavedKeyScope::DeviceOnly},
    // The follow's thank-you popup was handled (shown, or skipped for good).
    {"TFPS", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kFreeRewardKeys{"StoreFreeRewards", kFreeRewardKeyList};

}  // namespace store::freerewards

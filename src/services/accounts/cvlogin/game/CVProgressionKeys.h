#pragma once
// The account module's saved key on the game's side: the first-login
// reward's record. It is the player's progress: the cloud copy carries it
// (in the snapshot's cVProgressionData as well), so a reward claimed on one
// device is not claimed again on another.

#include "core/savedkeys/SavedKeys.h"

namespace accounts::cvlogin::game {

inline constexpr SavedKey kCVProgressionKeyList[] = {
    // The JSON of CVProgressionData: {"canClaimReward":..,"isRewardClaimed":..}.
    {"CVLoginProgress", SavedKeyScope::Progress},
};
inline constexpr SavedKeyTable kCVProgressionKeys{"CVLogin", kCVProgressionKeyList};

}  // namespace accounts::cvlogin::game

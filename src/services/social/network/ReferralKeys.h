#pragma once
// The saved keys of the friend referral: the invitee's pending reward, the
// friends this player has been rewarded for, which reward popup is next, and
// the share popup's level count and its automatic openings. The referral
// gifts waiting to be rewarded are Global's FriendReferRewardData.

#include "core/savedkeys/SavedKeys.h"

namespace social::network {

inline constexpr SavedKey kPlayerJoinedThroughInvite{"PlayerJoinedThroughInvite"};
inline constexpr SavedKey kTotalNoOfPlayersJoined{"TotalNoOfPlayersJoined"};
inline constexpr SavedKey kDisplayRewardPopupForReceiver{"FrDisplayRewardPopupForReceiver"};
inline constexpr SavedKey kPlayedLevel{"playedLevel"};
inline constexpr SavedKey kLevelsPlayed{"LevelsPlayed"};
inline constexpr SavedKey kDisplayedAfter5Levels{"FrDisplayedAfter5Levels"};
inline constexpr SavedKey kIsOpeningPopUpSeen{"IsOpeningPopUpSeen"};

inline constexpr SavedKey kReferralKeyList[] = {
    kPlayerJoinedThroughInvite, kTotalNoOfPlayersJoined, kDisplayRewardPopupForReceiver, kPlayedLevel, kLevelsPlayed,
    kDisplayedAfter5Levels,     kIsOpeningPopUpSeen,
};
inline constexpr SavedKeyTable kReferralKeys{"FriendRefer", kReferralKeyList};

}  // namespace social::network

#pragma once
// The saved keys of the social network's log-in: the player's network user
// id and the first-login reward's flag (which outlives every reset of
// progress and travels in the cloud copy), the friends counted and the
// invitations not yet seen to join. The access token is not among
// them: it is held for the run only.

#include "core/savedkeys/SavedKeys.h"

namespace social::network {

inline constexpr SavedKey kUserId{"userId"};
inline constexpr SavedKey kLaunchedOnce{"LO"};
// Where an earlier build kept the token; removed when the game starts.
inline constexpr SavedKey kStaleAccessToken{"accessToken"};
// The friends counted at the last look at the friend list (0: none yet).
inline constexpr SavedKey kInitialFriendsCount{"IFC"};
// The invited friends not seen in the friend list yet, each id followed by "|".
inline constexpr SavedKey kInvitationIDs{"InvitationIDs"};

inline constexpr SavedKey kNetworkKeyList[] = {kUserId, kLaunchedOnce, kStaleAccessToken, kInitialFriendsCount,
                                               kInvitationIDs};
inline constexpr SavedKeyTable kNetworkKeys{"SocialNetwork", kNetworkKeyList};

}  // namespace social::network

#pragma once
// The saved keys of the social network's log-in: the player's network user
// id and the first-login reward's flag (which outlives every reset of
// progress and travels in the cloud copy). The access token is not among
// them: it is held for the run only.

#include "core/savedkeys/SavedKeys.h"

namespace social::network {

inline constexpr SavedKey kUserId{"userId"};
inline constexpr SavedKey kLaunchedOnce{"LO"};
// Where an earlier build kept the token; removed when the game starts.
inline constexpr SavedKey kStaleAccessToken{"accessToken"};

inline constexpr SavedKey kNetworkKeyList[] = {kUserId, kLaunchedOnce, kStaleAccessToken};
inline constexpr SavedKeyTable kNetworkKeys{"SocialNetwork", kNetworkKeyList};

}  // namespace social::network

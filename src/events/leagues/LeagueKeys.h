#pragma once
// The league's saved keys. The league record, the week's entry quest, the
// stars waiting to be posted, the week's result waiting to be paid, the paid
// weeks and the random level pick are the player's; the remote records'
// copies and the league files' versions describe this device.

#include "core/savedkeys/SavedKeys.h"

namespace leagues {

inline constexpr SavedKey kLeagueRecordKey{"LeagueLeaderboardData"};
inline constexpr SavedKey kDisplayNameKey{"LeaderboardDisplayName"};
inline constexpr SavedKey kQuestStarsKey{"LeaderboardQuestStarsCollected"};
inline constexpr SavedKey kStarCountKey{"LeaderboadStarCount"};
inline constexpr SavedKey kCheckedForStarQuestKey{"CheckedForStarQuest"};
inline constexpr SavedKey kRewardDataKey{"LeaderboardRewardData"};
inline constexpr SavedKey kLastActiveTimeKey{"LastActiveTimeInMilliseconds"};
inline constexpr SavedKey kRandomCityKey{"LbRandomCity"};
inline constexpr SavedKey kRandomLevelKey{"LbRandomLevel"};
inline constexpr SavedKey kRandomLevelPlayedKey{"LbRandomLevelPlayed"};
// Stars a post did not get through, with the levels they came from
// ({"value","levels","carnivalLevels"}); sent with the next post.
inline constexpr SavedKey kPendingStarsKey{"LeaderboardPendingStars"};
// The weeks whose result was paid ("<league start time>|..."), so a report
// that comes again pays nothing.
inline constexpr SavedKey kPaidWeeksKey{"LeaderboardPaidWeeks"};
// The entry rewards paid ("<league start time>/<league id>|..."), so the
// back end's gift for a week and league pays once.
inline constexpr SavedKey kEntryRewardWeekKey{"LeaderboardEntryRewardWeek"};
inline constexpr SavedKey kRemoteCopyKey{"LeaderboardFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kCarnivalRemoteCopyKey{"LeaderboardCarnivalFirebaseData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kLeagueDataVersionKey{"LLLeagueDataVersion", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kLeagueRewardDataVersionKey{"LLLeagueRewardDataVersion", SavedKeyScope::DeviceOnly};

inline constexpr SavedKey kLeagueKeyList[] = {kLeagueRecordKey,
                                              kDisplayNameKey,
                                              kQuestStarsKey,
                                              kStarCountKey,
                                              kCheckedForStarQuestKey,
                                              kRewardDataKey,
                                              kLastActiveTimeKey,
                                              kRandomCityKey,
                                              kRandomLevelKey,
                                              kRandomLevelPlayedKey,
                                              kPendingStarsKey,
                                              kPaidWeeksKey,
                                              kEntryRewardWeekKey,
                                              kRemoteCopyKey,
                                              kCarnivalRemoteCopyKey,
                                              kLeagueDataVersionKey,
                                              kLeagueRewardDataVersionKey};
inline constexpr SavedKeyTable kLeagueKeys{"Leagues", kLeagueKeyList};

// The league files and their built-in versions' default.
inline constexpr const char* kLeagueDataFile = "Leaderboard/LeagueData";
inline constexpr const char* kLeagueRewardDataFile = "Leaderboard/LeagueRewardData";
inline constexpr const char* kDefaultFileVersion = "V_0.1";

}  // namespace leagues

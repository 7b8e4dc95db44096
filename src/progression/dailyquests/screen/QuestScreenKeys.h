#pragma once
// The daily quests' saved values the quests screen reads, by name: entries
// of the manager's key table, which registers and writes them (a name the
// table does not list does not compile). Eligibility, the claim counts of
// the day and toward the milestone, the milestone's target and index,
// whether the last new day picked quests, the lifetime counts and the
// lesson's party-bus reward.

#include "progression/dailyquests/manager/DailyQuestKeys.h"

namespace dailyquests {

inline constexpr const SavedKey& kQuestIsEligible = kDailyQuestKeys["Quest_IsEligible_v3"];
inline constexpr const SavedKey& kQuestClaimedToday = kDailyQuestKeys["Quest_ClaimedTodayQuest_v3"];
inline constexpr const SavedKey& kQuestClaimedTotal = kDailyQuestKeys["Quest_ClaimedTotalQuest_v3"];
inline constexpr const SavedKey& kQuestTotalMilestone = kDailyQuestKeys["Quest_TotalMilestone_v3"];
inline constexpr const SavedKey& kMilestoneRepeatCount = kDailyQuestKeys["dailyQuest_MilestoneRepeatCount_v3"];
inline constexpr const SavedKey& kQuestPickedAfterRefresh = kDailyQuestKeys["dailyQuest_QuestPickedAfterRefresh_v3"];
inline constexpr const SavedKey& kQuestClaimedLifeTime = kDailyQuestKeys["DailyQuestClaimed_LifeTime_v3"];
inline constexpr const SavedKey& kMilestoneClaimedLifeTime = kDailyQuestKeys["DailyQuestMilestoneClaimed_LifeTime_v3"];
inline constexpr const SavedKey& kPartyBusReward = kDailyQuestKeys["str_DailyQuestPartyBusReward"];

inline constexpr int kDefaultMilestoneTarget = 5;

}  // namespace dailyquests

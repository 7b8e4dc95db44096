#pragma once
// The daily quests' saved values the quests screen reads (the manager's
// key table registers and writes them): eligibility, the claim counts of the day and toward the milestone,
// the milestone's target and index, whether the last new day picked quests,
// the lifetime counts and the lesson's party-bus reward.

#include "core/savedkeys/SavedKeys.h"

namespace dailyquests {

inline constexpr SavedKey kQuestIsEligible{"Quest_IsEligible_v3"};
inline constexpr SavedKey kQuestClaimedToday{"Quest_ClaimedTodayQuest_v3"};
inline constexpr SavedKey kQuestClaimedTotal{"Quest_ClaimedTotalQuest_v3"};
inline constexpr SavedKey kQuestTotalMilestone{"Quest_TotalMilestone_v3"};
inline constexpr SavedKey kMilestoneRepeatCount{"dailyQuest_MilestoneRepeatCount_v3"};
inline constexpr SavedKey kQuestPickedAfterRefresh{"dailyQuest_QuestPickedAfterRefresh_v3"};
inline constexpr SavedKey kQuestClaimedLifeTime{"DailyQuestClaimed_LifeTime_v3"};
inline constexpr SavedKey kMilestoneClaimedLifeTime{"DailyQuestMilestoneClaimed_LifeTime_v3"};
inline constexpr SavedKey kPartyBusReward{"str_DailyQuestPartyBusReward"};

inline constexpr int kDefaultMilestoneTarget = 5;

// Milestone `index`'s reward from the configuration's first milestone row
// (past its last entry, the last); 0 for what the row does not hold.
struct MilestoneReward {
  int coins = 0;
  int gems = 0;
  bool found = false;
};
MilestoneReward MilestoneRewardAt(int index);

}  // namespace dailyquests

#pragma once
// The daily quests' saved keys: the quest day, the claim counters and the
// milestone, the pick's cycle of positions, the saved record, and two
// families: "DailyQuest_SubQuestPickCount_v3" + main-row position (the next
// sub-row of that position's type) and "DailyQuest_new_" + type + "_" +
// sub-type (the reward tier of that kind of quest).

#include "core/savedkeys/SavedKeys.h"

namespace dailyquests {

inline constexpr SavedKey kDailyQuestKeyList[] = {
    {"Quest_IsEligible_v3"},
    {"Quest_StartTime_v3"},
    {"Quest_ResetTime_v3"},
    {"Quest_ClaimedTodayQuest_v3"},
    {"Quest_ClaimedTotalQuest_v3"},
    {"Quest_TotalMilestone_v3"},
    {"dailyQuest_MilestoneRepeatCount_v3"},
    {"dailyQuest_Day1DailyQuest_v3"},
    {"str_RemainigDailyQuestToPick_v3"},
    {"str_PreviouslyPickedDailyQuestStatus_v3"},
    {"dailyQuest_QuestPickedAfterRefresh_v3"},
    {"DailyQuestClaimed_LifeTime_v3"},
    {"DailyQuestMilestoneClaimed_LifeTime_v3"},
    {"str_DailyQuestPartyBusReward"},
    {"str_DailyQuestCurrentQuestData_v3"},
};
inline constexpr SavedKeyFamily kDailyQuestKeyFamilies[] = {
    {"DailyQuest_SubQuestPickCount_v3"},
    {"DailyQuest_new_"},
};
inline constexpr SavedKeyTable kDailyQuestKeys{"DailyQuests", kDailyQuestKeyList, kDailyQuestKeyFamilies};

}  // namespace dailyquests

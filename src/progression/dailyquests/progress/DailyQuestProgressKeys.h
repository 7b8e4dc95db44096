#pragma once
// The saved keys quest progress reads and writes: whether the daily quests
// are on for the player, and the reward tier of each kind of quest
// ("DailyQuest_new_" + type + "_" + sub-type), raised when a quest of that
// kind completes so the next one uses the next entries of its row.

#include "core/savedkeys/SavedKeys.h"

namespace dailyquests {

inline constexpr SavedKey kDailyQuestProgressKeyList[] = {
    {"Quest_IsEligible_v3"},
};
inline constexpr SavedKeyFamily kDailyQuestProgressKeyFamilies[] = {
    {"DailyQuest_new_"},
};
inline constexpr SavedKeyTable kDailyQuestProgressKeys{"DailyQuestProgress", kDailyQuestProgressKeyList,
                                                       kDailyQuestProgressKeyFamilies};

}  // namespace dailyquests

#pragma once
// The daily-quest configuration's saved keys: the version of the data
// folder's copy and the address it was last downloaded from. Both describe
// the copy on this device, so neither travels with the player's progress.

#include "core/savedkeys/SavedKeys.h"

namespace dailyquests {

inline constexpr SavedKey kDailyQuestConfigKeyList[] = {
    {"DailyQuestDataVersion", SavedKeyScope::DeviceOnly},
    {"dailyQuest_DownloadLink_v3", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kDailyQuestConfigKeys{"DailyQuestConfiguration", kDailyQuestConfigKeyList};

}  // namespace dailyquests

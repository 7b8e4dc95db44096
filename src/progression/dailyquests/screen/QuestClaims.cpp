// The milestone rewards as the quests screen shows them.
#include <algorithm>
#include <string>

#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"

namespace dailyquests {

MilestoneReward MilestoneRewardAt(int index) {
  MilestoneReward r;
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler || handler->lis_dailyQuestMilestoneData.empty() || index < 0) return r;
  const DailyQuestMilestoneData& row = handler->lis_dailyQuestMilestoneData.front();
  // Past the last milestone the last one repeats.
  auto pick = [index](const std::vector<int>& list) {
    return list.empty() ? 0 : list[std::min(static_cast<size_t>(index), list.size() - 1)];
  };
  r.coins = pick(row.arr_iCoinRewards);
  r.gems = pick(row.arr_iGemRewards);
  r.found = !row.arr_iCoinRewards.empty() || !row.arr_iGemRewards.empty();
  return r;
}

}  // namespace dailyquests

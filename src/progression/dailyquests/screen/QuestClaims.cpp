#include <algorithm>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace dailyquests {

namespace {

void Pay(int coins, int gems) {
  if (coins > 0) GameManagerWallet::set_TC(GameManagerWallet::TC() + coins);
  if (gems > 0) GameManagerWallet::set_TG(GameManagerWallet::TG() + gems);
}

void Add(DailyQuestManager& manager, const SavedKey& key, int amount, int missingReadsAs = 0) {
  key.SetInt(std::max(0, key.GetInt(missingReadsAs) + amount));
  manager.SetPlayerPrefInDictionary(std::string(key.name), contracts::e_DailyQuest_PlayerPrefType::intVal);
}

std::string SubTypeName(e_QUEST_SUB_TYPE subType) {
  static const char* kNames[] = {"None",
                                 "Levels",
                                 "Unique_Levels",
                                 "Levels_Without_Losing_Customers",
                                 "Customers",
                                 "Customer_1",
                                 "Customer_2",
                                 "Customer_3",
                                 "Customer_4",
                                 "Customer_5",
                                 "Customer_6",
                                 "Stars",
                                 "Kitchen_Items",
                                 "Kitchen_Appliances",
                                 "Kitchen_Ingredents",
                                 "Exterior_Items"};
  const int i = static_cast<int>(subType);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "";
}

}  // namespace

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

bool DailyQuestManager::ClaimQuestReward(int slot) {
  auto it = std::find_if(list_DailyQuest.begin(), list_DailyQuest.end(),
                         [slot](const DailyQuest& q) { return q.m_iQuestID == slot; });
  if (it == list_DailyQuest.end()) {
    engine::Log::Warning("Daily quest: no quest in slot " + std::to_string(slot) + " to claim");
    return false;
  }
  DailyQuest& quest = *it;
  if (quest.m_bIsClaimed || !quest.m_bIsCompleted) return false;
  quest.m_bIsClaimed = true;
  Pay(quest.m_iCoinRewards, quest.m_iGemRewards);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Add(*this, kQuestClaimedLifeTime, 1);
  engine::Log::Info("Daily quest: quest " + std::to_string(slot) + " claimed " + std::to_string(quest.m_iCoinRewards) +
                    " coins " + std::to_string(quest.m_iGemRewards) + " gems");

  Global::gcSourcedDouble = quest.m_iCoinRewards;
  Global::pcSourcedDouble = quest.m_iGemRewards;
  Global::xpSourced = 0;
  Global::dailyQuestName = quest.m_strEnglishTitleForAnalytics;
  Global::dailyQuestSubTitle = SubTypeName(quest.mDailyQuestSubType);
  Global::dailyQuestID = quest.mDailyQuestType == e_QUEST_TYPE::CityLevels ? 1 : quest.m_iTarget;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::quest_reward_claimed);

  // Counted toward the day and the milestone, and the record saved.
  ClaimQuest(quest);
  SerlizeDataAndSaveInPlayerPref();
  return true;
}

bool DailyQuestManager::ClaimMilestoneReward() {
  const int target = kQuestTotalMilestone.GetInt(kDefaultMilestoneTarget);
  const int claimed = kQuestClaimedTotal.GetInt(0);
  if (target <= 0 || claimed < target) return false;
  const int index = kMilestoneRepeatCount.GetInt(0);
  const MilestoneReward reward = MilestoneRewardAt(index);
  if (!reward.found)
    engine::Log::Warning("Daily quest: milestone " + std::to_string(index + 1) +
                         " has no reward in the configuration; it pays nothing");
  const int coins = reward.coins, gems = reward.gems;
  Pay(coins, gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Add(*this, kMilestoneClaimedLifeTime, 1);
  Add(*this, kMilestoneRepeatCount, 1);
  Add(*this, kQuestClaimedTotal, -target);
  engine::Log::Info("Daily quest: milestone " + std::to_string(index + 1) + " claimed " + std::to_string(coins) +
                    " coins " + std::to_string(gems) + " gems");

  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::xpSourced = 0;
  Global::dailyQuestName = std::string();
  Global::dailyQuestSubTitle = std::string();
  Global::dailyQuestID = target;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::quest_weekly_reward_claimed);

  SetMileStoneReward();
  SerlizeDataAndSaveInPlayerPref();
  return true;
}

}  // namespace dailyquests

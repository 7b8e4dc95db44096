#pragma once
// The daily quests' saved record (DailyQuestPBSaveData): the day's quests in
// slot order and the mirrored saved values, mValues[i] belonging to
// mKeys[i]. Stored as JSON under "str_DailyQuestCurrentQuestData_v3" and as
// the cloud copy's "DAILY_QUEST_DATA_V3".

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "progression/dailyquests/DailyQuest.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

struct DailyQuestPBSaveData {
  TRV_JSON_FIELDS(DailyQuestPBSaveData, m_Quest, mKeys, mValues)
  std::vector<DailyQuest> m_Quest;
  std::vector<std::string> mKeys;
  std::vector<DailyQuestPlayerPrefData> mValues;
};

}  // namespace dailyquests

#pragma once
// The daily-quest configuration: the quest rows the day's quests are picked
// from and the milestone rows, read from the data folder's copy or the
// packaged one, parsed once per run, and a newer copy downloaded by version
// from the content server. The same object saves and restores the quests'
// record (saved/). One for the run (Instance).
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "progression/dailyquests/DailyQuest.h"

namespace engine {
class Engine;
}

namespace dailyquests {

class DailyQuestServerHandler {
 public:
  static DailyQuestServerHandler* Instance();
  static std::shared_ptr<DailyQuestServerHandler> InstallForRun(engine::Engine& engine);

  static inline std::string str_DailyQuestServerVersionNumber;
  static inline bool isWriteToPB = false;

  // The main rows (the first row of each type, in the text's order), the
  // sub-rows of the levels, serve, stars and upgrades types, the milestone rows.
  std::vector<DailyQuestDataFromServer> lis_dailyQuestDatas;
  std::vector<DailyQuestDataFromServer> lis_dailyQuestSubDatas;
  std::vector<DailyQuestMilestoneData> lis_dailyQuestMilestoneData;

  // --- The configuration (config/) ------------------------------------------------
  void ReadDataFromPersistanceDataPath();
  void ParseDailyQuestData();
  void DownloadDataFromServer();
  static e_QUEST_TYPE GetQuestType(const std::string& word);
  static e_QUEST_SUB_TYPE GetQuestSubType(const std::string& word);

  // --- The saved record (saved/) --------------------------------------------------
  void initialiseQuestDatas();
  void SaveDataOnDataPath();
  // The record's JSON, as the cloud copy carries it.
  std::string SaveDataJson();
  // A cloud copy's record read back; the quest list taken over when it holds one.
  void LoadDailyQuestData(const std::string& json);
  void DeleteDatasOnResetGame();
};

}  // namespace dailyquests

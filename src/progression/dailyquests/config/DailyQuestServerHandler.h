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
#include "progression/dailyquests/saved/DailyQuestSaveData.h"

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

  // The list handed to the last save (the manager's own list), the record
  // that save built, the list the last read restored, and whether a cloud
  // copy was restored in this run.
  std::vector<DailyQuest>* _questList = nullptr;
  DailyQuestPBSaveData _saveData;
  std::vector<DailyQuest> _quest;
  bool isDataLoadedFromPB = false;
  bool isDailyQuestInitilaised = false;
  // A record was built in this run (SaveDataOnPBManager).
  bool saveBuilt_ = false;
  // Builds the record from the manager's list and mirror into _saveData.
  void SaveDataOnPBManager();
  // Restores from the saved text, unless a cloud copy was restored in this
  // run; true once asked (a broken text ends the quest day at once).
  bool ReadDailyQuestData();
  // Reads a record's text into _quest and writes its mirrored values back;
  // false when the text is no record. The second argument has no effect.
  bool ReadFromStringAndUpendOnList(const std::string& dataFromFile, bool readDictionaryData);
};

}  // namespace dailyquests

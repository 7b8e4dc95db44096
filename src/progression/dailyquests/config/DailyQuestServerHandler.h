#pragma once
// The daily-quest configuration: the quest rows the day's quests are picked
// from and the milestone rows, read from the data folder's copy or the
// packaged one, parsed once per run, and a newer copy downloaded by version
// from the content server. The same object saves and restores the quests'
// record (saved/). One for the run (Instance).
//
// The configuration is one JSON object: "Quest_Variant_A" (and "_B"), arrays
// of quest rows, and "Milestone", an array of milestone rows. A copy that
// cannot be read (not a JSON object, no rows for the variant) gives way to
// the packaged copy, with a log line. A downloaded copy is written to the
// data folder and takes effect at the next start; the run keeps the
// configuration it parsed.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "progression/dailyquests/DailyQuest.h"
#include "progression/dailyquests/saved/DailyQuestSaveData.h"

namespace engine {
class Engine;
class JsonNode;
class WebRequest;
}  // namespace engine
namespace Tarvello::Storage {
class MainThreadRoutines;
}

namespace dailyquests {

class DailyQuestServerHandler {
 public:
  // The data folder's copy and the packaged text resource.
  static constexpr std::string_view kLocalCopyName = "dailyQuestServerDataV3.txt";
  static constexpr std::string_view kBuiltInResource = "DailyQuestServerData";
  static constexpr std::string_view kServerFolder = "Game+Config+Sheets/DailyQuest/V_";
  static constexpr std::string_view kServerFileName = "/DailyQuestServerData.txt";
  // The download's staging file in the data folder (a reply streams there
  // within the data files' bounds and is read once whole).
  static constexpr std::string_view kDownloadStaging = "/dailyQuestServerData.download";
  static constexpr std::string_view kDefaultLocalVersion = "1.0.0";
  // A fetched text is a configuration only when it holds this member.
  static constexpr std::string_view kVariantAMember = "Quest_Variant_A";
  // Watchdog passes (one a second) a request may stay under way before the
  // fetch starts over.
  static constexpr int kWatchdogPasses = 100;

  DailyQuestServerHandler();
  ~DailyQuestServerHandler();

  static DailyQuestServerHandler* Instance();
  // The run's handler: made, the configuration read and parsed.
  static std::shared_ptr<DailyQuestServerHandler> InstallForRun(engine::Engine& engine);

  // From the time service's "DailyQuestVersion_v3"; empty until a reply.
  static inline std::string str_DailyQuestServerVersionNumber;
  static inline bool isWriteToPB = false;
  // The server's address of the wanted version (setPathForFiles).
  static inline std::string _strDailyQuestServerPathLink;
  // The data folder's "/dailyQuestDataNewV3.txt" (SaveDataOnDataPath).
  static inline std::string _DailyQuestProgressSaveData;

  // The main rows (the first row of each type, in the text's order), the
  // sub-rows of the levels, serve, stars and upgrades types, the milestone rows.
  std::vector<DailyQuestDataFromServer> lis_dailyQuestDatas;
  std::vector<DailyQuestDataFromServer> lis_dailyQuestSubDatas;
  std::vector<DailyQuestMilestoneData> lis_dailyQuestMilestoneData;

  std::string _strDailyQuestLocalPathLink;
  bool isDownloadStarted = false;
  bool isDownloadingFromServer = false;
  bool isDownloadCompleted = false;
  bool isNewFile = false;
  bool isParsingCompleted = false;
  int _fServerDownloadTimer = 0;
  // The text parsed at start, and the text last fetched.
  std::string _strDailyQuestJSONData;
  std::string _strDailyQuestJSONDataNewData;

  // The saved version of the data folder's copy ("DailyQuestDataVersion").
  static std::string str_DailyQuestLocalVersionNumber();
  static void set_str_DailyQuestLocalVersionNumber(const std::string& version);
  // The address last downloaded ("dailyQuest_DownloadLink_v3").
  static std::string str_DailyQuestDownloadLink();
  static void set_str_DailyQuestDownloadLink(const std::string& link);

  // --- The configuration (config/) ------------------------------------------------
  void setPathForFiles();
  void ReadDataFromPersistanceDataPath();
  void ParseDailyQuestData();
  // Fill the row lists from _strDailyQuestJSONData; `parsed` is its tree
  // when the caller has read it already (else the text is read here).
  void parseDailyQuestDetails(const engine::JsonNode* parsed = nullptr);
  void parseMilestoneDetails(const engine::JsonNode* parsed = nullptr);
  // Starts the download once per run (needs the time service's version).
  void DownloadDataFromServer();
  static e_QUEST_TYPE GetQuestType(const std::string& word);
  static e_QUEST_SUB_TYPE GetQuestSubType(const std::string& word);
  // The text is one JSON object whose variant array gives at least one row.
  static bool IsReadableConfiguration(const std::string& text, const std::string& variant);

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

 private:
  engine::Routine GetDataFromServer();
  engine::Routine DownloadData(std::string filename);
  engine::Routine CheckConnectionLost();
  void StopDownloadRoutines();
  // The data folder's copy, or "" when missing.
  std::string ReadLocalCopy() const;
  void WriteLocalCopy(const std::string& text) const;
  static std::string BuiltInText();

  std::unique_ptr<Tarvello::Storage::MainThreadRoutines> routines_;
  engine::Coroutine fetch_;
  engine::Coroutine download_;
  engine::Coroutine watchdog_;
  // The request under way, aborted when the watchdog starts the fetch over.
  std::shared_ptr<engine::WebRequest> request_;
};

}  // namespace dailyquests

#pragma once
// The quest data file of the location quests: "QuestData.txt" in the data
// folder, fetched again from the content delivery network ("QuestData1.txt"
// below its root) when it is missing or a day has passed since the daily
// reward last counted an arrival, and read into the six quest lists and the
// reward table. The file's text stays in Global::questData for the run;
// CustomQuestManager reads it from there.
//
// Where the game fell over, the file is kept safe instead:
//  - the old file is replaced only by a reply that is quest data in full:
//    an error reply, a failed or cut-off transfer, or a reply that does not
//    read as quest data leaves it as it was (a log line says why), and the
//    next due refresh tries again;
//  - the fetch is bounded (kFetchBounds), so a silent server cannot hold
//    the routine;
//  - a data-folder copy that is not quest data (left by an older version)
//    gives way to the packaged copy, with a log line.
// The achievements screen has no error popup of its own here; a read that
// fails is an error line in the log and leaves the lists as far as they were
// read.
//
// One handler for the run (InstallForRun); main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/text/DateTime.h"
#include "progression/quests/Quest.h"

namespace engine {
class Engine;
}

class QuestHandler {
 public:
  // The name the data folder's check and the packaged copy go by...
  static constexpr const char* kFileName = "QuestData";
  // ... and the file in the persistent data folder.
  static constexpr const char* kDataFileName = "QuestData.txt";
  // Below the content delivery network's root.
  static constexpr const char* kRemoteFileName = "QuestData1.txt";
  // Days since the last counted arrival after which the file is fetched again.
  static constexpr double kRefreshDays = 1.0;
  // The quest file is a few kilobytes; 20 s covers a slow line.
  static constexpr engine::WebRequestBounds kFetchBounds{20.0, 1u << 20};

  // The handler of the run; null before InstallForRun and after it went.
  static QuestHandler* instance();
  // Makes the run's handler (the engine keeps it).
  static std::shared_ptr<QuestHandler> InstallForRun(engine::Engine& engine);
  // Reads the daily reward's last counted arrival and starts
  // ReadGameDataFromServer on the game's scheduler, once a run: the quests'
  // start of play asks for it (the city map's, before its daily check
  // counts today's arrival, and the level map's).
  void Start();
  QuestHandler();
  ~QuestHandler();

  std::vector<Quest> ClearCommon, ClearSpeciific, CollectCommon, CollectSpecific, ServeCommon, ServeSpecific;
  static inline std::vector<std::vector<std::string>> cityQuestGC;

  // Fetches the file when due (and the device is online), then reads it.
  engine::Routine ReadGameDataFromServer();
  // Reads the file into Global::questData when that is still empty, then
  // parses Global::questData. The name is not used: the file is always
  // "QuestData.txt" of the data folder (or the packaged copy).
  void ReadGameData(std::string_view fileName = kFileName);
  // False, with the reasons logged, when any part of the text could not be
  // read; the lists hold what could.
  bool ParseQuestData(std::string_view jsonString);

  // Whether the file is to be fetched again: missing, or at least a day
  // since the last counted arrival (none known: not due).
  static bool RefreshDue(bool fileExists, std::optional<engine::DateTime> lastArrived, engine::DateTime now);
  // The text of the data folder's copy when it reads as quest data, else the
  // packaged copy's (logged); trimmed. Empty when there is neither.
  static std::string LoadQuestText();

  // How the last ReadGameDataFromServer ended, for the log and the tests.
  enum class Fetch { NotDue, Offline, Saved, Refused };
  std::optional<Fetch> lastFetch() const { return lastFetch_; }
  bool routineDone() const { return routineDone_; }

 private:
  std::optional<Fetch> lastFetch_;
  bool started_ = false;
  std::optional<engine::DateTime> lastArrivedAtStart_;
  bool routineDone_ = false;
};

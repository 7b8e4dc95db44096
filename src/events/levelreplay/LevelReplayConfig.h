#pragma once
// Level replay's remote record ("TRV_LevelReplayability", cached under
// "LevelReplayabilityFirebaseData") and the downloads of its data files, each
// class taking over the registry's stand-in of the same name, so the
// remote-configuration pass reaches them. The default record keeps the
// feature off.
//
// The three kinds of file (the reward table, the requirement table, each
// star-level street's level data) are brought to the version the record
// names through VersionedDataFile: the shipped version above the held one
// copies the shipped file; a held version equal to the named one with the
// copy present does nothing; otherwise the named version is fetched to a
// staging copy and replaces the stored one only when its reader takes it (an
// empty or unreadable reply keeps the old file and version). Files fetched
// in a run are read at the next start.

#include <memory>
#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "events/levelreplay/LevelReplayData.h"
#include "events/levelreplay/LevelReplayKeys.h"

namespace events::levelreplay {

class LevelReplayabilityFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<LevelReplayabilityFirebaseData,
                                                                       ::LevelReplayabilityFirebaseDataHandler> {
 public:
  LevelReplayabilityFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kRemoteCopyKey.name)) {}
  const LevelReplayabilityFirebaseData& levelReplayabilityFirebaseData() const { return record(); }

  // The registry's record; the default record while another handler is there.
  static LevelReplayabilityFirebaseData Current();
  // Flips the registry's record's switch in memory for this run (a tester's
  // toggle; the cached text stays); false without the handler.
  static bool FlipFeatureForRun();
};

class LevelReplayabilityDataDownloader : public ::LevelReplayabilityDataDownloader {
 public:
  // The reward table, then the requirement table.
  void DownloadData() override;
  std::string RewardDataVersion;
  std::string LevelRequirementVersion;
};

class LRLevelDataDownloadHandler : public ::LRLevelDataDownloadHandler {
 public:
  // Each star-level street's level data (streets 0 to 13 and 15).
  void DownloadLevelData() override;
  void DownloadData() override { DownloadLevelData(); }
  std::string LevelDataVersion;
};

// Whether a fetched text can serve as the file: the reward and requirement
// tables by their readers, a street's star levels as a JSON object whose
// "Level1" is a level (an object, or a list whose first element is one).
bool RewardTextReads(const std::string& text, std::string& why);
bool RequirementTextReads(const std::string& text, std::string& why);
bool StarLevelTextReads(const std::string& text, std::string& why);

// The normal level count of a street: 30 on the space street, else the
// game's per-street count.
int NormalLevelsOf(int street);

// Puts the three classes in the registry in place of the stand-ins.
void RegisterLevelReplayHandlers();

}  // namespace events::levelreplay

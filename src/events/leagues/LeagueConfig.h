#pragma once
// The league's two remote records ("TRV_Leaderboard": the switches and
// thresholds; "TRV_LeaderboardCarnival": the league inside the carnival
// challenge) and the downloads of its two files, each class taking over the
// registry's stand-in of the same name so the remote-configuration pass
// reaches it. The default records keep the league off.
//
// The files are brought to the version the record names through
// VersionedDataFile: the built-in version above the held one copies the
// packaged file; the held version equal to the named one does nothing;
// otherwise the named version is fetched and replaces the copy only when it
// reads as league data. Files fetched in a run are read at the next start.

#include <cstdint>
#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace leagues {

struct LbFirebaseData {
  TRV_JSON_FIELDS(LbFirebaseData, killSwitch, entryQuest, leagueDataVersion, leagueRewardDataVersion, xpLevelToUnlock,
                  inactiveDaysToDemotePlayer, lastLevelsForRandomPickedCity)
  // True switches the whole league off.
  bool killSwitch = true;
  int32_t entryQuest = 1;
  std::string leagueDataVersion = "V_1.0";
  std::string leagueRewardDataVersion = "V_1.0";
  int32_t xpLevelToUnlock = 8;
  int32_t inactiveDaysToDemotePlayer = 30;
  int32_t lastLevelsForRandomPickedCity = 10;
};

struct LbCarnivalFirebaseData {
  TRV_JSON_FIELDS(LbCarnivalFirebaseData, enableFeature, starsPerLevel, carnivalChallengeRewardStar)
  bool enableFeature = false;
  int32_t starsPerLevel = 5;
  int32_t carnivalChallengeRewardStar = 30;
};

// The registry's records; the default records while another handler is there.
LbFirebaseData CurrentLeagueRecord();
LbCarnivalFirebaseData CurrentCarnivalLeagueRecord();

class LeaderboardFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<LbFirebaseData,
                                                                       ::LeaderboardFirebaseDataHandler> {
 public:
  LeaderboardFirebaseDataHandler();
  const LbFirebaseData& lbFirebaseData() const { return record(); }
};

class LeaderboardCarnivalFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<LbCarnivalFirebaseData,
                                                                       ::LeaderboardCarnivalFirebaseDataHandler> {
 public:
  LeaderboardCarnivalFirebaseDataHandler();
  const LbCarnivalFirebaseData& lbCarnivalFirebaseData() const { return record(); }
};

class LeaderboardDataDownloader : public ::LeaderboardDataDownloader {
 public:
  void DownloadLeagueData() override;
  void DownloadLeagueRewardData() override;
};

// Whether a fetched text can serve as the league list or the reward table.
bool LeagueDataTextReads(const std::string& text, std::string& why);
bool LeagueRewardTextReads(const std::string& text, std::string& why);

// Puts the three classes in the registry in place of the stand-ins.
void RegisterLeagueHandlers();

}  // namespace leagues

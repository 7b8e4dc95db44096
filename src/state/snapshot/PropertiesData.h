#pragma once
// The analytics counters that travel with the cloud copy ("PROPERTIES_DATA"):
// the player-properties manager's shared record, filled from the game's
// counters before a save and written back into them after a restore. One
// member per field, named like the field and in declaration order (stored
// copies rely on it).

#include <string>

#include "engine/json/JsonRecord.h"
#include "state/snapshot/PBGameData.h"

struct PropertiesData {
  TRV_JSON_FIELDS(PropertiesData, totalAdsViewed, firstLaunchDate, sessionCount, challengeCountForAnalytics,
                  totalOffersCompleted, statPastaLevel, totalPartiesStarted, iapData, totalChallengesBoughtin,
                  lastPartyStartTime, lastPartyClaimTime, totalUsdSpentOnIap)
  int totalAdsViewed = 0;
  std::string firstLaunchDate;
  int sessionCount = 0;
  int challengeCountForAnalytics = 0;
  int totalOffersCompleted = 0;
  int statPastaLevel = 0;
  int totalPartiesStarted = 0;
  IapData iapData;
  int totalChallengesBoughtin = 0;
  std::string lastPartyStartTime;
  std::string lastPartyClaimTime;
  float totalUsdSpentOnIap = 0.0f;
};

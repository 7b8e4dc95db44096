#pragma once
// The headers the result screen's files share, and the name its feeds give
// the analytics events. It declares no link: every feature the result screen
// asks something of is reached through its contract
// (contracts::Get<contracts::X>(), src/contracts/Contract.h), which answers
// with the contract's defaults while the feature is missing. The sections
// below say which contracts each file of the result screen reaches.

#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// ===== Entry, records and progress (LevelResultState.cpp) =====================================
// Also used by the entry: contracts::Analytics,
// contracts::LevelReplay, contracts::SeasonalEvent and
// contracts::Session, contracts::Missions.

// ===== Feeds (LevelResultFeeds.cpp) ===========================================================
//
// The feeds use contracts::Analytics, contracts::Achievements, contracts::CloudSave,
// contracts::Missions, contracts::Tutorial, contracts::StarCollectEvent, contracts::Session,
// contracts::TowerEvent, contracts::Leagues, contracts::Quests and contracts::Social.

// The catalogue events the feeds send.
using ResultsFeedEvent = contracts::AnalyticsEventName;

// ===== Display (LevelResultDisplay.cpp) =======================================================
// Also used by the display: contracts::Leagues, contracts::LevelReplay, contracts::Tutorial
// (app/mainmenu), contracts::Achievements and contracts::SeasonalEvent
// (gameplay/level/ingame), contracts::Quests and
// contracts::MainMenu (the treasury).

// ===== Exits (LevelResultExits.cpp) ===========================================================
//
// The exits use contracts::StreetKitchen (ResetProgress), contracts::Missions,
// contracts::Analytics, contracts::StreakEvent, contracts::Tutorial,
// contracts::UpgradeCatalogue (the street's records), contracts::UpgradeScreens (the machine
// check), contracts::LevelReplay, contracts::SeasonalEvent and contracts::CloudSave.

// ===== Star levels and street completion (LevelResultReplay.cpp) ==============================
//
// The replay uses contracts::LevelReplay, contracts::Analytics, contracts::Session
// (GetServerTime), contracts::StarCollectEvent and contracts::PopUps.

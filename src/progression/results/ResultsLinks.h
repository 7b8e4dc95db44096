#pragma once
// What the result screen asks of features built elsewhere or later. Each link
// is installed as an engine service by its owner while it exists, looked up
// at the moment of the call (engine::FindCurrentService) and skipped when
// absent, as the game skips a manager that is not in the scene; what a
// missing link counts as is noted on each. Links other layers already
// declared for the same feature are reused, not copied (grep src/ first).
//
// One section per file of the result screen; add links only to your own.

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
// The feeds also use contracts::Analytics, contracts::Achievements,
// contracts::CloudSave, contracts::Missions and links other layers declared:
// contracts::Tutorial and contracts::StarCollectEvent (app/menusystem), contracts::Session
// (the session clock), contracts::TowerEvent (app/pause), contracts::Leagues, contracts::Quests
// (gameplay/customers/handler: OnEventForQuest), contracts::StarCollectEvent (app/popups:
// CheckTriggerCondition), contracts::Analytics and contracts::Social, and the exits'
// contracts::StarCollectEvent, contracts::StarCollectEvent and the replay's
// contracts::StarCollectEvent.

// The catalogue events the feeds send.
using ResultsFeedEvent = contracts::AnalyticsEventName;

// ===== Display (LevelResultDisplay.cpp) =======================================================
// Also used by the display: contracts::Leagues, contracts::LevelReplay, contracts::Tutorial
// (app/mainmenu), contracts::Achievements and contracts::SeasonalEvent
// (gameplay/level/ingame), contracts::Quests and
// contracts::MainMenu (the treasury).

// ===== Exits (LevelResultExits.cpp) ===========================================================
//
// The exits also use contracts::StreetKitchen (ResetProgress), links other
// layers declared: contracts::Missions,
// contracts::Analytics (Track_LevelAttempt_Event, progression/levelmap),
// contracts::StreakEvent (app/popups) and contracts::StreakEvent (app/pause),
// contracts::Tutorial and contracts::Analytics,
// contracts::UpgradeCatalogue (the street's records), contracts::UpgradeScreens
// (the machine check) and contracts::LevelReplay, contracts::LevelReplay, contracts::SeasonalEvent
// and
// contracts::Tutorial, contracts::Analytics
// (state/experience) and contracts::CloudSave.

// ===== Star levels and street completion (LevelResultReplay.cpp) ==============================
//
// Also used: contracts::LevelReplay, contracts::Analytics (app/menusystem: TrackEvent,
// SendFacebookEvents), contracts::Session (GetServerTime), contracts::StarCollectEvent, and the exits'
// contracts::StarCollectEvent, contracts::StarCollectEvent and contracts::PopUps.

#pragma once
// What the screen host asks of features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The host
// looks the link up at the moment of the call and skips the call when there is
// none, as the game skips a manager that is not in the scene. A link that
// carries a feature's statics (noted below) has to be installed for the whole
// run, not only while the feature's scene object lives.
//
// The host also uses links that other layers declared for the same features:
// contracts::Analytics (SendAnalyticsEvent, SetHighestCityUnlocked), contracts::UpgradeCatalogue
// (the XP table), contracts::Leagues (the leagues clock's now)
// and contracts::CityMapLive (SetCurrentCityMapScreen).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "state/snapshot/PBGameData.h"

// The catalogue events the host sends.
using MenuAnalyticsEvent = contracts::AnalyticsEventName;

// --- Screens of the scene -------------------------------------------------------

// --- The level session and its popups --------------------------------------------

// --- Events ------------------------------------------------------------------------

// --- Offers, store and ads -------------------------------------------------------------

// --- Services --------------------------------------------------------------------------------

#pragma once
// What the pause screen asks of the features built after it: the level
// session and its screens, the tutorial, the daily quests, the partner daily
// challenge, the community and streak popups, the festival, the chef events,
// the reward tower and the settings screen. The taco and festival kitchens'
// reset on leaving is theirs (contracts::TacoKitchen, contracts::FestivalKitchen).
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<contracts::Festival>(...)) while its
// manager or view exists; the pause screen looks a link up at the moment of
// the call and skips the call when there is none, as the game skips a manager
// that is not in the scene. A question asked of a missing link answers as
// noted on it. A link that carries a feature's statics has to be installed
// for the whole run.
//
// The partner's DailyChallengeManager is the exception: the game resolves it
// from its own registry, so the partner feature registers its manager in
// ::DependencyResolver; the pause screen reaches it through contracts::DailyChallenge.
//
// Also used: the contracts of the features (contracts::Analytics,
// contracts::Achievements, contracts::DailyChallenge, contracts::Quests,
// contracts::SeasonalEvent, contracts::StarCollectEvent, contracts::StreakEvent)
// and links declared elsewhere:
//   contracts::CityMapLive::menuHUD, contracts::CityMapStatics::isPlayButtonClicked,
//   contracts::LevelSession (coinsCollected, challangeLevelNumber),
//   MenuInGameLink::inGameHUD (app/menusystem/MenuSystemLinks.h);
//   contracts::Tutorial.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// --- The level session and its screens ---------------------------------------------

// The result screen on the host's object (LevelResultState).
class PauseLevelResultLink {
 public:
  virtual ~PauseLevelResultLink() = default;
  // Replays the current level.
  virtual void Retry() = 0;
};

// --- Tutorial --------------------------------------------------------------------------

// --- Daily quests ---------------------------------------------------------------------

// --- Leagues ----------------------------------------------------------------------------

// --- Popups of other features that take the back key first ----------------------------------

// --- Festival event ---------------------------------------------------------------------

// --- Chef challenge events ------------------------------------------------------------------

// --- Timed events -------------------------------------------------------------------------

// --- The settings screen ---------------------------------------------------------------

#pragma once
// What the popup queue, its show steps and the permission popup ask of the
// features built on top of them.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<contracts::DailyReward>(...)) while its
// manager or view exists. The queue looks a link up at the moment of the call
// and skips the call when there is none, as the game skips a manager that is
// not in the scene; a question asked of a missing link answers as noted.
//
// Links reused from elsewhere: the tutorial (contracts::Tutorial), the session
// clock (contracts::Session) and the
// carnival switch (contracts::Carnival, state/global/GlobalLinks.h), the
// cloud curtain's closing transition (contracts::ScreenHost), and the generic
// popups (contracts::GenericUi).
//
// Popup ids handed to feature managers are the numbers of the features' own
// enumerations; each link names the ones the queue uses.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class PopUp;

// Fired by the level-replay feature when its event bundle or a postcard bundle
// has been loaded or updated; the queue then runs its scene set-up again.
struct LRAssetUpdated {};

// --- City map and level selection ---------------------------------------------

// --- Daily rewards and quests -----------------------------------------------------

// --- Leagues and level replay ---------------------------------------------------------

// --- Chef challenge events ----------------------------------------------------------------

// --- Offers and special sales ---------------------------------------------------------------

// --- Live-ops, notifications, accounts ------------------------------------------------------

// --- Festival event -------------------------------------------------------------------------

// --- Timed events ----------------------------------------------------------------------------

// --- Merge event module ------------------------------------------------------------------------

// --- Social and community ------------------------------------------------------------------------

// --- Partner reward platforms ---------------------------------------------------------------------

// --- Generic popups ----------------------------------------------------------------------------------

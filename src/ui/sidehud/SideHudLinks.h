#pragma once
// What the HUD columns ask of the events built on top of them. Each feature
// installs its link as an engine service
// (engine::Engine::Current().SetService<contracts::StreakEvent>(...)) while it
// exists; a column looks the link up when it is enabled and disabled and skips
// it when there is none.
//
// Links declared elsewhere that the columns also use:
//   MenuOnBoardingLink::onBoardingPlaying (app/menusystem/MenuSystemLinks.h);
//     missing link: no tutorial step plays.
// The sound manager (SoundManager::instance), the screen host's
// MenuSystem::OnStateChanged and Global are used directly.

#include "engine/core/Event.h"

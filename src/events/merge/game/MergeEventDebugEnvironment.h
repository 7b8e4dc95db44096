#pragma once
// The merge event's test panel in "MergeGame", in developer builds only: a
// tester sets the running event's next level, adds tokens (with the hub
// open) or sets the tutorial's step, or wipes the event's progression. A
// field that does not hold a whole number above 0 (1 or more for the
// tutorial's step) changes nothing and says so in the log; a tutorial step or
// a wipe closes the app, so the next start reads them from the beginning.
// Everything is saved on the device at once. Its Win and Lose end the level
// in play (KitchenManager::EndLevelWon and EndLevelLost); with none in play
// they change nothing and say so in the log.

#if defined(TARVELLO_DEV_TOOLS)

#include <string>

#include "events/merge/flow/MergeEventProgression.h"

namespace events::merge {

class MergeEventPort;

struct MergeDebugEdits {
  std::string level;
  std::string tokens;
  std::string ftueStep;
};

struct MergeDebugApplied {
  bool level = false;
  bool tokens = false;
  bool ftueStep = false;
  // The tutorial's step was set: the app closes.
  bool quit = false;
};

// The edits on the progression (tokens only while `hubOpen`), each logged
// when it changes nothing.
MergeDebugApplied ApplyMergeDebugEdits(Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression& data,
                                       const MergeDebugEdits& edits, bool hubOpen);

// The panel's two actions on the running port (the app closes when asked).
void ApplyMergeDebugPanel(MergeEventPort& port, const MergeDebugEdits& edits, bool hubOpen);
void ClearMergeProgress(MergeEventPort& port);

}  // namespace events::merge

#endif

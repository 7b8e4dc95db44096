#pragma once
// What the runs that open a pasta street level straight away, instead of
// through a player's first levels, share: the benchmark, the bot and the
// tests.

#include "scenes/pastastreet/PastaStreet.h"

namespace pastastreet {

// Marks every lesson of the first street done (its kitchen steps and the
// mission, achievement and coin lessons), so no tutorial step holds a level up.
void MarkLessonsDone();

// Play of the level has started: the host put the level screen up, the goal
// popup came and went, and the level session is on.
bool PlayStarted(const PastaStreet& street);

}  // namespace pastastreet

#pragma once
// Holds on the preference commits, for progress the game grants over several
// frames together with what it implies (a level's coins, then its stars and
// unlock three seconds later; the demo's result, then its wipe): while a hold
// lasts no commit writes (neither the frame's Commit nor a Save), so the
// writes made under it become durable together at the first commit after the
// last hold ends, or not at all when the process dies before. Taking the
// first hold commits what was set before it, so nothing waits with them that
// does not belong. A store closed while a hold lasts writes nothing of what
// waits: the state before the result stands, as after a kill.
//
// Holds are counted; a release with no hold open does nothing. They are the
// process's, whichever store is installed. Main thread only, like PlayerPrefs.

namespace engine {

void HoldPreferenceCommits();
void ReleasePreferenceCommits();
bool PreferenceCommitsHeld();

}  // namespace engine

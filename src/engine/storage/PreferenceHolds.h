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
//
// Tallies: keys the game counts up many times a level (customers served,
// dishes, tips) where no single step is anything the player was given. The
// frame's commit leaves a tally's new value waiting, readable at once like any
// other; it is written with the next Save, the first hold's commit (a level's
// result takes one), the first commit after the last hold ends, and when the
// store closes. A kill between those loses the tallies' steps since the last
// of them and nothing else: every other key is written at the frame's end as
// before.

#include <set>
#include <string>
#include <string_view>

namespace engine {

void HoldPreferenceCommits();
void ReleasePreferenceCommits();
bool PreferenceCommitsHeld();

// The keys counted as tallies (replaces the earlier set; empty: none).
void SetPreferenceTallies(std::set<std::string, std::less<>> keys);
// Whether the commit under way leaves key's write waiting: key is a tally and
// the commit is a frame's that no Save, hold or hold's end asked to be whole.
bool PreferenceKeptBackFromCommit(std::string_view key);
// Changes whenever PreferenceKeptBackFromCommit may answer differently for a
// key: the tallies are replaced, or a whole commit falls due. A store that
// left only tallies waiting knows, while it stays the same and nothing new is
// set, that a frame's commit has nothing to write.
unsigned long long PreferenceKeepBackSerial();

}  // namespace engine

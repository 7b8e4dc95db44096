#pragma once
// What a run of the bot's levels leaves behind, as the whole-level check
// records it per street (tests/wholelevel/end-states/): per level its coins,
// stars, customers served and lost, and the frames it took, and a digest of
// every value saved in the preference store once the run is over. A change
// that shifts a level by one coin, one customer or one frame, or that saves
// one value differently, changes the record.
//
// The digest is of the values saved once the run is over, not of the writes
// on the way, so saving less often changes nothing in it. It leaves out the
// values that hold a date or a time of the clock (KeyLeftOutOfDigest).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/LevelRun.h"
#include "engine/storage/PreferenceStore.h"

namespace autoplay {

// Whether a saved key holds a date or a time of the clock rather than what
// the levels played left (matched on the key's name).
bool KeyLeftOutOfDigest(std::string_view key);

struct SavedValuesDigest {
  std::string sha256;  // hex, over "key=type:value\n" of every key kept, in key order
  int kept = 0;        // keys in the digest
  int leftOut = 0;     // keys KeyLeftOutOfDigest took out
};

SavedValuesDigest DigestOf(const std::vector<std::pair<std::string, engine::PreferenceValue>>& values);
// The digest of what the preference store holds now.
SavedValuesDigest DigestOfSavedValues();

// The record of a run, as JSON text: one line per level, so that a changed
// level shows as one changed line.
std::string EndStateJson(int street, unsigned seed, const std::vector<LevelOutcome>& levels,
                         const SavedValuesDigest& digest);

}  // namespace autoplay
